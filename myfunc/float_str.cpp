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
// Writes them and gives the decimal exponent of the first; false, writing
// nothing, near a half and for magnitudes whose power of ten is not exact.
bool ScaledDigits(double magnitude, char* out, int& exponent) {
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
    WriteFifteen(out, whole);
    return true;
}

// Any finite magnitude, by the exact converter: d.dddddddddddddde±XX.
int ExactDigits(double magnitude, char* out) {
    char buf[40];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    out[0] = buf[0];
    std::memcpy(out + 1, buf + 2, 14);
    const char* exponentText = buf + 17;       // after "d.dddddddddddddde"
    if (*exponentText == '+') ++exponentText;  // from_chars takes "-" but not "+"
    int exponent = 0;
    std::from_chars(exponentText, r.ptr, exponent);
    return exponent;
}

// The magnitude rounded to 15 significant digits, written to out[0..15); gives
// the decimal exponent of the first.
int FifteenDigits(double magnitude, char* out) {
    int exponent = 0;
    return ScaledDigits(magnitude, out, exponent) ? exponent : ExactDigits(magnitude, out);
}

// Moves the first `whole` digits one place to the left and puts the point
// after them; gives the new start. A plain loop of single characters: the
// digits were just written in pairs, and reading them back in wider blocks
// would wait for those writes to land.
char* MakeRoomForPoint(char* digits, int whole) {
    for (int k = 0; k < whole; ++k) digits[k - 1] = digits[k];
    digits[whole - 1] = '.';
    return digits - 1;
}

// Drops the zeros that end the fraction, and the point when nothing is left after it.
char* TrimFraction(const char* point, char* end) {
    while (end > point + 1 && end[-1] == '0') --end;
    return end == point + 1 ? end - 1 : end;
}
}  // namespace

void AppendFloatStr(std::string& out, double x) {
    if (std::isnan(x)) {
        out += "NAN";
        return;
    }
    if (std::isinf(x)) {
        out += x < 0 ? "-INF" : "INF";
        return;
    }
    if (x == 0) {
        out += '0';
        return;
    }
    // Whole numbers below 10^15 (the unit counts of compound lengths) are the
    // common case, and their 15-digit form is just their digits.
    if (std::fabs(x) < 1e15 && x == static_cast<double>(static_cast<long long>(x))) {
        char whole[20];
        const auto end = std::to_chars(whole, whole + sizeof whole, static_cast<long long>(x)).ptr;
        out.append(whole, end);
        return;
    }

    // The digits go to the middle of the buffer, and what comes before them
    // (sign, "0.000", the point) is put in front.
    char buf[48];
    char* const digits = buf + 8;
    const int exponent = FifteenDigits(std::fabs(x), digits);
    char* begin;
    char* end;
    if (exponent >= 0 && exponent <= 14) {  // ddd.ddd
        begin = MakeRoomForPoint(digits, exponent + 1);
        end = TrimFraction(digits + exponent, digits + 15);
    } else if (exponent < 0 && exponent >= -4) {  // 0.000ddd
        begin = digits - (1 - exponent);
        std::memcpy(begin, "0.000", static_cast<size_t>(1 - exponent));
        end = TrimFraction(begin + 1, digits + 15);
    } else {  // d.dddE±x
        begin = MakeRoomForPoint(digits, 1);
        end = TrimFraction(digits, digits + 15);
        *end++ = 'E';
        end = std::to_chars(end, buf + sizeof buf, exponent).ptr;
    }
    if (x < 0) *--begin = '-';
    out.append(begin, end);
}

std::u16string FloatStr(double x) {
    std::string text;
    AppendFloatStr(text, x);
    return std::u16string(text.begin(), text.end());
}
