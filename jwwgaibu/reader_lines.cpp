// Slicing the selection file at line ends, decoding each slice, and splitting it
// into lines exactly as decoding the whole file and splitting it would.
#include "reader_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "words/allowances.h"
#include "words/word_scan.h"

namespace {
using namespace words;

bool IsLineEnd(unsigned c) {
    return c == u'\r' || c == u'\n';
}

// Most of a selection file is plain ASCII between line ends, so the scans for
// line ends and for bytes of 0x80 and up go a word at a time. A lane below
// 0x0E (CR is 0x0D) stops the word; a tab or another control character there
// belongs to the line, and the scan goes on after it.

// The first CR or LF at i or later, or n.
template <typename Char>
size_t LineEnd(const Char* text, size_t i, size_t n) {
    while (i + Lanes<Char> <= n) {
        const uint64_t stops = LanesBelow<Char>(Load8(text + i), 0x0E);
        if (stops == 0) {
            i += Lanes<Char>;
            continue;
        }
        i += FirstLane<Char>(stops);
        if (IsLineEnd(text[i])) return i;
        ++i;
    }
    while (i < n && !IsLineEnd(text[i])) ++i;
    return i;
}

// The start of the line after the line end at i (CR LF, CR or LF), or n.
template <typename Char>
size_t AfterLineEnd(const Char* text, size_t i, size_t n) {
    if (i == n) return n;
    return i + (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n' ? 2 : 1);
}

// The start of the line that holds byte i, no earlier than from.
size_t LineStart(const unsigned char* bytes, size_t from, size_t i) {
    while (i > from && !IsLineEnd(bytes[i - 1])) --i;
    return i;
}

// Hands record(start, length) each line of text[from, to), which ends after a
// line end or at the end of the file: split at CR LF, CR and LF, a last line
// without its end counting only when it is not empty.
template <typename Char, typename Record>
void SplitLines(const Char* text, size_t from, size_t to, Record record) {
    while (from < to) {
        const size_t end = LineEnd(text, from, to);
        record(from, end - from);
        from = AfterLineEnd(text, end, to);
    }
}

// The longest byte-order mark.
constexpr size_t kMarkBytes = 3;
}  // namespace

TJwwByteReader TJwwMemoryReader(std::string_view bytes) {
    return [rest = bytes](std::span<char> into) mutable -> std::optional<size_t> {
        const size_t n = std::min(into.size(), rest.size());
        std::copy_n(rest.data(), n, into.data());
        rest.remove_prefix(n);
        return n;
    };
}

TJwwLineSource::TJwwLineSource(TJwwByteReader read, size_t sliceBytes)
    : TJwwLineSource(std::move(read), std::nullopt, sliceBytes) {}

TJwwLineSource::TJwwLineSource(std::string_view body, platform::TextEncoding encoding,
                               size_t sliceBytes)
    : TJwwLineSource(TJwwMemoryReader(body), encoding, sliceBytes) {}

TJwwLineSource::TJwwLineSource(TJwwByteReader read, std::optional<platform::TextEncoding> encoding,
                               size_t sliceBytes)
    : read_(std::move(read)), sliceBytes_(std::max<size_t>(sliceBytes, 2)) {
    if (encoding) {
        SetEncoding(*encoding);
        return;
    }
    if (!Fill(kMarkBytes)) return;
    size_t mark = 0;
    SetEncoding(platform::DetectEncoding(std::string_view(bytes_.data(), end_), mark));
    begin_ = mark;
}

void TJwwLineSource::SetEncoding(platform::TextEncoding encoding) {
    encoding_ = encoding;
    unit_ =
        encoding == platform::TextEncoding::Utf16LE || encoding == platform::TextEncoding::Utf16BE
            ? 2
            : 1;
}

// Reads until at least `want` bytes wait to be decoded or the reader has no
// more. The bytes already waiting move to the front of the buffer first, so
// the buffer only grows for a line longer than a slice. The buffer's last
// words::kReadableAfterLine bytes are never filled: they are what may be read
// after the last line.
bool TJwwLineSource::Fill(size_t want) {
    if (begin_ > 0) {
        std::memmove(bytes_.data(), bytes_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (bytes_.size() < want + kReadableAfterLine) bytes_.resize(want + kReadableAfterLine);
    const size_t room = bytes_.size() - kReadableAfterLine;
    while (!atEnd_ && end_ < want) {
        const std::optional<size_t> got = read_(std::span<char>(bytes_.data() + end_, room - end_));
        if (!got) {
            failed_ = true;
            return false;
        }
        atEnd_ = *got == 0;
        end_ += *got;
    }
    return true;
}

char16_t TJwwLineSource::UnitAt(std::string_view window, size_t pos) const {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(window[i]); };
    switch (encoding_) {
        case platform::TextEncoding::Utf16LE:
            return static_cast<char16_t>(byte(pos) | (byte(pos + 1) << 8));
        case platform::TextEncoding::Utf16BE:
            return static_cast<char16_t>((byte(pos) << 8) | byte(pos + 1));
        default:
            return byte(pos);
    }
}

// A CR or LF byte (unit, for UTF-16) never occurs inside a valid multi-byte
// character of the encodings read here (CP932 trail bytes start at 0x40, UTF-8
// ones at 0x80), so a slice that ends after a line end decodes to exactly the
// units that the whole file would give there. One exception: a system
// converter may take a lead byte and the line end after it as one broken
// character, so in the ANSI code page only a line end after an ASCII byte,
// which cannot leave a character open, is a place to cut. A window starts
// after a line end, or at the start of the file.
bool TJwwLineSource::CutsCleanlyAt(std::string_view window, size_t pos) const {
    if (!IsLineEnd(UnitAt(window, pos))) return false;
    return encoding_ != platform::TextEncoding::Ansi || pos == 0 ||
           static_cast<unsigned char>(window[pos - 1]) < 0x80;
}

// Where the window can end a slice: after its last clean line end, or 0 when it
// has none. A CR in the last unit does not count, since the LF that would pair
// with it may not have been read yet, and an LF that opened the next slice
// would make an empty line of its own.
size_t TJwwLineSource::LastCut(std::string_view window) const {
    const size_t units = window.size() / unit_;  // an odd trailing byte waits
    for (size_t u = units; u-- > 0;) {
        const size_t pos = u * unit_;
        if (!CutsCleanlyAt(window, pos)) continue;
        if (UnitAt(window, pos) == u'\r' && u + 1 == units) continue;
        return pos + unit_;
    }
    return 0;
}

bool TJwwLineSource::DecodeNextSlice() {
    // The window grows until it holds a place to cut or the rest of the file:
    // a line longer than a slice is decoded whole.
    size_t want = sliceBytes_;
    size_t cut = 0;
    for (;;) {
        if (failed_ || !Fill(want)) return false;
        const std::string_view window(bytes_.data() + begin_, end_ - begin_);
        cut = atEnd_ ? window.size() : LastCut(window);
        if (cut > 0 || atEnd_) break;
        want = 2 * window.size();
    }
    if (cut == 0) return false;
    const std::string_view slice(bytes_.data() + begin_, cut);
    begin_ += cut;
    lines_.clear();
    next_ = 0;
    text_.clear();  // its room stays for the next slice
    if (unit_ == 2) {
        platform::AppendDecodedBody(slice, encoding_, text_);
        SplitDecoded(0, text_.size());
    } else {
        DecodeMostlyAscii(slice);
    }
    return true;
}

// Records the decoded lines of text_[from, to).
void TJwwLineSource::SplitDecoded(size_t from, size_t to) {
    SplitLines(text_.data(), from, to, [&](size_t start, size_t length) {
        lines_.push_back({start, length, false});
    });
}

// Coordinates and keywords are ASCII, and in UTF-8 and every ANSI code page
// ASCII bytes are their own code units; the lines of such stretches are handed
// out as the bytes they are, which spares the converter most of the file. A
// line with other bytes goes to the converter whole, so a multi-byte character
// is never cut, together with the lines after it that hold such bytes too.
void TJwwLineSource::DecodeMostlyAscii(std::string_view slice) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(slice.data());
    const size_t n = slice.size();
    const auto sliceStart = static_cast<size_t>(slice.data() - bytes_.data());
    const bool ansi = encoding_ == platform::TextEncoding::Ansi;
    size_t i = 0;
    while (i < n) {
        const size_t plainEnd = LineStart(bytes, i, FirstHighByte(bytes, i, n));
        SplitLines(bytes, i, plainEnd, [&](size_t start, size_t length) {
            lines_.push_back({sliceStart + start, length, true});
        });
        i = plainEnd;
        if (i == n) break;

        // A line whose last byte is a lead byte cannot be decoded apart from
        // the next one (see CutsCleanlyAt), so that one joins the run too.
        size_t runEnd = i;
        for (;;) {
            const size_t contentEnd = LineEnd(bytes, runEnd, n);
            const bool joined = ansi && contentEnd > 0 && bytes[contentEnd - 1] >= 0x80;
            runEnd = AfterLineEnd(bytes, contentEnd, n);
            if (runEnd == n) break;
            const size_t nextEnd = LineEnd(bytes, runEnd, n);
            if (!joined && FirstHighByte(bytes, runEnd, nextEnd) == nextEnd) break;
        }
        // Decoded straight after the runs before it, with no text of its own.
        const size_t from = text_.size();
        platform::AppendDecodedBody(slice.substr(i, runEnd - i), encoding_, text_);
        SplitDecoded(from, text_.size());
        i = runEnd;
    }
}

bool TJwwLineSource::Next(TJwwLine& line) {
    while (next_ >= lines_.size()) {
        if (!DecodeNextSlice()) return false;
    }
    const Span& span = lines_[next_++];
    line.narrow = span.narrow;
    if (span.narrow) {
        line.bytes = std::span<char>(bytes_.data() + span.start, span.length);
    } else {
        line.units = std::span<char16_t>(text_.data() + span.start, span.length);
    }
    return true;
}
