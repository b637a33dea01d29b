// Dropping the zeros that close a number's fraction: one rule for FixedStr
// and TrimZeros, whatever the character type. (FloatStr, on the path of every
// coordinate, counts its closing zeros from the digits' word instead.)
#pragma once

#include <algorithm>
#include <cstddef>

// Where text[0, end) ends once the zeros closing the fraction after the point
// at text[point] are dropped, and the point too when nothing is left after it.
template <typename Char>
size_t FractionEnd(const Char* text, size_t point, size_t end) {
    while (end > point + 1 && text[end - 1] == Char('0')) --end;
    return end == point + 1 ? point : end;
}

// The same on a whole number text, in fixed or exponent form ("1.50E15"
// becomes "1.5E15"); a text without a point before any exponent stays.
template <typename String>
void TrimFractionZeros(String& t) {
    using Char = typename String::value_type;
    const size_t e = std::min(t.find(Char('E')), t.size());
    const size_t point = t.find(Char('.'));
    if (point >= e) return;
    const size_t end = FractionEnd(t.data(), point, e);
    t.erase(end, e - end);
}
