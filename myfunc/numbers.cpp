// MyFunc number routines: integer and real readers that give 0 for anything that
// is not a number, and the shortest general-format writer.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "MyFunc.h"

namespace {
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

std::u16string Widen(const char* first, const char* last) {
    return std::u16string(first, last);
}

// 10^k at extended precision: exact up to 10^27 (5^27 fits in 64 bits), by
// repeated squaring beyond, so that both builds compute the same bits.
long double Pow10(long long k) {
    // clang-format off
    static constexpr long double kExact[] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
        1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
        1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
    // clang-format on
    if (k <= 27) return kExact[k];
    long double result = 1.0L;
    long double base = 10.0L;
    while (k > 0) {
        if (k & 1) result *= base;
        base *= base;
        k >>= 1;
    }
    return result;
}
}  // namespace

int StrToInt0(std::u16string_view s) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n && s[i] == u' ') ++i;
    bool negative = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
    if (i == n) return 0;

    bool hex = false;
    if (s[i] == u'$' || s[i] == u'x' || s[i] == u'X') {
        hex = true;
        ++i;
    } else if (s[i] == u'0' && i + 1 < n && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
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
        value = value * 10 + (s[i] - u'0');
        if (value > int64_t{1} << 31) return 0;
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return 0;
    return static_cast<int>(value);
}

double StrToFloat0(std::u16string_view s) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n && s[i] == u' ') ++i;
    bool negative = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';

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
    const auto addDigit = [&](char16_t c) {
        const unsigned d = c - u'0';
        if (digits < kExactDigits) {
            exact = exact * 10 + d;
        } else {
            if (digits == kExactDigits) v = static_cast<long double>(exact);
            v = v * 10.0L + d;
        }
        ++digits;
    };
    for (; i < n && IsDigit(s[i]); ++i) addDigit(s[i]);
    if (i < n && s[i] == u'.') {
        for (++i; i < n && IsDigit(s[i]); ++i, ++fractionDigits) addDigit(s[i]);
    }
    if (digits == 0) return 0.0;
    if (digits <= kExactDigits) v = static_cast<long double>(exact);

    long long exponent = 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) negativeExponent = s[i++] == u'-';
        const size_t first = i;
        // Beyond a million the value is 0 or out of range anyway; stop growing.
        for (; i < n && IsDigit(s[i]); ++i) {
            if (exponent < 1000000) exponent = exponent * 10 + (s[i] - u'0');
        }
        if (i == first) return 0.0;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != n) return 0.0;

    const long long power = exponent - fractionDigits;
    const long double scaled = power >= 0 ? v * Pow10(power) : v / Pow10(-power);
    const double result = static_cast<double>(scaled);
    if (!std::isfinite(result)) return 0.0;  // beyond the double range
    return negative ? -result : result;
}

void AppendIntStr(std::string& out, int n) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, r.ptr);
}

std::u16string IntStr(int n) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    return Widen(buf, r.ptr);
}

namespace {
// The significant digits of |x| rounded to 15, trailing zeros dropped, and the
// decimal exponent of the first. The shortest digits that read back as x are
// the common answer: when there are 15 or fewer, they are also x rounded to 15
// digits, since two 15-digit decimals lie further apart than the interval of
// reals that round to a normal x. Longer ones, and subnormal values (whose
// interval is wider), are rounded to 15 explicitly.
struct Significand {
    char digits[24];
    size_t count = 0;
    int exponent = 0;
};

Significand SignificantDigits(double magnitude) {
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
    size_t e = text.find('e');
    // d.ddde±XX holds e - 1 digits; a single digit has no point.
    if ((e > 1 ? e - 1 : 1) > 15 || magnitude < std::numeric_limits<double>::min()) {
        r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
        text = std::string_view(buf, static_cast<size_t>(r.ptr - buf));
        e = text.find('e');
    }
    Significand s;
    s.digits[s.count++] = text[0];
    for (size_t k = 2; k < e; ++k) s.digits[s.count++] = text[k];
    while (s.count > 1 && s.digits[s.count - 1] == '0') --s.count;
    const char* exponentText = text.data() + e + 1;
    if (*exponentText == '+') ++exponentText;  // from_chars takes "-" but not "+"
    std::from_chars(exponentText, r.ptr, s.exponent);
    return s;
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
    if (std::fabs(x) < 1e15 && x == std::trunc(x)) {
        char whole[20];
        const auto end = std::to_chars(whole, whole + sizeof whole, static_cast<long long>(x)).ptr;
        out.append(whole, end);
        return;
    }

    const Significand s = SignificantDigits(std::fabs(x));
    const std::string_view digits(s.digits, s.count);
    if (x < 0) out += '-';
    if (s.exponent >= -4 && s.exponent <= 14) {
        if (s.exponent >= 0) {
            const size_t whole = static_cast<size_t>(s.exponent) + 1;
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out += digits.substr(0, whole);
                out += '.';
                out += digits.substr(whole);
            }
        } else {
            out += "0.";
            out.append(static_cast<size_t>(-s.exponent - 1), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'E';
        AppendIntStr(out, s.exponent);
    }
}

std::u16string FloatStr(double x) {
    std::string text;
    AppendFloatStr(text, x);
    return std::u16string(text.begin(), text.end());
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
