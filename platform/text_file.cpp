// Encoding detection, decoding and line splitting of exchange and settings files.
#include "platform/text_file.h"

#include "platform/os.h"

namespace platform {
namespace {
void AppendDecodedUtf16(std::string_view bytes, bool bigEndian, std::u16string& out) {
    // One code unit per byte pair plus one for a possible replacement character.
    out.reserve(out.size() + bytes.size() / 2 + 1);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t pairs = bytes.size() / 2;
    for (size_t i = 0; i < pairs; ++i) {
        // Each pair becomes one UTF-16 unit, taken as is: for little-endian bytes 41 00, hi is 00
        // and lo is 41, giving U+0041.
        const unsigned hi = bigEndian ? p[2 * i] : p[2 * i + 1];
        const unsigned lo = bigEndian ? p[2 * i + 1] : p[2 * i];
        out.push_back(static_cast<char16_t>((hi << 8) | lo));
    }
    // A trailing odd byte cannot form a unit and is shown as U+FFFD.
    if (bytes.size() % 2 != 0) out.push_back(u'\uFFFD');
}
}  // namespace

TextEncoding DetectEncoding(std::string_view bytes, size_t& markLength) {
    // substr on input shorter than the mark yields a shorter view, so short or empty input simply
    // fails each test.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        markLength = 3;
        return TextEncoding::Utf8Bom;
    }
    if (bytes.substr(0, 2) == "\xFF\xFE") {
        markLength = 2;
        return TextEncoding::Utf16LE;
    }
    if (bytes.substr(0, 2) == "\xFE\xFF") {
        markLength = 2;
        return TextEncoding::Utf16BE;
    }
    // markLength is set on every path; without a mark the bytes are taken as ANSI.
    markLength = 0;
    return TextEncoding::Ansi;
}

std::u16string DecodeText(std::string_view bytes, TextEncoding& encoding) {
    size_t mark = 0;
    encoding = DetectEncoding(bytes, mark);
    return DecodeBody(bytes.substr(mark), encoding);
}

std::u16string DecodeBody(std::string_view body, TextEncoding encoding) {
    std::u16string out;
    AppendDecodedBody(body, encoding, out);
    return out;
}

void AppendDecodedBody(std::string_view body, TextEncoding encoding, std::u16string& out) {
    switch (encoding) {
        case TextEncoding::Utf8Bom:
            // The mark has already been removed by the caller, so the body is plain UTF-8.
            return AppendDecodedUtf8(body, out);
        case TextEncoding::Utf16LE:
            return AppendDecodedUtf16(body, false, out);
        case TextEncoding::Utf16BE:
            return AppendDecodedUtf16(body, true, out);
        case TextEncoding::Ansi:
            // ANSI, and any value not listed above, falls through to the ANSI decoder.
            break;
    }
    AppendDecodedAnsi(body, out);
}

std::vector<std::u16string> SplitLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    size_t start = 0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        // CR, LF and CRLF each end a line, so "a\r\nb" and "a\nb" both give {"a", "b"} while
        // "a\n\nb" gives {"a", "", "b"}.
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        // A CR directly followed by LF is one line end, not two.
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    // Text ending in a line break adds no empty last line, and empty text gives no lines at all.
    if (start < n) lines.emplace_back(text.substr(start));
    return lines;
}

std::string EncodeLines(const std::vector<std::u16string>& lines, bool utf8WithMark) {
    std::u16string joined;
    for (const auto& line : lines) {
        joined += line;
        // Every line, the last included, ends in CRLF, so SplitLines returns the same lines.
        joined += u"\r\n";
    }
    // Only the UTF-8 form carries a byte order mark; otherwise the text is written in the ANSI
    // code page.
    if (utf8WithMark) return "\xEF\xBB\xBF" + EncodeUtf8(joined);
    return EncodeAnsi(joined);
}

}  // namespace platform
