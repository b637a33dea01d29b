// The selection file's lines, decoded a slice at a time so that a large file is
// never held as one decoded text.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

class TJwwLineSource {
  public:
    // One slice is about this many bytes, cut after a line end.
    static constexpr size_t kSliceBytes = size_t{1} << 20;

    // body: the file's bytes after the byte-order mark, in the given encoding.
    TJwwLineSource(std::string_view body, platform::TextEncoding encoding,
                   size_t sliceBytes = kSliceBytes);

    // The next line, without its line end, as a range that the caller may
    // rewrite in place; valid until the next call. False after the last line.
    bool Next(std::span<char16_t>& line);

  private:
    struct Span {
        size_t start;
        size_t length;
    };

    bool DecodeNextSlice();
    void DecodeMostlyAscii(std::string_view slice);
    void SplitDecoded(size_t from, size_t to);
    size_t SliceEnd(size_t from) const;
    bool CutsCleanlyAt(size_t pos) const;
    char16_t UnitAt(size_t pos) const;

    std::string_view body_;
    platform::TextEncoding encoding_;
    size_t unit_;  // bytes per code unit of the encoding
    size_t sliceBytes_;
    size_t consumed_ = 0;      // bytes of body_ already decoded
    std::u16string text_;      // the decoded slice, line ends included or not
    std::vector<Span> lines_;  // the slice's lines within text_
    size_t next_ = 0;          // the next line to hand out
};
