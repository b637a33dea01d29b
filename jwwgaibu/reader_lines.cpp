// Slicing the selection file at line ends, decoding each slice, and splitting it
// into lines exactly as decoding the whole file and splitting it would.
#include "reader_lines.h"

#include <algorithm>

namespace {
size_t UnitSize(platform::TextEncoding encoding) {
    return encoding == platform::TextEncoding::Utf16LE ||
                   encoding == platform::TextEncoding::Utf16BE
               ? 2
               : 1;
}
}  // namespace

TJwwLineSource::TJwwLineSource(std::string_view body, platform::TextEncoding encoding,
                               size_t sliceBytes)
    : body_(body),
      encoding_(encoding),
      unit_(UnitSize(encoding)),
      sliceBytes_(std::max(sliceBytes, unit_)) {}

char16_t TJwwLineSource::UnitAt(size_t pos) const {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(body_[i]); };
    switch (encoding_) {
        case platform::TextEncoding::Utf16LE:
            return static_cast<char16_t>(byte(pos) | (byte(pos + 1) << 8));
        case platform::TextEncoding::Utf16BE:
            return static_cast<char16_t>((byte(pos) << 8) | byte(pos + 1));
        default:
            return byte(pos);
    }
}

// A CR or LF byte (unit, for UTF-16) never occurs inside a multi-byte character
// of the encodings read here (CP932 trail bytes start at 0x40, UTF-8 ones at
// 0x80), so a slice that ends after a line end decodes to exactly the units
// that the whole file would give there.
size_t TJwwLineSource::SliceEnd(size_t from) const {
    const size_t whole = body_.size() - (body_.size() - from) % unit_;  // whole units only
    if (whole - from <= sliceBytes_) return body_.size();
    const auto isLineEnd = [&](size_t pos) {
        const char16_t c = UnitAt(pos);
        return c == u'\r' || c == u'\n';
    };
    // Cut after the last line end within the slice; a line longer than the slice
    // extends it to its own end.
    const size_t limit = from + (sliceBytes_ / unit_) * unit_;
    size_t cut = limit;
    while (cut > from && !isLineEnd(cut - unit_)) cut -= unit_;
    if (cut == from) {
        cut = limit;
        while (cut < whole && !isLineEnd(cut)) cut += unit_;
        if (cut == whole) return body_.size();
        cut += unit_;
    }
    // Keep CR LF together so the LF does not open an empty line in the next slice.
    if (UnitAt(cut - unit_) == u'\r' && cut < whole && UnitAt(cut) == u'\n') cut += unit_;
    return cut;
}

bool TJwwLineSource::DecodeNextSlice() {
    if (consumed_ >= body_.size()) return false;
    const size_t end = SliceEnd(consumed_);
    text_ = platform::DecodeBody(body_.substr(consumed_, end - consumed_), encoding_);
    consumed_ = end;
    pos_ = 0;
    return true;
}

bool TJwwLineSource::Next(std::span<char16_t>& line) {
    while (pos_ >= text_.size()) {
        if (!DecodeNextSlice()) return false;
    }
    const size_t start = pos_;
    size_t i = start;
    while (i < text_.size() && text_[i] != u'\r' && text_[i] != u'\n') ++i;
    line = std::span<char16_t>(text_.data() + start, i - start);
    if (i < text_.size()) {
        const bool crlf = text_[i] == u'\r' && i + 1 < text_.size() && text_[i + 1] == u'\n';
        i += crlf ? 2 : 1;
    }
    pos_ = i;
    return true;
}
