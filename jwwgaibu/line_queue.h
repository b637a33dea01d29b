// TJwwLineQueue: the command lines for the host, kept one after another in
// UTF-8, each with its CR LF, so the file can be written straight from them.
// No line holds a line end of its own, so the line ends find the lines; a
// place is kept only for every 64th, which keeps the index to a few hundred
// kilobytes for a million lines.
#pragma once

#include <algorithm>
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
    // The lines go into chunks of about chunkBytes (tests use small ones).
    explicit TJwwLineQueue(size_t chunkBytes = kChunkBytes) : chunkBytes_(chunkBytes) {}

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
        std::string& chunk = OpenChunk();
        write(chunk);
        chunk += "\r\n";
        if (++count_ % kLinesPerMark == 0) marks_.push_back({chunks_.size() - 1, chunk.size()});
    }

    // Line i as queued; the empty text for a slot that holds none.
    std::u16string operator[](size_t i) const;

    // Hands the first n lines, each followed by CR LF, in UTF-8, to
    // sink(std::string_view) in pieces of whole lines; stops at the first
    // piece the sink refuses (returns false) and tells whether all went.
    template <typename Sink>
    bool ForEachPiece(size_t n, Sink sink) const {
        const Place end = LineStart(std::min(n, count_));
        for (size_t c = 0; c < chunks_.size() && c <= end.chunk; ++c) {
            const std::string_view piece(chunks_[c].data(),
                                         c == end.chunk ? end.offset : chunks_[c].size());
            if (!piece.empty() && !sink(piece)) return false;
        }
        return true;
    }

    // Drops every line and gives the memory back.
    void clear();

  private:
    // A place in the queue: a chunk and an offset in it.
    struct Place {
        size_t chunk = 0;
        size_t offset = 0;
    };

    // The chunk the next line goes to: the last one, or a new one once that
    // is full. Lines never straddle two chunks.
    std::string& OpenChunk();
    // Drops the lines from index on; false when index cannot be stored (a gap
    // before it, or no slot reserved for it).
    bool MakeRoomAt(size_t index);
    // Where line i (at most count_) begins.
    Place LineStart(size_t i) const;

    // The lines go into chunks of about a mebibyte, each allocated once: a
    // single buffer would be copied whenever it grows, and on some allocators
    // the smaller buffers it leaves behind stay with the process.
    static constexpr size_t kChunkBytes = size_t{1} << 20;
    static constexpr size_t kLinesPerMark = 64;
    size_t chunkBytes_;
    std::vector<std::string> chunks_;
    size_t count_ = 0;          // lines stored
    std::vector<Place> marks_;  // marks_[k]: where line (k + 1) * 64 begins
    size_t slots_ = 0;
};
