// UTF-8 <-> UTF-16, the same on every platform. Invalid input never stops the
// conversion: each bad byte (or lone surrogate) becomes U+FFFD.
#include <cstdint>

#include "platform/os.h"

namespace platform {
namespace {
// U+FFFD, which stands in for each byte or surrogate that cannot be converted.
constexpr char16_t kReplacement = 0xFFFD;

// Code points above U+FFFF become a surrogate pair. For example, U+1F600 minus 0x10000 is 0xF600,
// giving 0xD800+0x3D = 0xD83D and 0xDC00+0x200 = 0xDE00.
void AppendCodePoint(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// Continuation bytes have the form 10xxxxxx.
bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}
}  // namespace

std::u16string DecodeUtf8(std::string_view bytes) {
    std::u16string out;
    AppendDecodedUtf8(bytes, out);
    return out;
}

// Appends to out and keeps what it already holds.
void AppendDecodedUtf8(std::string_view bytes, std::u16string& out) {
    // No byte gives more than one unit, nor four bytes more than two.
    out.reserve(out.size() + bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        // Length, the smallest code point of that length, and the lead bits.
        size_t len = 0;
        char32_t cp = 0;
        char32_t min = 0;
        // Bytes 0x80–0xBF and 0xF8–0xFF match no lead pattern, so len stays 0 and each becomes
        // U+FFFD.
        if ((b & 0xE0) == 0xC0) {
            len = 2, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4, cp = b & 0x07, min = 0x10000;
        }
        // A sequence cut short by the end of the input fails here.
        bool ok = len != 0 && i + len <= n;
        // On a bad continuation only the lead byte is consumed, so the next byte is decoded
        // afresh. For example, E2 41 gives U+FFFD followed by 'A'.
        for (size_t k = 1; ok && k < len; ++k) {
            ok = IsContinuation(p[i + k]);
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms fail the minimum check. For example, C0 80 decodes to 0, which is below
        // 0x80, so it gives two U+FFFD. Encoded surrogates and values above U+10FFFF fail too.
        ok = ok && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!ok) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        AppendCodePoint(out, cp);
        i += len;
    }
}

// Three bytes per UTF-16 unit is always enough. A lone unit needs at most 3 bytes, and a pair of
// two units needs 4.
std::string EncodeUtf8(std::u16string_view text) {
    std::string out(3 * text.size(), '\0');
    out.resize(static_cast<size_t>(WriteUtf8(out.data(), text) - out.data()));
    return out;
}

// The caller must supply room for 3 bytes per unit. Returns the position just past the last byte
// written.
char* WriteUtf8(char* out, std::u16string_view text) {
    const auto put = [&out](unsigned byte) { *out++ = static_cast<char>(byte); };
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        if (cp < 0x80) {
            put(cp);
        } else if (cp < 0x800) {
            put(0xC0 | (cp >> 6));
            put(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            put(0xE0 | (cp >> 12));
            put(0x80 | ((cp >> 6) & 0x3F));
            put(0x80 | (cp & 0x3F));
        } else {
            put(0xF0 | (cp >> 18));
            put(0x80 | ((cp >> 12) & 0x3F));
            put(0x80 | ((cp >> 6) & 0x3F));
            put(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace platform
