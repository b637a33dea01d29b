// MyFunc number routines: integer and real readers that give 0 for anything that
// is not a number, the integer writer, distance and colour arithmetic. The
// real writer (FloatStr) has a file of its own.
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "myfunc/MyFunc.h"
#include "myfunc/pow10.h"
#include "words/word_scan.h"

namespace {
// The readers take UTF-16 text and, for lines read as ASCII bytes, bytes.
template <typename Char>
bool IsDigit(Char c) {
    return c >= '0' && c <= '9';
}

template <typename Char>
int HexValue(Char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::u16string Widen(const char* first, const char* last) {
    return std::u16string(first, last);
}

template <typename Char>
int ReadInt(std::basic_string_view<Char> s) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n && s[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == n) return 0;

    bool hex = false;
    if (s[i] == '$' || s[i] == 'x' || s[i] == 'X') {
        hex = true;
        ++i;
    } else if (s[i] == '0' && i + 1 < n && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == n) return 0;

    if (hex) {
        // At most eight significant digits, taken as a 32-bit pattern.
        uint32_t value = 0;
        int significant = 0;
        for (; i < n; ++i) {
            const int d = HexValue(s[i]);
            if (d < 0) return 0;
            if (value != 0 || d != 0) ++significant;
            if (significant > 8) return 0;
            value = (value << 4) | static_cast<uint32_t>(d);
        }
        const auto pattern = static_cast<int32_t>(value);
        return negative ? static_cast<int>(0u - static_cast<uint32_t>(pattern)) : pattern;
    }

    int64_t value = 0;
    for (; i < n; ++i) {
        if (!IsDigit(s[i])) return 0;
        value = value * 10 + (s[i] - '0');
        if (value > int64_t{1} << 31) return 0;
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return 0;
    return static_cast<int>(value);
}

template <typename Char>
double ReadReal(std::basic_string_view<Char> s) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n && s[i] == ' ') ++i;
    // The sign is taken without a branch (docs/performance.md).
    bool negative = false;
    if (i < n) {
        negative = s[i] == '-';
        i += static_cast<size_t>(negative || s[i] == '+');
    }

    // Every digit, before and after the point, goes into one extended-precision
    // accumulator; the point only shifts the final scale. The first 19 digits
    // are summed as an integer: below 10^19 every partial sum is exact both in
    // 64 bits and in the 64-bit significand, so this gives the same bits as
    // summing digit by digit in extended precision, at a fraction of the cost.
    constexpr long long kExactDigits = 19;
    uint64_t exact = 0;
    long double v = 0.0L;
    long long digits = 0;
    long long fractionDigits = 0;
    const auto addDigit = [&](Char c) {
        const unsigned d = c - '0';
        if (digits < kExactDigits) {
            exact = exact * 10 + d;
        } else {
            if (digits == kExactDigits) v = static_cast<long double>(exact);
            v = v * 10.0L + d;
        }
        ++digits;
    };
    for (; i < n && IsDigit(s[i]); ++i) addDigit(s[i]);
    if (i < n && s[i] == '.') {
        for (++i; i < n && IsDigit(s[i]); ++i, ++fractionDigits) addDigit(s[i]);
    }
    if (digits == 0) return 0.0;
    if (digits <= kExactDigits) v = static_cast<long double>(exact);

    long long exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
        const size_t first = i;
        // Beyond a million the value is 0 or out of range anyway; stop growing.
        for (; i < n && IsDigit(s[i]); ++i) {
            if (exponent < 1000000) exponent = exponent * 10 + (s[i] - '0');
        }
        if (i == first) return 0.0;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != n) return 0.0;

    const long long power = exponent - fractionDigits;
    const long double scaled = power >= 0 ? v * Pow10(power) : v / Pow10(-power);
    const double result = static_cast<double>(scaled);
    if (!std::isfinite(result)) return 0.0;  // beyond the double range
    return std::copysign(result, negative ? -1.0 : 1.0);
}

// The common form of a coordinate, [-]ddd.ddd with at most 16 digits and the
// point, read as two words of eight bytes rather than by a loop over the
// characters, whose exits would vary from number to number (why: see
// "Branches that no predictor can learn" in docs/performance.md). Whatever
// else the field holds (an exponent, a stray character, more digits) goes to
// the character loop.
using words::BytesEqual;
using words::kEachByte;
using words::Load8;

// The first k bytes (k from 0 to 16) of two words, as the masks of each word.
struct LeadingBytes {
    std::array<uint64_t, 17> first{};
    std::array<uint64_t, 17> second{};
};
constexpr LeadingBytes MakeLeadingBytes() {
    LeadingBytes m;
    for (size_t k = 0; k <= 16; ++k) {
        m.first[k] = k >= 8 ? ~0ULL : (1ULL << (8 * k)) - 1;
        m.second[k] = k <= 8 ? 0 : k == 16 ? ~0ULL : (1ULL << (8 * (k - 8))) - 1;
    }
    return m;
}
constexpr LeadingBytes kLeading = MakeLeadingBytes();

// Every byte of w is '0' to '9', all eight tested at once (SWAR: SIMD within a
// register). Exact for any word: a byte's sum with 6 carries into the next
// byte only from 0xFA up, and such a byte fails the test by itself.
constexpr bool AllDigits(uint64_t w) {
    // A byte passes when its high half is 3 and adding 6 leaves that so.
    constexpr uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ULL;
    return ((w & kHigh) | (((w + 6 * kEachByte) & kHigh) >> 4)) == 0x33 * kEachByte;
}

// The value of eight digit bytes, the first the most significant, by SWAR:
// neighbouring digits are joined into pairs in every byte at once, then the
// four pairs into the value by two multiplications. Exact for any
// eight digits '0' to '9' (AllDigits checks them first): no step carries from
// one byte or half into the next. Less '0', each byte holds 0 to 9, and
// 10 * d + d' at most 99; the low half of the sum gathers at most
// 99 * 100 + 99, and the value in the high half is below 10^8 < 2^32.
constexpr uint64_t EightDigitsValue(uint64_t w) {
    w -= '0' * kEachByte;
    w = w * 10 + (w >> 8);  // pairs of digits in bytes 0, 2, 4, 6
    constexpr uint64_t kPairs = 0x000000FF000000FFULL;
    w = ((w & kPairs) * (100 + (1000000ULL << 32)) +
         ((w >> 16) & kPairs) * (1 + (10000ULL << 32))) >>
        32;
    return w & 0xFFFFFFFF;
}
static_assert(EightDigitsValue(0x3837363534333231ULL) == 12345678);  // "12345678"
static_assert(AllDigits(0x3837363534333231ULL) && !AllDigits(0x383736352E333231ULL));
}  // namespace

double StrToFloat0ReadAhead(std::string_view s) {
    const size_t n = s.size();
    if (n == 0) return 0.0;
    const char* const p = s.data();
    const bool negative = p[0] == '-';
    const auto sign = static_cast<size_t>(negative || p[0] == '+');
    const size_t length = n - sign;  // of the digits and the point
    if (length == 0 || length > 16) return ReadReal(s);

    // The bytes after the number read as zeros, which keeps them out of the way.
    constexpr uint64_t kZeros = '0' * kEachByte;
    uint64_t first = Load8(p + sign);
    uint64_t second = Load8(p + sign + 8);
    first = (first & kLeading.first[length]) | (kZeros & ~kLeading.first[length]);
    second = (second & kLeading.second[length]) | (kZeros & ~kLeading.second[length]);

    // The place of the first point, 16 when there is none; the bytes after it
    // move down one place to close the gap.
    const uint64_t pointInFirst = BytesEqual(first, '.');
    const uint64_t pointInSecond = BytesEqual(second, '.');
    const auto noPointInFirst = static_cast<size_t>(pointInFirst == 0);
    const size_t point =
        (static_cast<size_t>(std::countr_zero(pointInFirst)) +
         (static_cast<size_t>(std::countr_zero(pointInSecond)) & (0 - noPointInFirst))) /
        8;
    const uint64_t movedFirst = (first >> 8) | (second << 56);
    const uint64_t movedSecond = (second >> 8) | (uint64_t{'0'} << 56);
    first = (first & kLeading.first[point]) | (movedFirst & ~kLeading.first[point]);
    second = (second & kLeading.second[point]) | (movedSecond & ~kLeading.second[point]);
    if (!AllDigits(first) || !AllDigits(second)) return ReadReal(s);

    // Sixteen digits: the number's own, then zeros, so the same scaling in
    // extended precision as the character loop's has 16 - digits places more;
    // both operands are exact, so the quotient rounds alike.
    const auto hasPoint = static_cast<size_t>(point < 16);
    const size_t digits = length - hasPoint;
    if (digits == 0) return 0.0;
    const size_t fraction = (length - point - 1) & (0 - hasPoint);
    const uint64_t value = EightDigitsValue(first) * 100000000 + EightDigitsValue(second);
    const auto result = static_cast<double>(static_cast<long double>(value) /
                                            Pow10(static_cast<long long>(16 - digits + fraction)));
    return std::copysign(result, negative ? -1.0 : 1.0);
}

int StrToInt0(std::u16string_view s) {
    return ReadInt(s);
}

int StrToInt0(std::string_view s) {
    return ReadInt(s);
}

double StrToFloat0(std::u16string_view s) {
    return ReadReal(s);
}

double StrToFloat0(std::string_view s) {
    return ReadReal(s);
}

std::u16string IntStr(int n) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    return Widen(buf, r.ptr);
}

double PointDist(double x1, double y1, double x2, double y2) {
    const long double dx = static_cast<long double>(x2) - x1;
    const long double dy = static_cast<long double>(y2) - y1;
    return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}

int MakeRGB(int r, int g, int b) {
    // 32-bit wrap-around arithmetic, the arguments unmasked.
    return static_cast<int>(static_cast<uint32_t>(r) + static_cast<uint32_t>(g) * 256u +
                            static_cast<uint32_t>(b) * 65536u);
}
