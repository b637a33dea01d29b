// The rounding step: the whole steps Int(v × scale + addend) in extended
// precision, decided on the digits the value reads as in every mode.
#include <array>
#include <cstdint>
#include <optional>

#include "format_steps.h"
#include "myfunc/decimal_digits.h"

namespace engine {
namespace {

// What each rounding mode adds below the last kept place before truncating,
// counted in tenths of it: truncation nothing, rounding up nine tenths (a
// first dropped digit of 1 to 9 counts), half up one half. All three judge
// the digits the value reads as. Where those cannot be had, the double
// decides, and truncation there adds a thousandth, so that a value a hair
// short of a step (0.29999... written as 0.3) still reaches it.
struct Addend {
    long double value;
    uint64_t tenths;
    long double beyondDigits;
};
constexpr std::array<Addend, kRoundingModeCount> kAddends = {
    {{0.0L, 0, 0.001L}, {0.9L, 9, 0.9L}, {0.5L, 5, 0.5L}}};

// Beyond this a count has more digits than FixedStr writes: the digits say
// nothing about which side of the step it lies on.
constexpr uint64_t kCountLimit = 1'000'000'000'000'000;  // 10^15

using decimal_digits::kPow10Integers;

// Below this a step and the point where a mode rounds up to it (n - 0.5,
// n - 0.9) have at most 14 significant digits, so they lie on the grid of the
// 15 digits a value reads as.
constexpr long double kFewDigitsLimit = 1e13L;

// floor(D × multiplier × 10^power + tenths / 10) computed exactly, where D is
// v >= 0 written to 15 significant digits as FixedStr writes them (correctly
// rounded to 18, then half up to 15); nothing when that product is 10^15 or
// more.
std::optional<uint64_t> CountOnDigits(double v, uint64_t multiplier, int power, uint64_t tenths) {
    if (v == 0) return 0;
    const DecimalDigits wide = RoundedDigitsOf<18>(v);
    uint64_t digits = (wide.digits + 500) / 1000;  // 15 digits, or 10^15 after a carry
    int exponent = wide.exponent - 14;             // D = digits × 10^exponent
    if (digits == kCountLimit) {
        digits /= 10;
        ++exponent;
    }
    // Below 10^15 × 256: no overflow here or in the steps below.
    uint64_t scaled = digits * multiplier;
    int shift = exponent + power;
    for (; shift > 0; --shift) {
        if (scaled >= kCountLimit) return std::nullopt;
        scaled *= 10;
    }
    if (shift < -18) return 0;  // the product is below a tenth
    const uint64_t divisor = kPow10Integers[static_cast<size_t>(-shift)];
    const uint64_t whole = scaled / divisor;
    if (whole >= kCountLimit) return std::nullopt;
    // The dropped part, rest / divisor, reaches the next step when it is at
    // least 1 - tenths / 10. Both sides stay below 10^19.
    const uint64_t rest = scaled % divisor;
    return whole + (10 * rest >= (10 - tenths) * divisor ? 1 : 0);
}

}  // namespace

// Decided on the digits. Just above a step of few digits, those digits lie on
// it or above it too (rounding to 15 digits keeps a value that is on the
// grid), so the count stands; this spares every exact value (1820 at mm,
// truncated) the digits. A function of its own, outside the namespace above,
// so that RoundingCount stays small enough for its callers to take in.
long double CountNearStep(double v, uint64_t multiplier, int power, int rounding, long double count,
                          bool justAbove) {
    const Addend& addend = kAddends[static_cast<size_t>(rounding)];
    if (justAbove && count < kFewDigitsLimit) return count;
    const std::optional<uint64_t> onDigits = CountOnDigits(v, multiplier, power, addend.tenths);
    if (onDigits) return static_cast<long double>(*onDigits);
    const long double scale = static_cast<long double>(multiplier) * Pow10(power);
    return Trunc(v * scale + addend.beyondDigits);
}

long double RoundingCount(double v, uint64_t multiplier, int power, int rounding) {
    const long double scale = static_cast<long double>(multiplier) * Pow10(power);
    const Addend& addend = kAddends[static_cast<size_t>(rounding)];
    const long double shifted = v * scale + addend.value;
    const long double count = Trunc(shifted);
    // v and its 15 digits differ by less than 10^-14 of v, so the digits can
    // only decide otherwise where v × scale lies that close to a step.
    const long double margin = shifted * 1e-14L;
    const long double rest = shifted - count;
    if (rest > margin && rest < 1 - margin) return count;
    return CountNearStep(v, multiplier, power, rounding, count, rest <= margin);
}

double RoundStep(double v, const Format& format) {
    return RoundedToDouble(RoundedSteps(v, format) / static_cast<long double>(format.scale));
}

}  // namespace engine
