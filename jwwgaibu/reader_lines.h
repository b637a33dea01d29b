// The selection file's lines, read and decoded a slice at a time so that a large
// file is never held whole, neither as bytes nor as decoded text.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

// Where the bytes come from: fills the front of `into` (never empty) and says
// how many bytes it put there, 0 at the end, nothing when reading failed.
using TJwwByteReader = std::function<std::optional<size_t>(std::span<char> into)>;

// Hands out the bytes of a string as a file would; the string must outlive it.
TJwwByteReader TJwwMemoryReader(std::string_view bytes);

// One line of the file, without its line end, which the caller may rewrite in
// place. A line of ASCII bytes only is handed out as those bytes, since they
// are its code units in every encoding read here except UTF-16, and with
// words::kReadableAfterLine readable bytes after it (words/allowances.h), so that its
// fields can be read a word at a time up to their ends; any other line as
// UTF-16.
struct TJwwLine {
    bool narrow = false;
    std::span<char> bytes;      // when narrow
    std::span<char16_t> units;  // otherwise
};

class TJwwLineSource {
  public:
    // One slice is about this many bytes, cut after a line end.
    static constexpr size_t kSliceBytes = size_t{1} << 20;
    // The whole file from read: its byte-order mark picks the encoding.
    explicit TJwwLineSource(TJwwByteReader read, size_t sliceBytes = kSliceBytes);
    // body: the file's bytes after the byte-order mark, in the given encoding.
    TJwwLineSource(std::string_view body, platform::TextEncoding encoding,
                   size_t sliceBytes = kSliceBytes);

    platform::TextEncoding Encoding() const { return encoding_; }

    // The next line, valid until the next call. False after the last line, and
    // when reading failed.
    bool Next(TJwwLine& line);

    // Reading the bytes failed; the lines handed out so far are not the file's.
    bool Failed() const { return failed_; }

  private:
    // A line within text_, or, when narrow, within bytes_.
    struct Span {
        size_t start;
        size_t length;
        bool narrow;
    };

    TJwwLineSource(TJwwByteReader read, std::optional<platform::TextEncoding> encoding,
                   size_t sliceBytes);
    void SetEncoding(platform::TextEncoding encoding);
    bool Fill(size_t want);
    bool DecodeNextSlice();
    size_t LastCut(std::string_view window) const;
    bool CutsCleanlyAt(std::string_view window, size_t pos) const;
    char16_t UnitAt(std::string_view window, size_t pos) const;
    void DecodeMostlyAscii(std::string_view slice);
    void SplitDecoded(size_t from, size_t to);

    TJwwByteReader read_;
    platform::TextEncoding encoding_ = platform::TextEncoding::Ansi;
    size_t unit_ = 1;  // bytes per code unit of the encoding
    size_t sliceBytes_;
    bool failed_ = false;

    // Bytes read and not yet decoded are bytes_[begin_, end_): the tail of a
    // slice that ended inside a line, then what the last reads added.
    std::string bytes_;
    size_t begin_ = 0;
    size_t end_ = 0;
    bool atEnd_ = false;  // the reader has nothing more

    std::u16string text_;      // the slice's decoded lines, line ends included or not
    std::vector<Span> lines_;  // the slice's lines
    size_t next_ = 0;          // the next line to hand out
};
