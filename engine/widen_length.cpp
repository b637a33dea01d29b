// WidenLengthText: a written length in the full-width form of a text whose digits were full-width.
#include <string>

#include "engine/ValueEngine.h"
#include "unit_table.h"

namespace engine {
namespace {

// The half-width characters of a number that have a full-width twin at a
// fixed distance (U+FF01 to U+FF5E mirror U+0021 to U+007E).
constexpr std::u16string_view kNumberCharacters = u"0123456789.,-/";
constexpr char16_t kFullWidthOffset = u'０' - u'0';

constexpr bool IsLatinLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A unit's letters: Latin letters, with the Greek mu of μm.
constexpr bool IsUnitLetter(char16_t c) {
    return IsLatinLetter(c) || c == u'\u03BC';
}

// The unit word widened where the reader knows that spelling as the same unit
// (‹mm› is ‹ｍｍ›, ‹μm› is ‹μｍ›); otherwise as it was.
void AppendUnit(std::u16string& out, std::u16string_view word) {
    std::u16string wide(word);
    for (char16_t& c : wide) {
        if (IsLatinLetter(c)) c = static_cast<char16_t>(c + kFullWidthOffset);
    }
    const UnitRate* half = FindUnit(word);
    const UnitRate* full = FindUnit(wide);
    const bool same = half != nullptr && full != nullptr && half->millimetres == full->millimetres;
    out += same ? std::u16string_view(wide) : word;
}

}  // namespace

std::u16string WidenLengthText(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char16_t c = text[i];
        if (IsUnitLetter(c)) {
            size_t end = i + 1;
            while (end < text.size() && IsUnitLetter(text[end])) ++end;
            AppendUnit(out, text.substr(i, end - i));
            i = end;
            continue;
        }
        const bool number = kNumberCharacters.find(c) != std::u16string_view::npos;
        out += number ? static_cast<char16_t>(c + kFullWidthOffset) : c;
        ++i;
    }
    return out;
}

}  // namespace engine
