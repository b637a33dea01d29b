// TJwwLineQueue: the command lines for the host, kept one after another in
// UTF-8, each with its CR LF, so the file can be written straight from them.
// No line holds a line end of its own, so the line ends find the lines; a
// place is kept only for every 64th, which keeps the index to a few hundred
// kilobytes for a million lines.
#pragma once

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "myfunc/MyFunc.h"
#include "words/allowances.h"

// text written at out in UTF-8 without its control characters (below
// U+0020): a line end or another control inside a free text (a text, a font
// name, a comment) would end the command early and let the rest of the text be
// read by the host as a command of its own. out has room for
// TextRoom(text.size()) bytes; returns the end of what was written.
char* WriteWithoutControls(char* out, std::u16string_view text);
constexpr size_t TextRoom(size_t units) {
    return 3 * units;  // no UTF-16 unit takes more than three bytes in UTF-8
}
// The values of a command in FloatStr's form, one blank between two, written
// at out, which has room for ValuesRoom(values.size()) bytes; returns the end
// of what was written.
char* WriteValues(char* out, std::span<const double> values);
constexpr size_t ValuesRoom(size_t count) {
    return count * (kFloatStrMax + 1);
}

// The keyword that opens a command line ("lc", "ci ", or none), at most eight
// bytes, copied as one word: the bytes after it are overwritten by the rest
// of the line or lie within the line's overshoot (words/allowances.h).
class TJwwKeyword {
  public:
    template <size_t N>
    consteval TJwwKeyword(const char (&text)[N]) : size_(N - 1) {
        static_assert(N - 1 <= sizeof bytes_, "a keyword fits in one word");
        for (size_t k = 0; k + 1 < N; ++k) bytes_[k] = text[k];
    }
    // An ASCII keyword of a table (the entity kinds), with the blank that
    // parts it from the values when values follow.
    consteval TJwwKeyword(std::u16string_view text, bool blank)
        : size_(text.size() + (blank ? 1 : 0)) {
        if (size_ > sizeof bytes_) throw "a keyword fits in one word";
        for (size_t k = 0; k < text.size(); ++k) {
            if (text[k] >= 0x80) throw "a keyword is ASCII";
            bytes_[k] = static_cast<char>(text[k]);
        }
        if (blank) bytes_[text.size()] = ' ';
    }
    size_t size() const { return size_; }
    char* WriteTo(char* out) const {
        std::memcpy(out, bytes_, sizeof bytes_);
        return out + size_;
    }

  private:
    char bytes_[words::kKeywordBytes] = {};
    size_t size_;
};

class TJwwLineQueue {
  public:
    // The lines go into chunks of about chunkBytes (tests use small ones).
    explicit TJwwLineQueue(size_t chunkBytes = kChunkBytes) : chunkBytes_(chunkBytes) {}

    // The lines queued.
    size_t count() const { return count_; }
    // Slots reserved by the growth rule of the model's arrays: a thousand at
    // a time, as the count reaches 1, 1001, 2001 ...; a slot past the lines
    // holds none.
    size_t size() const { return slots_; }
    bool empty() const { return slots_ == 0; }

    // Queues one more line as the UTF-8 bytes that write(char* at) puts at
    // `at` and after, at most maxBytes of them, returning where they end; it
    // may store up to words::kLineOvershoot bytes more (a word stored whole
    // when only part of it is kept), which the next line overwrites. The line
    // is written in place, its room checked once: this is the path of every
    // command line.
    template <typename Write>
    void Append(size_t maxBytes, Write write) {
        if (count_ % kSlotStep == 0) [[unlikely]]
            slots_ = count_ + kSlotStep;
        const size_t room = maxBytes + kLineEnd.size() + words::kLineOvershoot;
        if (room > static_cast<size_t>(limit_ - end_)) [[unlikely]]
            OpenChunk(room);
        char* const lineEnd = write(end_);
        std::memcpy(lineEnd, kLineEnd.data(), kLineEnd.size());
        end_ = lineEnd + kLineEnd.size();
        if (++count_ % kLinesPerMark == 0) [[unlikely]] {
            marks_.push_back({chunks_.size() - 1, static_cast<size_t>(end_ - LastBytes())});
        }
    }

    // Takes back the lines from count on, for a writer that queued lines it
    // then found it must not send (the attribute flags of an entity that
    // turned out degenerate). The slots stay reserved.
    void TakeBack(size_t count);

    // Line i as queued; the empty text for a slot that holds none.
    std::u16string operator[](size_t i) const;

    // Hands the first n lines, each followed by CR LF, in UTF-8, to
    // sink(std::string_view) in pieces of whole lines; stops at the first
    // piece the sink refuses (returns false) and tells whether all went.
    template <typename Sink>
    bool ForEachPiece(size_t n, Sink sink) const {
        const Place end = LineStart(std::min(n, count_));
        for (size_t c = 0; c < chunks_.size() && c <= end.chunk; ++c) {
            const std::string_view piece(chunks_[c].bytes.get(),
                                         c == end.chunk ? end.offset : ChunkSize(c));
            if (!piece.empty() && !sink(piece)) return false;
        }
        return true;
    }

    // Drops every line and gives the memory back.
    void clear();

  private:
    static constexpr std::string_view kLineEnd = "\r\n";

    // A place in the queue: a chunk and an offset in it.
    struct Place {
        size_t chunk = 0;
        size_t offset = 0;
    };
    // A buffer of whole lines. The last chunk's size is end_, kept apart so
    // that storing a line touches no more than the two pointers.
    struct Chunk {
        std::unique_ptr<char[]> bytes;
        size_t capacity = 0;
        size_t size = 0;  // for every chunk but the last
    };

    char* LastBytes() const { return chunks_.back().bytes.get(); }
    size_t ChunkSize(size_t c) const {
        return c + 1 == chunks_.size() ? static_cast<size_t>(end_ - LastBytes()) : chunks_[c].size;
    }
    // Starts a new chunk with room for at least `room` bytes. Lines never
    // straddle two chunks.
    void OpenChunk(size_t room);
    // Cuts the last chunk back to `offset` bytes.
    void CutLastChunk(size_t offset);
    // Where line i (at most count_) begins.
    Place LineStart(size_t i) const;

    // The lines go into chunks of about a mebibyte, each allocated once: a
    // single buffer would be copied whenever it grows, and on some allocators
    // the smaller buffers it leaves behind stay with the process.
    static constexpr size_t kChunkBytes = size_t{1} << 20;
    static constexpr size_t kLinesPerMark = 64;
    static constexpr size_t kSlotStep = 1000;
    size_t chunkBytes_;
    std::vector<Chunk> chunks_;
    char* end_ = nullptr;       // where the next line goes, in the last chunk
    char* limit_ = nullptr;     // the end of the last chunk's buffer
    size_t count_ = 0;          // lines stored
    std::vector<Place> marks_;  // marks_[k]: where line (k + 1) * 64 begins
    size_t slots_ = 0;
};
