// UTF-8 to the ANSI code page by a per-character cache over EncodeAnsi: the
// command list is mostly ASCII, and its few other characters repeat.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/os.h"
#include "words/word_scan.h"

namespace platform {
namespace {
// Code of one BMP character in the code page: up to three bytes and their
// count in the top byte; 0 while not yet looked up.
using Entry = uint32_t;

Entry Lookup(char16_t c) {
    const std::string bytes = EncodeAnsi(std::u16string_view(&c, 1));
    Entry e = static_cast<Entry>(std::min<size_t>(bytes.size(), 3)) << 24;
    for (size_t k = 0; k < bytes.size() && k < 3; ++k)
        e |= static_cast<Entry>(static_cast<unsigned char>(bytes[k])) << (8 * k);
    return e;
}

void Append(std::string& out, Entry e) {
    const size_t n = e >> 24;
    for (size_t k = 0; k < n; ++k) out.push_back(static_cast<char>((e >> (8 * k)) & 0xFF));
}

// The BMP character of a well-formed two- or three-byte sequence, or 0.
char16_t BmpCharacter(std::string_view c) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(c[k]); };
    if (c.size() == 2 && b(0) >= 0xC2 && b(0) <= 0xDF) {
        return static_cast<char16_t>(((b(0) & 0x1F) << 6) | (b(1) & 0x3F));
    }
    if (c.size() == 3 && (b(0) & 0xF0) == 0xE0) {
        const char32_t cp = ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        if (cp >= 0x800 && !(cp >= 0xD800 && cp <= 0xDFFF)) return static_cast<char16_t>(cp);
    }
    return 0;
}
}  // namespace

std::string Utf8ToAnsi(std::string_view utf8) {
    thread_local std::unique_ptr<std::array<Entry, 0x10000>> cache;
    if (!cache) cache = std::make_unique<std::array<Entry, 0x10000>>();
    std::string out;
    out.reserve(utf8.size());  // no character takes more bytes in the code page
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    size_t i = 0;
    while (i < utf8.size()) {
        const size_t ascii = words::FirstHighByte(bytes, i, utf8.size());
        out.append(utf8.data() + i, ascii - i);
        i = ascii;
        if (i == utf8.size()) break;
        // One character: its UTF-8 sequence ends before the next lead or ASCII byte.
        size_t end = i + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
        const std::string_view character = utf8.substr(i, end - i);
        if (const char16_t c = BmpCharacter(character); c != 0) {
            Entry& e = (*cache)[c];
            if (e == 0) e = Lookup(c);
            Append(out, e);
        } else {
            out += EncodeAnsi(DecodeUtf8(character));  // beyond the BMP, or not UTF-8
        }
        i = end;
    }
    return out;
}

}  // namespace platform
