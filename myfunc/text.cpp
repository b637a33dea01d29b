// MyFunc text routines: ranges outside the text give the empty text, never a fault.
#include "myfunc/MyFunc.h"

int LenOf(std::u16string_view s) {
    return static_cast<int>(s.size());
}

std::u16string CharAt(std::u16string_view s, int i) {
    // A negative or past-the-end index gives the empty text; otherwise one UTF-16 unit, so a
    // character beyond the BMP comes back as one half of its pair.
    if (i < 0 || i >= LenOf(s)) return {};
    return std::u16string(1, s[static_cast<size_t>(i)]);
}

int PosOf(std::u16string_view needle, std::u16string_view s) {
    // An empty needle gives -1 here, where find alone would report a match at 0.
    if (needle.empty() || s.empty()) return -1;
    const size_t at = s.find(needle);
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}

std::u16string MidFrom(std::u16string_view s, int i) {
    // Zero-based: MidFrom(u"abc", 1) is u"bc".
    if (i <= 0) return std::u16string(s);
    if (i >= LenOf(s)) return {};
    return std::u16string(s.substr(static_cast<size_t>(i)));
}

std::u16string MidStr(std::u16string_view s, int i, int n) {
    if (i < 0) i = 0;
    // A negative start moves to 0 but keeps n; substr clips an overlong n, so MidStr(u"abc", 1, 5)
    // is u"bc".
    if (n <= 0 || i >= LenOf(s)) return {};
    return std::u16string(s.substr(static_cast<size_t>(i), static_cast<size_t>(n)));
}

std::u16string CopyByWidth(std::u16string_view s, int start, int limit, int& next) {
    if (start < 0) start = 0;
    std::u16string copy;
    int total = 0;
    int i = start;
    for (; i < LenOf(s); ++i) {
        // A half-width unit counts 1 and any other unit 2, surrogate halves included. For u"aあb"
        // with limit 2, "a" fits, "あ" would make 3, so the copy is "a" and next is 1.
        const int width = IsHankaku(s.substr(static_cast<size_t>(i), 1)) ? 1 : 2;
        if (total + width > limit) break;
        copy.push_back(s[static_cast<size_t>(i)]);
        total += width;
    }
    next = i;
    return copy;
}

std::u16string RemoveSpaces(std::u16string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (char16_t c : s) {
        // Drops the ASCII space, the ideographic space and every control unit below 0x20, such as
        // tab, CR and LF.
        if (c != u' ' && c != u'\u3000' && c >= 0x20) out.push_back(c);
    }
    return out;
}

bool IsHankaku(std::u16string_view c) {
    // Compared as texts, unit by unit, exactly as the ranges are stated: printable
    // ASCII and the half-width katakana block.
    return (c >= u" " && c <= u"~") || (c >= u"\uFF61" && c <= u"\uFF9F");
}

int SurrogateKind(std::u16string_view c) {
    if (c.empty()) return 0;
    if (c[0] >= 0xD800 && c[0] <= 0xDBFF) return 1;
    if (c[0] >= 0xDC00 && c[0] <= 0xDFFF) return 2;
    return 0;
}
