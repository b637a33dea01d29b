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

// Moves the first `whole` digits one place to the left and puts the point
// after them. A plain loop of single characters: the digits were just written
// in pairs, and reading them back in wider blocks would wait for those writes
// to land.
void MakeRoomForPoint(char* digits, int whole) {
    for (int k = 0; k < whole; ++k) digits[k - 1] = digits[k];
    digits[whole - 1] = '.';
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
    const auto [digits, exponent] = RoundedDigits(std::fabs(x), 15);
    if (exponent >= 0 && exponent <= 14) {  // ddd.ddd
        WriteDigits(p + 1, digits, 15);
        MakeRoomForPoint(p + 1, exponent + 1);
        return p + FractionEnd(p, static_cast<size_t>(exponent) + 1, 16);
    }
    if (exponent < 0 && exponent >= -4) {  // 0.000ddd
        const auto prefix = static_cast<size_t>(1 - exponent);
        std::memcpy(p, "0.000", prefix);
        WriteDigits(p + prefix, digits, 15);
        return p + FractionEnd(p, 1, prefix + 15);
    }
    WriteDigits(p + 1, digits, 15);  // d.dddE±x
    MakeRoomForPoint(p + 1, 1);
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
