// The ANSI code page on Windows: GetACP() through the system converters.
#include <windows.h>

#include "platform/os.h"

namespace platform {

std::u16string DecodeAnsi(std::string_view bytes) {
    std::u16string out;
    AppendDecodedAnsi(bytes, out);
    return out;
}

void AppendDecodedAnsi(std::string_view bytes, std::u16string& out) {
    // Convert in slices so a huge file never needs an int-sized length; a slice
    // ends before a lead byte so no character is split.
    constexpr size_t kSlice = 1 << 24;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t len = std::min(kSlice, bytes.size() - pos);
        if (pos + len < bytes.size()) {
            size_t cut = len;
            while (cut > 0 && IsDBCSLeadByte(static_cast<BYTE>(bytes[pos + cut - 1]))) --cut;
            // An even run of lead-byte candidates ends on a whole character.
            if ((len - cut) % 2 == 1) --len;
        }
        const int n =
            MultiByteToWideChar(CP_ACP, 0, bytes.data() + pos, static_cast<int>(len), nullptr, 0);
        const size_t at = out.size();
        out.resize(at + static_cast<size_t>(n));
        MultiByteToWideChar(CP_ACP, 0, bytes.data() + pos, static_cast<int>(len),
                            reinterpret_cast<wchar_t*>(out.data() + at), n);
        pos += len;
    }
}

std::string EncodeAnsi(std::u16string_view input) {
    if (input.empty()) return {};
    // The converter writes one "?" per UTF-16 unit it cannot map, two for a
    // character beyond the BMP; a legacy code page has none of those, so each
    // becomes one "?" here, as it does on every other build.
    std::u16string text(input);
    if (GetACP() != CP_UTF8) {
        size_t out = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() &&
                              text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
            text[out++] = pair ? u'?' : text[i];
            if (pair) ++i;
        }
        text.resize(out);
    }
    const auto* w = reinterpret_cast<const wchar_t*>(text.data());
    const int len = static_cast<int>(text.size());
    // No best-fit mapping: it would quietly turn one character into another
    // (the micro sign into mu) and so change a value.
    const int n =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, w, len, nullptr, 0, "?", nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, w, len, out.data(), n, "?", nullptr);
    return out;
}

}  // namespace platform
