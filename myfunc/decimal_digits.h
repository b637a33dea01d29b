// The leading decimal digits of a double, correctly rounded: the common step of
// the real writers (FloatStr keeps 15, FixedStr expands to 18 and rounds again).
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "pow10.h"
#include "word_scan.h"

struct DecimalDigits {
    uint64_t digits = 0;  // exactly `count` digits: 10^(count-1) <= digits < 10^count
    int exponent = 0;     // the decimal exponent of the first digit
};

// A positive finite magnitude rounded to `count` (1 to 18) significant digits,
// to nearest with ties to even, as the exact decimal expansion would round.
DecimalDigits RoundedDigits(double magnitude, int count);
// The same for a count fixed where it is called, which the writers inline.
template <int Count>
DecimalDigits RoundedDigitsOf(double magnitude);

// The last `count` decimal digits of v written to out[0..count), leading zeros
// included.
void WriteDigits(char* out, uint64_t v, int count);

// v (below 10^8) as its eight ASCII digits, leading zeros included, in one
// little-endian word: the first digit in the lowest byte. Each step splits
// every group of digits in the word at once (8 into 4 + 4, then 2 + 2, then
// 1 + 1) by a multiplication within its lane, so the digits come from a short
// chain of arithmetic and never pass through memory: a wider load of digits
// stored a pair at a time would have to wait for the stores to retire.
inline uint64_t EightDigits(uint32_t v) {
    // Each step puts the quotient q of a lane's value x in the low half of the
    // lane and the remainder x - q * d in the high half, by one multiplication:
    // (x << half) + q * (1 - (d << half)) = ((x - q * d) << half) + q, lane by
    // lane: no lane's result is negative or overflows it, so the wrap-around
    // of the unsigned product cancels in the sum.
    // Two groups of four digits in 32-bit lanes, the first group in the low one.
    const uint64_t q4 = v / 10000;
    uint64_t x = (uint64_t{v} << 32) + q4 * (1 - (uint64_t{10000} << 32));
    // Below 10^4, x * 10486 >> 20 is x / 100, and the products stay in their
    // lanes; the bits that the shift brings down from the lane above are masked off.
    const uint64_t q2 = (x * 10486 >> 20) & 0x0000007F0000007F;
    x = (x << 16) + q2 * (1 - (uint64_t{100} << 16));
    // Below 100, x * 103 >> 10 is x / 10, within 16-bit lanes the same way.
    const uint64_t q1 = (x * 103 >> 10) & 0x000F000F000F000F;
    x = (x << 8) + q1 * (1 - (uint64_t{10} << 8));
    return x | ('0' * words::kEachByte);
}

// The text of a number of exactly fifteen digits in two little-endian words:
// digits 1-8 in `head`, digits 9-15 in the low seven bytes of `tail`, whose top
// byte is 0.
struct FifteenDigitText {
    uint64_t head = 0;
    uint64_t tail = 0;
};
inline FifteenDigitText FifteenDigits(uint64_t v) {
    // The second group of seven digits is written as eight with a leading zero,
    // which the shift drops.
    return {EightDigits(static_cast<uint32_t>(v / 10000000)),
            EightDigits(static_cast<uint32_t>(v % 10000000)) >> 8};
}

// ---- RoundedDigitsOf ---------------------------------------------------------
// One scaling in extended precision for the common case, the library's exact
// converter for the rest.
namespace decimal_digits {
static_assert(std::endian::native == std::endian::little,
              "the significand of the x87 format is read from its low bytes");

inline constexpr auto kPow10Integers = [] {
    std::array<uint64_t, 19> powers{};
    uint64_t p = 1;
    for (uint64_t& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// 10^k as the nearest double for k from kPow10DoublesFirst on: the decades that
// a magnitude scaled by an exact power of ten can start, and from 10^0 to 10^22
// the powers that are exact as doubles.
inline constexpr int kPow10DoublesFirst = -28;
inline constexpr int kExactDoublePow10Max = 22;
inline constexpr std::array<double, 51> kPow10Doubles = {
    1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16,
    1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,
    1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,
    1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};

// Any finite magnitude, by the exact converter.
DecimalDigits ExactDigits(double magnitude, int count);

// What a * b lost to rounding when it gave product, exactly, for factors of up
// to 64 significant bits: each factor is split into halves of about 32 bits,
// whose products the 64-bit significand holds whole (Dekker's product).
inline long double ProductError(long double a, long double b, long double product) {
    constexpr long double kSplitter = 0x1p32L + 1;
    const long double ta = a * kSplitter;
    const long double aHigh = ta - (ta - a);
    const long double aLow = a - aHigh;
    const long double tb = b * kSplitter;
    const long double bHigh = tb - (tb - b);
    const long double bLow = b - bHigh;
    return ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
}

// The magnitude times the power of ten that brings it to [10^(Count-1),
// 10^Count) is off by at most one rounding of the 64-bit significand, below
// 10^Count * 2^-64 (6e-5 for 15 digits, 0.06 for 18), so its nearest whole
// number is the correctly rounded digits unless the product lies within that
// of a half. Then, and for magnitudes whose power of ten is not exact, false.
template <int Count>
bool ScaledDigits(double magnitude, DecimalDigits& out) {
    static_assert(Count >= 1 && Count <= 18);
    if (!(magnitude >= std::numeric_limits<double>::min())) return false;
    constexpr long double kBottom = static_cast<long double>(kPow10Integers[Count - 1]);
    constexpr long double kTop = static_cast<long double>(kPow10Integers[Count]);
    constexpr long double kMargin = kTop * 0x1p-63L;  // twice the error, to be safe
    uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1023;  // a normal magnitude
    // floor(binaryExponent * log10(2)) is the decimal exponent or one below
    // it; the magnitude against the next power of ten tells which, as a
    // number rather than a branch, since a binade that holds a power of ten
    // (8192 to 16384, say) is split by it at random.
    const int guess = (binaryExponent * 78913) >> 18;
    const int next = guess + 1 - kPow10DoublesFirst;
    if (next < 0 || next >= static_cast<int>(kPow10Doubles.size())) return false;
    int exponent = guess + static_cast<int>(magnitude >= kPow10Doubles[next]);
    const int power = Count - 1 - exponent;
    if (power < 0 || power > kExactPow10Max) return false;
    // A power of ten that is exact as a double is multiplied as one, which
    // the x87 takes straight from memory.
    const long double scale =
        power <= kExactDoublePow10Max
            ? static_cast<long double>(kPow10Doubles[power - kPow10DoublesFirst])
            : Pow10(power);
    const long double scaled = magnitude * scale;
    // A power of ten that is no double was compared as its nearest one, which
    // puts the magnitude equal to it in the wrong decade: the exact converter
    // then takes it.
    if (scaled >= kTop || scaled < kBottom) return false;
    // Rounded to a whole number by adding and taking away 1.5 * 2^63, where
    // the 64-bit significand has no room for a fraction; the remainder is then
    // exact.
    constexpr long double kRoundingShift = 0x1.8p63L;
    const long double shifted = scaled + kRoundingShift;
    const long double rounded = shifted - kRoundingShift;
    int carry = 0;  // the exact product's nearest whole number minus rounded
    if constexpr (Count <= 15) {
        if (std::fabs(scaled - rounded) > 0.5L - kMargin) return false;
    } else {
        // From 16 digits on the margin would send a fair share of all
        // magnitudes to the exact converter: the product's rounding error is
        // added back instead, which leaves the fraction exact but for one
        // rounding far below any margin that matters.
        const long double fraction = (scaled - rounded) + ProductError(magnitude, scale, scaled);
        constexpr long double kTieMargin = 0x1p-40L;
        if (std::fabs(std::fabs(fraction) - 0.5L) < kTieMargin) return false;  // next to a tie
        carry = (fraction > 0.5L) - (fraction < -0.5L);
    }
    // The shifted sum lies in [2^63, 2^64), where the unit of its explicit
    // 64-bit significand (the low eight bytes of the x87 format) is 1: that
    // significand is 0xC000000000000000 plus the digits. Read from there, the
    // whole number needs no conversion, which on the x87 would switch its
    // rounding mode or pass through doubles.
    uint64_t significand;
    std::memcpy(&significand, &shifted, sizeof significand);
    auto digits = significand - 0xC000000000000000 + static_cast<uint64_t>(carry);
    if (digits == kPow10Integers[Count]) {  // rounded up into the next decade
        digits /= 10;
        ++exponent;
    }
    out = {digits, exponent};
    return true;
}
}  // namespace decimal_digits

template <int Count>
DecimalDigits RoundedDigitsOf(double magnitude) {
    DecimalDigits out;
    return decimal_digits::ScaledDigits<Count>(magnitude, out)
               ? out
               : decimal_digits::ExactDigits(magnitude, Count);
}
