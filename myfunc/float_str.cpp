// FloatStr: a real as 15 significant digits, correctly rounded, trailing zeros
// dropped, in fixed notation for decimal exponents -4 to 14 and as d.dddE±x
// beyond. Every coordinate of the command list goes through here, so the text
// is put together in registers and stored a word at a time, without a branch
// on where the point falls or on how many zeros close the fraction: across
// the coordinates of a drawing neither follows a pattern a branch could learn.
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "MyFunc.h"
#include "decimal_digits.h"

namespace {
constexpr uint64_t kZeroDigits = 0x3030303030303030;  // "00000000"
constexpr uint64_t kPoints = 0x2E2E2E2E2E2E2E2E;      // "........"

// The bytes [0, n) of a 16-byte text, as a mask over its two words.
struct TextMask {
    uint64_t head = 0;
    uint64_t tail = 0;
};
constexpr std::array<TextMask, 17> kLeadingBytes = [] {
    std::array<TextMask, 17> masks{};
    for (int n = 0; n <= 16; ++n) {
        for (int k = 0; k < n; ++k) {
            (k < 8 ? masks[n].head : masks[n].tail) |= uint64_t{0xFF} << (8 * (k % 8));
        }
    }
    return masks;
}();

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
    // first shifted past its empty top byte. The word is chosen rather than
    // branched to: whether seven zeros close a coordinate is a coin toss.
    const uint64_t tail = (text.tail ^ kZeroDigits) << 8;
    const bool tailAllZeros = tail == 0;
    const uint64_t last = tailAllZeros ? text.head ^ kZeroDigits : tail;
    return static_cast<size_t>(std::countl_zero(last) / 8) + (tailAllZeros ? 7 : 0);
}

// One word of the pointed text: the digit's own byte before the point, the
// point, and after it the digit one place before.
uint64_t PointedWord(uint64_t digits, uint64_t movedDigits, uint64_t before, uint64_t through) {
    return (digits & before) | (kPoints & through & ~before) | (movedDigits & ~through);
}

// The fifteen digits with a point after the first `whole` (1 to 15), written as
// 16 bytes at out; returns the length of the text once the zeros that close
// the fraction are dropped, and the point too when nothing is left after it.
size_t WritePointed(char* out, FifteenDigitText text, size_t whole) {
    const TextMask before = kLeadingBytes[whole];
    const TextMask through = kLeadingBytes[whole + 1];
    const uint64_t movedHead = text.head << 8;
    const uint64_t movedTail = text.tail << 8 | text.head >> 56;
    StoreWord(out, PointedWord(text.head, movedHead, before.head, through.head));
    StoreWord(out + 8, PointedWord(text.tail, movedTail, before.tail, through.tail));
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
    const auto [digits, exponent] = RoundedDigits(std::fabs(x), 15);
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

void AppendFloatStr(std::string& out, double x) {
    char buf[kFloatStrMax];
    out.append(buf, WriteFloatStr(buf, x));
}

std::u16string FloatStr(double x) {
    std::string text;
    AppendFloatStr(text, x);
    return std::u16string(text.begin(), text.end());
}
