// The arithmetic steps every output style shares: scaling into a unit and the rounding step R.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "myfunc/MyFunc.h"
#include "output_styles.h"

namespace engine {

// 0 truncate, 1 round up, 2 round half up.
inline constexpr int kRoundingModeCount = 3;
inline constexpr int kHalfUp = 2;

// The options of one MakeUnitText call, with the scale q = 10^decimals.
struct Format {
    int decimals;
    int rounding;
    int keepZeros;
    bool grouping;  // whole parts of more than three digits grouped by ","
    bool noUnit;    // a single-unit style leaves out its unit
    double scale;
};

// Values pass from step to step as doubles; within a step the arithmetic is
// x87 extended precision (64-bit significand). Exact decimal boundaries come
// out as the host's users expect only this way: 1.21 held as 1.2099999... is
// not rounded up to 1.3 at one decimal.
inline double RoundedToDouble(long double x) {
    return static_cast<double>(x);
}

// std::trunc for extended values. The library's trunc switches the x87
// rounding mode twice, which costs more than all the rest of a compound
// length; adding and taking away 2^63, where the 64-bit significand has no
// room for a fraction, rounds a magnitude to the nearest whole number instead,
// and one step down makes it the whole part. From 2^63 on every value is whole.
inline long double Trunc(long double x) {
    // Whole already, infinite or NaN; a zero keeps its sign.
    if (!(x > -0x1p63L && x < 0x1p63L) || x == 0) return x;
    const long double magnitude = x < 0 ? -x : x;
    long double whole = (magnitude + 0x1p63L) - 0x1p63L;
    if (whole > magnitude) whole -= 1;
    return x < 0 ? -whole : whole;  // -0 for a negative fraction, as std::trunc
}

// Trunc(v / unit.divisor) for v >= 0: the whole units in v. A compound length
// takes one such step per unit, each waiting for the last, and a division
// waits several times as long as a multiplication; so v is multiplied by the
// unit's reciprocal. That product and the quotient both lie within a few
// units of the 64th bit of v / divisor, so their whole parts agree unless it
// lies about as close to a whole number; the division decides those.
inline long double WholeUnits(double v, const Component& unit) {
    const long double count = v * unit.reciprocal;
    const long double whole = Trunc(count);
    const long double margin = count * 0x1p-58L;
    if (count - whole > margin && count - whole < 1 - margin) return whole;
    return Trunc(v / static_cast<long double>(unit.divisor));
}

// a × m, the length in the unit of a style.
inline double ToUnit(double a, double m) {
    return RoundedToDouble(static_cast<long double>(a) * m);
}

// Int(v × multiplier × 10^power + addend) for v >= 0, the addend of the
// rounding mode (0 truncate, 1 round up, 2 half up): the whole steps of the
// rounded value. Every mode judges the digits below the kept ones as v reads
// (15 significant, as FixedStr writes it) rather than the double that holds
// it: 1.365 is held as 1.36499... and 4.1 as 4.0999..., and a draughtsperson
// who reads them expects 1.37, rounded up 5, and truncated to one decimal
// 4.1. Where the count would reach 10^15 the double decides.
long double RoundingCount(double v, uint64_t multiplier, int power, int rounding);
// RoundingCount's answer where v × multiplier × 10^power (plus the mode's
// addend) lies within 10^-14 of a step: count is the whole steps the double
// makes of it, justAbove whether it lies just above the step or just below
// the next.
long double CountNearStep(double v, uint64_t multiplier, int power, int rounding, long double count,
                          bool justAbove);

// The rounding step's whole steps of 1/q, Int(v × q + addend), and the rounded value itself.
inline long double RoundedSteps(double v, const Format& format) {
    return RoundingCount(v, 1, format.decimals, format.rounding);
}
double RoundStep(double v, const Format& format);

// Narrow characters appended to a UTF-16 text.
inline void AppendNarrow(std::u16string& out, const char* first, const char* last) {
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(last - first));
    std::copy(first, last, out.begin() + static_cast<ptrdiff_t>(at));
}

// A unit's text, a character or two, appended one unit at a time: for so short
// a text that costs less than the call that copies a string.
inline void AppendShort(std::u16string& out, std::u16string_view text) {
    for (const char16_t c : text) out.push_back(c);
}

// Groups by "," the whole part of the number that begins at out[from]. Only
// the whole part: its digits end at the point or the unit, and a fraction's
// numerator and denominator are never passed here. Out of line: most results
// are not grouped, and the writers that call it stay small enough to inline.
void GroupWholePart(std::u16string& out, size_t from);

// FloatStr of a whole count of units (0 or more), appended to out: below
// 10^15 just its digits, beyond that FloatStr's exponent form (which the
// frame then refuses).
inline void AppendCount(std::u16string& out, double count, const Format& format) {
    char buf[kFloatStrMax];
    const char* const end =
        count < 1e15 ? std::to_chars(buf, buf + sizeof buf, static_cast<long long>(count)).ptr
                     : WriteFloatStr(buf, count);
    const size_t at = out.size();
    AppendNarrow(out, buf, end);
    if (format.grouping) [[unlikely]]
        GroupWholePart(out, at);
}

// Whether a text in which no number is in exponent form shows a value other
// than zero: a digit 1 to 9. (No unit's text holds a digit.) Most texts show
// one in their first character or two.
inline bool ShowsNonZero(std::u16string_view text) {
    for (const char16_t c : text) {
        if (c >= u'1' && c <= u'9') return true;
    }
    return false;
}

// FixedStr as the styles call it, 15 significant digits at most, appended to out.
inline void AppendFixed(std::u16string& out, double v, const Format& format) {
    const size_t at = out.size();
    out += FixedStr(15, format.decimals, format.keepZeros, v);
    if (format.grouping) [[unlikely]]
        GroupWholePart(out, at);
}

// The body of each family, appended to out from v, the length in the style's
// rounding unit. The frame adds the sign and drops a text in exponent form.
void WriteSingleUnit(const OutputStyle& style, double v, const Format& format, std::u16string& out);
void WriteCompound(const OutputStyle& style, double v, const Format& format, std::u16string& out);
void WriteFeetDecimalInches(const OutputStyle& style, double v, const Format& format,
                            std::u16string& out);
void WriteFeetInchFraction(const OutputStyle& style, double v, const Format& format,
                           std::u16string& out);

}  // namespace engine
