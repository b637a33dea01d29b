// RoundedDigits: one scaling in extended precision for the common case, the
// library's exact converter for the rest.
#include "decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "pow10.h"

namespace {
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
    // floor(binaryExponent * log10(2)): the decimal exponent or one below it,
    // which a product of 10^count or more gives away.
    int exponent = (binaryExponent * 78913) >> 18;
    long double scaled = 0;
    for (int attempt = 0; attempt < 2; ++attempt, ++exponent) {
        const int power = count - 1 - exponent;
        if (power < 0 || power > kExactPow10Max) return false;
        scaled = magnitude * Pow10(power);
        if (scaled < top) break;
    }
    if (scaled >= top) return false;
    // Rounded to a whole number by adding and taking away 1.5 * 2^63, where
    // the 64-bit significand has no room for a fraction; the remainder is then
    // exact.
    constexpr long double kRoundingShift = 0x1.8p63L;
    const long double rounded = (scaled + kRoundingShift) - kRoundingShift;
    if (std::fabs(scaled - rounded) > 0.5L - margin) return false;
    // To an integer by way of doubles, as the direct conversion switches the
    // x87 rounding mode, which is slow: the double nearest the whole number
    // is a whole number within 2^7 of it (below 10^18), and what is left over
    // is exact.
    const auto head = static_cast<long long>(static_cast<double>(rounded));
    const auto rest =
        static_cast<long long>(static_cast<double>(rounded - static_cast<long double>(head)));
    auto digits = static_cast<uint64_t>(head + rest);
    if (static_cast<long double>(digits) == top) {  // rounded up into the next decade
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
