// Text files as the host and kw62 exchange them: the byte-order mark picks the
// encoding (UTF-8, UTF-16 LE or BE), otherwise the ANSI code page; lines end in
// CR LF, CR or LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class TextEncoding { Ansi, Utf8Bom, Utf16LE, Utf16BE };

// Which encoding the leading bytes announce, and how many bytes the mark takes.
TextEncoding DetectEncoding(std::string_view bytes, size_t& markLength);

// Decodes a whole file. Bytes that are invalid in the detected encoding become
// U+FFFD and decoding goes on; an odd trailing byte of UTF-16 becomes U+FFFD.
std::u16string DecodeText(std::string_view bytes, TextEncoding& encoding);

// Decodes bytes that follow the mark (or a slice of them that starts and ends on
// whole characters) in a known encoding, as DecodeText does.
std::u16string DecodeBody(std::string_view body, TextEncoding encoding);
// The same added to the end of out.
void AppendDecodedBody(std::string_view body, TextEncoding encoding, std::u16string& out);

// Splits at CR LF, CR and LF. A final line end does not start another line.
std::vector<std::u16string> SplitLines(std::u16string_view text);

// Encodes lines, each followed by CR LF: UTF-8 with its mark, or the ANSI code page.
std::string EncodeLines(const std::vector<std::u16string>& lines, bool utf8WithMark);

}  // namespace platform
