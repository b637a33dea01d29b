// TJwwLineQueue: the command lines for the host, kept one after another in one
// UTF-8 buffer, each with its CR LF, so the file can be written straight from it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// text appended to out in UTF-8 without its control characters (below
// U+0020): a line end or another control inside a free text (a text, a font
// name, a comment) would end the command early and let the rest of the text be
// read by the host as a command of its own.
void AppendWithoutControls(std::string& out, std::u16string_view text);
// The values of a command in FloatStr's form, one blank between two.
void AppendValues(std::string& out, std::initializer_list<double> values);

class TJwwLineQueue {
  public:
    // Slots reserved by the growth rule of the model's arrays; the number of
    // lines queued is the model's t_MemN, and slots beyond it are never read.
    size_t size() const { return slots_; }
    bool empty() const { return slots_ == 0; }
    void resize(size_t slots);

    // Stores line number index as the UTF-8 bytes that write(buffer) appends
    // to the queue's own buffer, so that a command line is built in place.
    // Lines from index on that an earlier count held are dropped first, so the
    // queue always agrees with the count it is given.
    template <typename Write>
    void StoreWith(size_t index, Write write) {
        if (!MakeRoomAt(index)) return;
        write(buffer_);
        buffer_ += "\r\n";
        ends_.push_back(buffer_.size());
    }
    void Store(size_t index, std::u16string_view line);

    // Line i as queued; the empty text for a slot that holds none.
    std::u16string operator[](size_t i) const;

    // The first n lines, each followed by CR LF, in UTF-8.
    std::string_view Bytes(size_t n) const;

    // Drops every line and gives the memory back.
    void clear();

  private:
    // Drops the lines from index on; false when index cannot be stored (a gap
    // before it, or no slot reserved for it).
    bool MakeRoomAt(size_t index);

    std::string buffer_;
    std::vector<size_t> ends_;  // where each line's CR LF ends in buffer_
    size_t slots_ = 0;
};
