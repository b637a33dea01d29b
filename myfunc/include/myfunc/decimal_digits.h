// The leading decimal digits of a double, correctly rounded: the common step of
// the real writers (FloatStr keeps 15, FixedStr expands to 18 and rounds again).
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "myfunc/pow10.h"
#include "words/word_scan.h"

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

namespace decimal_digits {
// x * multiplier >> shift is x / divisor for every x below `below`: a division
// by a fixed-point reciprocal, exact only so far.
constexpr bool ReciprocalExact(uint64_t multiplier, int shift, uint64_t divisor, uint64_t below) {
    for (uint64_t x = 0; x < below; ++x) {
        if ((x * multiplier >> shift) != x / divisor) return false;
    }
    return true;
}
}  // namespace decimal_digits

// v (below 10^8) as its eight ASCII digits, leading zeros included, in one
// little-endian word: the first digit in the lowest byte. A SWAR conversion
// (SIMD within a register): each step splits every group of digits in the
// word at once (8 into 4 + 4, then 2 + 2, then 1 + 1) by a multiplication
// within its lane, so the digits come from a short chain of arithmetic and
// never pass through memory: a wider load of digits stored a pair at a time
// would have to wait for the stores to retire. Exact for every v below 10^8:
// the lanes' values stay below 10^4, the reciprocals are exact there, and no
// product leaves its lane (see each step).
inline uint64_t EightDigits(uint32_t v) {
    // Each step puts the quotient q of a lane's value x in the low half of the
    // lane and the remainder x - q * d in the high half, by one multiplication:
    // (x << half) + q * (1 - (d << half)) = ((x - q * d) << half) + q, lane by
    // lane: no lane's result is negative or overflows it, so the wrap-around
    // of the unsigned product cancels in the sum.
    // Two groups of four digits in 32-bit lanes, the first group in the low one.
    const uint64_t q4 = v / 10000;
    uint64_t x = (uint64_t{v} << 32) + q4 * (1 - (uint64_t{10000} << 32));
    // Below 10^4, x * 10486 >> 20 is x / 100 (first wrong at 43699), and the
    // products, below 2^27, stay in their 32-bit lanes; the bits that the
    // shift brings down from the lane above are masked off.
    static_assert(decimal_digits::ReciprocalExact(10486, 20, 100, 10000));
    const uint64_t q2 = (x * 10486 >> 20) & 0x0000007F0000007F;
    x = (x << 16) + q2 * (1 - (uint64_t{100} << 16));
    // Below 100, x * 103 >> 10 is x / 10 (first wrong at 179), within 16-bit
    // lanes the same way (products below 2^14).
    static_assert(decimal_digits::ReciprocalExact(103, 10, 10, 100));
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
// One scaling in extended precision for the common case, std::to_chars for the
// rest.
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

// Any finite magnitude, by std::to_chars.
DecimalDigits ExactDigits(double magnitude, int count);

// floor(e * log10(2)), with log10(2) taken as 78913 / 2^18 (the shift of a
// negative product rounds down as well). Exact for -1650 <= e <= 1650, and so
// for the binary exponent of every normal double, -1022 to 1023.
constexpr int FloorLog10Pow2(int e) {
    return (e * 78913) >> 18;
}
// The check takes log10(2) to 52 bits, between kLog10Of2Below / 2^52 and
// (kLog10Of2Below + 1) / 2^52: e * log10(2) lies between e * kLog10Of2Below
// and e * (kLog10Of2Below + 1), over 2^52 (the products stay below 2^62), so
// where the floors of those two agree, that is its floor.
inline constexpr int64_t kLog10Of2Below = 1355718576299647;  // log10(2) * 2^52 = ...647.74
static_assert(kLog10Of2Below ==
              static_cast<int64_t>(0.301029995663981195213738894724493L * 0x1p52L));
constexpr bool FloorLog10Pow2Exact(int e) {
    const int64_t below = (e * kLog10Of2Below) >> 52;
    const int64_t above = (e * (kLog10Of2Below + 1)) >> 52;
    return below == above && FloorLog10Pow2(e) == below;
}
constexpr bool FloorLog10Pow2ExactFrom(int first, int last) {
    for (int e = first; e <= last; ++e) {
        if (!FloorLog10Pow2Exact(e)) return false;
    }
    return true;
}
static_assert(FloorLog10Pow2ExactFrom(-1650, 1650));
static_assert(!FloorLog10Pow2Exact(1651) && !FloorLog10Pow2Exact(-1651));  // the range is tight

// The magnitude m times the power of ten 10^k that brings it into
// [10^(Count-1), 10^Count), rounded to a whole number, is the correctly
// rounded digits unless that product, p (`scaled`), lies exactly on a half:
// then, and for magnitudes whose 10^k is not exact, false. Why p decides
// everywhere else:
// - 10^k is exact. k runs up to kExactPow10Max = 27, and 10^k = 5^k * 2^k
//   with 5^27 < 2^64 fits the 64-bit significand (up to 10^22 a double's).
//   Above 10^27 the power would be rounded itself and p would carry two
//   roundings; magnitudes that need one (below 10^(Count-28)) return false
//   before the scaling.
// - So p is the exact product P rounded once, to nearest, to the 64-bit
//   significand (the x87 runs at 64-bit precision, as a test checks on every
//   build).
// - p stays below 10^18 < 2^60, where every half n + 0.5 fits the
//   significand. Rounding to nearest is monotone and leaves a number it can
//   hold where it is, so P >= n + 0.5 gives p >= n + 0.5 and P <= n - 0.5
//   gives p <= n - 0.5: rounding can bring a product onto a half, never
//   across one. A p strictly between n - 0.5 and n + 0.5 comes from a P
//   strictly between them, whose nearest whole number is n as well; that
//   holds for n = 10^Count too, the carry into the next decade.
// - On a half, P may lie on either side (the tests hold such magnitudes) or
//   on it, an exact tie: std::to_chars decides.
// - The decade test is sound the same way: p < 10^Count gives P < 10^Count.
//   p >= 10^(Count-1) admits a P below 10^(Count-1), but by at most half a
//   last place of p (10^17 * 2^-64 < 0.01); such a magnitude, at Count digits
//   of the decade below (steps of 0.1 here), rounds up to 10^(Count-1), the
//   digits and exponent given.
template <int Count>
bool ScaledDigits(double magnitude, DecimalDigits& out) {
    static_assert(Count >= 1 && Count <= 18);
    if (!(magnitude >= std::numeric_limits<double>::min())) return false;
    constexpr long double kBottom = static_cast<long double>(kPow10Integers[Count - 1]);
    constexpr long double kTop = static_cast<long double>(kPow10Integers[Count]);
    uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1023;  // a normal magnitude
    // The decimal exponent is guess or one above it; the magnitude against the
    // next power of ten tells which, as a number rather than a branch (see
    // "Branches that no predictor can learn" in docs/performance.md).
    const int guess = FloorLog10Pow2(binaryExponent);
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
    // puts a magnitude between the two in the wrong decade: its product then
    // falls outside this one and std::to_chars takes it, or, from just below,
    // rounds onto 10^(Count-1), which is then right (see above).
    if (scaled >= kTop || scaled < kBottom) return false;
    // Rounded to a whole number by adding and taking away 1.5 * 2^63, where
    // the 64-bit significand has no room for a fraction; the remainder is then
    // exact.
    constexpr long double kRoundingShift = 0x1.8p63L;
    const long double shifted = scaled + kRoundingShift;
    const long double rounded = shifted - kRoundingShift;
    if (std::fabs(scaled - rounded) == 0.5L) return false;  // on a half: see above
    // The shifted sum lies in [2^63, 2^64), where the unit of its explicit
    // 64-bit significand (the low eight bytes of the x87 format) is 1: that
    // significand is 0xC000000000000000 plus the digits. Read from there, the
    // whole number needs no conversion, which on the x87 would switch its
    // rounding mode or pass through doubles.
    uint64_t significand;
    std::memcpy(&significand, &shifted, sizeof significand);
    auto digits = significand - 0xC000000000000000;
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
