// RoundedDigits: one scaling in extended precision for the common case, the
// library's exact converter for the rest.
#include "decimal_digits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "pow10.h"

namespace {
static_assert(sizeof(long double) >= sizeof(uint64_t) && std::endian::native == std::endian::little,
              "the significand of the x87 format is read from its low bytes");

constexpr auto kPow10Integers = [] {
    std::array<uint64_t, 19> powers{};
    uint64_t p = 1;
    for (uint64_t& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// 10^k as the nearest double for k from kPow10DoublesFirst on, the decades
// that a magnitude scaled by an exact power of ten can start.
constexpr int kPow10DoublesFirst = -28;
constexpr std::array<double, 49> kPow10Doubles = {
    1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16,
    1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,
    1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,
    1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20};

// The magnitude times the power of ten that brings it to [10^(count-1),
// 10^count) is off by at most one rounding of the 64-bit significand, below
// 10^count * 2^-64 (6e-5 for 15 digits, 0.06 for 18), so its nearest whole
// number is the correctly rounded digits unless the product lies within that
// of a half. Then, and for magnitudes whose power of ten is not exact, false.
bool ScaledDigits(double magnitude, int count, DecimalDigits& out) {
    if (!(magnitude >= std::numeric_limits<double>::min())) return false;
    const long double top = Pow10(count);
    const long double margin = top * 0x1p-63L;  // twice the error, to be safe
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
    const int power = count - 1 - exponent;
    if (power < 0 || power > kExactPow10Max) return false;
    const long double scaled = magnitude * Pow10(power);
    // A power of ten that is no double was compared as its nearest one, which
    // puts the magnitude equal to it in the wrong decade: the exact converter
    // then takes it.
    if (scaled >= top || scaled < Pow10(count - 1)) return false;
    // Rounded to a whole number by adding and taking away 1.5 * 2^63, where
    // the 64-bit significand has no room for a fraction; the remainder is then
    // exact.
    constexpr long double kRoundingShift = 0x1.8p63L;
    const long double shifted = scaled + kRoundingShift;
    const long double rounded = shifted - kRoundingShift;
    if (std::fabs(scaled - rounded) > 0.5L - margin) return false;
    // The shifted sum lies in [2^63, 2^64), where the unit of its explicit
    // 64-bit significand (the low eight bytes of the x87 format) is 1: that
    // significand is 0xC000000000000000 plus the digits. Read from there, the
    // whole number needs no conversion, which on the x87 would switch its
    // rounding mode or pass through doubles.
    uint64_t significand;
    std::memcpy(&significand, &shifted, sizeof significand);
    auto digits = significand - 0xC000000000000000;
    if (digits == kPow10Integers[count]) {  // rounded up into the next decade
        digits /= 10;
        ++exponent;
    }
    out = {digits, exponent};
    return true;
}

// Any finite magnitude, by the exact converter: d.ddd...e±XX.
DecimalDigits ExactDigits(double magnitude, int count) {
    char buf[48];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, count - 1);
    DecimalDigits out;
    const char* p = buf;
    for (int k = 0; k < count; ++k, ++p) {
        if (*p == '.') ++p;
        out.digits = out.digits * 10 + static_cast<uint64_t>(*p - '0');
    }
    ++p;                 // the 'e'
    if (*p == '+') ++p;  // from_chars takes "-" but not "+"
    std::from_chars(p, r.ptr, out.exponent);
    return out;
}
}  // namespace

DecimalDigits RoundedDigits(double magnitude, int count) {
    DecimalDigits out;
    return ScaledDigits(magnitude, count, out) ? out : ExactDigits(magnitude, count);
}

namespace {
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void WritePair(char* out, uint32_t v) {
    std::memcpy(out, kDigitPairs + 2 * v, 2);
}
}  // namespace

void WriteDigits(char* out, uint64_t v, int count) {
    // Eight digits at a time from the end, each group in 32-bit pairs that do
    // not wait on each other.
    for (; count > 8; count -= 8, v /= 100000000) {
        const auto group = static_cast<uint32_t>(v % 100000000);
        char* at = out + count - 8;
        WritePair(at, group / 1000000);
        WritePair(at + 2, group / 10000 % 100);
        WritePair(at + 4, group / 100 % 100);
        WritePair(at + 6, group % 100);
    }
    auto rest = static_cast<uint32_t>(v);
    for (; count >= 2; count -= 2, rest /= 100) WritePair(out + count - 2, rest % 100);
    if (count == 1) out[0] = static_cast<char>('0' + rest % 10);
}
