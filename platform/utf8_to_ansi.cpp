// UTF-8 to the ANSI code page by a per-character cache over EncodeAnsi: the
// command list is mostly ASCII, and its few other characters repeat.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/os.h"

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
}  // namespace

std::string Utf8ToAnsi(std::string_view utf8) {
    thread_local std::unique_ptr<std::array<Entry, 0x10000>> cache;
    if (!cache) cache = std::make_unique<std::array<Entry, 0x10000>>();
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        // One character: its UTF-8 sequence ends before the next lead or ASCII byte.
        size_t end = i + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
        const std::u16string text = DecodeUtf8(utf8.substr(i, end - i));
        if (text.size() == 1) {
            Entry& e = (*cache)[text[0]];
            if (e == 0) e = Lookup(text[0]);
            Append(out, e);
        } else {
            out += EncodeAnsi(text);  // beyond the BMP, or bytes that were not UTF-8
        }
        i = end;
    }
    return out;
}

}  // namespace platform
