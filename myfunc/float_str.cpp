// FloatStr: a real as 15 significant digits, correctly rounded, trailing zeros
// dropped, in fixed notation for decimal exponents -4 to 14 and as d.dddE±x
// beyond. Every coordinate of the command list goes through here, so the
// common case is kept cheap; the exact converter of the library decides the
// rest.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "MyFunc.h"
#include "pow10.h"

namespace {
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void WritePair(char* out, uint32_t v) {
    std::memcpy(out, kDigitPairs + 2 * v, 2);
}

// The four digits of v < 10^4.
void WriteFour(char* out, uint32_t v) {
    WritePair(out, v / 100);
    WritePair(out + 2, v % 100);
}

// The 15 digits of 10^14 <= v < 10^15, in groups that do not wait on each other.
void WriteFifteen(char* out, uint64_t v) {
    const auto high = static_cast<uint32_t>(v / 100000000);  // seven digits
    const auto low = static_cast<uint32_t>(v % 100000000);   // eight digits
    out[0] = static_cast<char>('0' + high / 1000000);
    WritePair(out + 1, high / 10000 % 100);
    WriteFour(out + 3, high % 10000);
    WriteFour(out + 7, low / 10000);
    WriteFour(out + 11, low % 10000);
}

// The common case, by one scaling in extended precision: the magnitude times
// the power of ten that brings it to [10^14, 10^15) is off by less than 6e-5
// (one rounding of a 64-bit significand), so the nearest whole number is the
// correctly rounded 15 digits unless the product lies that close to a half.
// Gives them as a whole number and the decimal exponent of the first; false
// near a half and for magnitudes whose power of ten is not exact.
bool ScaledDigits(double magnitude, uint64_t& digits, int& exponent) {
    if (!(magnitude >= 1e-13 && magnitude < 1e15)) return false;
    uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1023;  // a normal magnitude
    // floor(binaryExponent * log10(2)): the decimal exponent or one below it,
    // which a product of 10^15 or more gives away.
    exponent = (binaryExponent * 78913) >> 18;
    long double scaled = 0;
    for (int attempt = 0; attempt < 2; ++attempt, ++exponent) {
        if (14 - exponent < 0 || 14 - exponent > kExactPow10Max) return false;
        scaled = magnitude * Pow10(14 - exponent);
        if (scaled < 1e15L) break;
    }
    if (scaled >= 1e15L) return false;
    // Rounded to a whole number by adding and taking away 1.5 * 2^63, where
    // the 64-bit significand has no room for a fraction; the remainder is then
    // exact. Below 10^15 the whole number passes through a double unchanged.
    constexpr long double kRoundingShift = 0x1.8p63L;
    const long double rounded = (scaled + kRoundingShift) - kRoundingShift;
    if (std::fabs(scaled - rounded) > 0.4999L) return false;
    auto whole = static_cast<uint64_t>(static_cast<long long>(static_cast<double>(rounded)));
    if (whole == 1000000000000000) {  // rounded up into the next decade
        whole /= 10;
        ++exponent;
    }
    digits = whole;
    return true;
}

// Any finite magnitude, by the exact converter: d.dddddddddddddde±XX.
int ExactDigits(double magnitude, uint64_t& digits) {
    char buf[40];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    digits = static_cast<uint64_t>(buf[0] - '0');
    for (int k = 2; k < 16; ++k) digits = digits * 10 + static_cast<uint64_t>(buf[k] - '0');
    const char* exponentText = buf + 17;       // after "d.dddddddddddddde"
    if (*exponentText == '+') ++exponentText;  // from_chars takes "-" but not "+"
    int exponent = 0;
    std::from_chars(exponentText, r.ptr, exponent);
    return exponent;
}

// The magnitude rounded to 15 significant digits, as a whole number from
// 10^14 to 10^15 - 1; gives the decimal exponent of the first digit.
int FifteenDigits(double magnitude, uint64_t& digits) {
    int exponent = 0;
    return ScaledDigits(magnitude, digits, exponent) ? exponent : ExactDigits(magnitude, digits);
}

char* CopyText(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// Moves the first `whole` digits one place to the left and puts the point
// after them. A plain loop of single characters: the digits were just written
// in pairs, and reading them back in wider blocks would wait for those writes
// to land.
void MakeRoomForPoint(char* digits, int whole) {
    for (int k = 0; k < whole; ++k) digits[k - 1] = digits[k];
    digits[whole - 1] = '.';
}

// Drops the zeros that end the fraction, and the point when nothing is left after it.
char* TrimFraction(const char* point, char* end) {
    while (end > point + 1 && end[-1] == '0') --end;
    return end == point + 1 ? end - 1 : end;
}
}  // namespace

char* WriteFloatStr(char* out, double x) {
    if (std::isnan(x)) return CopyText(out, "NAN");
    if (std::isinf(x)) return CopyText(out, x < 0 ? "-INF" : "INF");
    if (x == 0) return CopyText(out, "0");
    // Whole numbers below 10^15 (the unit counts of compound lengths) are the
    // common case, and their 15-digit form is just their digits.
    if (std::fabs(x) < 1e15 && x == static_cast<double>(static_cast<long long>(x))) {
        return std::to_chars(out, out + kFloatStrMax, static_cast<long long>(x)).ptr;
    }

    char* p = out;
    if (x < 0) *p++ = '-';
    uint64_t digits = 0;
    const int exponent = FifteenDigits(std::fabs(x), digits);
    if (exponent >= 0 && exponent <= 14) {  // ddd.ddd
        WriteFifteen(p + 1, digits);
        MakeRoomForPoint(p + 1, exponent + 1);
        return TrimFraction(p + exponent + 1, p + 16);
    }
    if (exponent < 0 && exponent >= -4) {  // 0.000ddd
        const auto prefix = static_cast<size_t>(1 - exponent);
        std::memcpy(p, "0.000", prefix);
        WriteFifteen(p + prefix, digits);
        return TrimFraction(p + 1, p + prefix + 15);
    }
    WriteFifteen(p + 1, digits);  // d.dddE±x
    MakeRoomForPoint(p + 1, 1);
    char* end = TrimFraction(p + 1, p + 16);
    *end++ = 'E';
    return std::to_chars(end, out + kFloatStrMax, exponent).ptr;
}

void AppendFloatStr(std::string& out, double x) {
    char buf[kFloatStrMax];
    out.append(buf, WriteFloatStr(buf, x));
}

std::u16string FloatStr(double x) {
    std::string text;
    AppendFloatStr(text, x);
    return std::u16string(text.begin(), text.end());
}
