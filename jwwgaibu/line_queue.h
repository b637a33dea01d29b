// TJwwLineQueue: the command lines for the host, kept one after another in one
// UTF-8 buffer, each with its CR LF, so the file can be written straight from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TJwwLineQueue {
  public:
    // Slots reserved by the growth rule of the model's arrays; the number of
    // lines queued is the model's t_MemN, and slots beyond it are never read.
    size_t size() const { return slots_; }
    bool empty() const { return slots_ == 0; }
    void resize(size_t slots);

    // Stores line number index. Lines from index on that an earlier count held
    // are dropped first, so the queue always agrees with the count it is given.
    void Store(size_t index, std::u16string_view line);

    // Line i as queued; the empty text for a slot that holds none.
    std::u16string operator[](size_t i) const;

    // The first n lines, each followed by CR LF, in UTF-8.
    std::string_view Bytes(size_t n) const;

    // Drops every line and gives the memory back.
    void clear();

  private:
    std::string buffer_;
    std::vector<size_t> ends_;  // where each line's CR LF ends in buffer_
    size_t slots_ = 0;
};
