// FloatStr: a real as 15 significant digits, correctly rounded, trailing zeros
// dropped, in fixed notation for decimal exponents -4 to 14 and as d.dddE±x
// beyond. Every coordinate of the command list goes through here, so the
// digits are written straight to their places.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "MyFunc.h"
#include "decimal_digits.h"
#include "fraction_zeros.h"

namespace {
char* CopyText(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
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

    // The minus is written always and kept only for a negative value, and the
    // point goes between two copies of fixed size: the signs of coordinates and
    // the places of their points follow no pattern that a branch could learn.
    *out = '-';
    char* p = out + static_cast<size_t>(std::signbit(x));
    const auto [digits, exponent] = RoundedDigits(std::fabs(x), 15);
    if (exponent >= 0 && exponent <= 14) {  // ddd.ddd
        char all[32] = {};
        WriteDigits(all, digits, 15);
        const auto whole = static_cast<size_t>(exponent) + 1;
        std::memcpy(p, all, 15);
        std::memcpy(p + whole + 1, all + whole, 15);  // may run past the text, not past out
        p[whole] = '.';
        return p + FractionEnd(p, whole, 16);
    }
    if (exponent < 0 && exponent >= -4) {  // 0.000ddd
        const auto prefix = static_cast<size_t>(1 - exponent);
        std::memcpy(p, "0.000", prefix);
        WriteDigits(p + prefix, digits, 15);
        return p + FractionEnd(p, 1, prefix + 15);
    }
    WriteDigits(p + 1, digits, 15);  // d.dddE±x
    p[0] = p[1];
    p[1] = '.';
    char* end = p + FractionEnd(p, 1, 16);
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
