// FloatStr: a real as 15 significant digits, correctly rounded, trailing zeros
// dropped, in fixed notation for decimal exponents -4 to 14 and as d.dddE±x
// beyond. Every coordinate of the command list goes through here, so the text
// is put together in registers and stored a word at a time: the point goes in
// by a shift of the digits (one branch only, on which of the text's two words
// it falls in) and the zeros that close the fraction are counted by a mask,
// with no loop over the characters (why: see "Branches that no predictor can
// learn" in docs/performance.md).
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "myfunc/MyFunc.h"
#include "myfunc/decimal_digits.h"
#include "words/word_scan.h"

namespace {
constexpr uint64_t kZeroDigits = '0' * words::kEachByte;  // "00000000"

char* CopyText(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

void StoreWord(char* out, uint64_t word) {
    std::memcpy(out, &word, sizeof word);
}

// How many of the fifteen digits at the end are zeros (the first digit never is).
size_t ClosingZeros(FifteenDigitText text) {
    // A byte of text ^ kZeroDigits is 0 exactly where the digit is '0', so the
    // zero bytes at the top of a word count its closing zeros; the tail is
    // first shifted past its empty top byte. When all seven of the tail's
    // digits are zeros, the head's are counted too. The word is picked by a
    // mask, not a branch (docs/performance.md).
    const uint64_t tail = (text.tail ^ kZeroDigits) << 8;
    const uint64_t tailAllZeros = -static_cast<uint64_t>(tail == 0);  // all ones or none
    const uint64_t last = ((text.head ^ kZeroDigits) & tailAllZeros) | tail;
    return static_cast<size_t>(std::countl_zero(last) / 8) + (tailAllZeros & 7);
}

// The fifteen digits with a point after the first `whole` (1 to 15), written
// at out; returns the length of the text once the zeros that close the
// fraction are dropped, and the point too when nothing is left after it.
size_t WritePointed(char* out, FifteenDigitText text, size_t whole) {
    // Every digit first, then the point and the fraction's digits over those
    // after it: the fraction is the text from its byte `whole` on.
    StoreWord(out, text.head);
    StoreWord(out + 8, text.tail);
    out[whole] = '.';
    const size_t shift = 8 * (whole % 8);
    if (whole < 8) {  // shift is 8 to 56
        StoreWord(out + whole + 1, text.head >> shift | text.tail << (64 - shift));
        StoreWord(out + whole + 9, text.tail >> shift);
    } else {
        StoreWord(out + whole + 1, text.tail >> shift);
    }
    const size_t zeros = ClosingZeros(text);
    return zeros >= 15 - whole ? whole : 16 - zeros;
}
}  // namespace

char* WriteFloatStr(char* out, double x) {
    if (!std::isfinite(x)) return CopyText(out, std::isnan(x) ? "NAN" : x < 0 ? "-INF" : "INF");
    if (x == 0) return CopyText(out, "0");
    // Whole numbers below 10^15 (the unit counts of compound lengths) are the
    // common case, and their 15-digit form is just their digits.
    if (std::fabs(x) < 1e15 && x == static_cast<double>(static_cast<long long>(x))) {
        return std::to_chars(out, out + kFloatStrMax, static_cast<long long>(x)).ptr;
    }

    // The minus is written always and kept only for a negative value.
    *out = '-';
    char* p = out + static_cast<size_t>(std::signbit(x));
    const auto [digits, exponent] = RoundedDigitsOf<15>(std::fabs(x));
    const FifteenDigitText text = FifteenDigits(digits);
    if (exponent >= 0 && exponent <= 14) {  // ddd.ddd
        return p + WritePointed(p, text, static_cast<size_t>(exponent) + 1);
    }
    if (exponent < 0 && exponent >= -4) {  // 0.000ddd
        const auto prefix = static_cast<size_t>(1 - exponent);
        std::memcpy(p, "0.000000", 8);
        StoreWord(p + prefix, text.head);
        StoreWord(p + prefix + 8, text.tail);
        return p + prefix + 15 - ClosingZeros(text);
    }
    char* end = p + WritePointed(p, text, 1);  // d.dddE±x
    *end++ = 'E';
    return std::to_chars(end, out + kFloatStrMax, exponent).ptr;
}

std::u16string FloatStr(double x) {
    char text[kFloatStrMax];
    return std::u16string(text, WriteFloatStr(text, x));
}
