// The leading decimal digits of a double, correctly rounded: the common step of
// the real writers (FloatStr keeps 15, FixedStr expands to 18 and rounds again).
#pragma once

#include <cstdint>

struct DecimalDigits {
    uint64_t digits = 0;  // exactly `count` digits: 10^(count-1) <= digits < 10^count
    int exponent = 0;     // the decimal exponent of the first digit
};

// A positive finite magnitude rounded to `count` (1 to 18) significant digits,
// to nearest with ties to even, as the exact decimal expansion would round.
DecimalDigits RoundedDigits(double magnitude, int count);

// The last `count` decimal digits of v written to out[0..count), leading zeros
// included.
void WriteDigits(char* out, uint64_t v, int count);

// v (below 10^8) as its eight ASCII digits, leading zeros included, in one
// little-endian word: the first digit in the lowest byte. Each step splits
// every group of digits in the word at once (8 into 4 + 4, then 2 + 2, then
// 1 + 1) by a multiplication within its lane, so the digits come from a short
// chain of arithmetic and never pass through memory: a wider load of digits
// stored a pair at a time would have to wait for the stores to retire.
inline uint64_t EightDigits(uint32_t v) {
    // Two groups of four digits in 32-bit lanes, the first group in the low one.
    uint64_t x = v / 10000 | uint64_t{v % 10000} << 32;
    // Below 10^4, x * 10486 >> 20 is x / 100, and the products stay in their
    // lanes; the bits that the shift brings down from the lane above are masked off.
    uint64_t high = (x * 10486 >> 20) & 0x0000007F0000007F;
    x = high | (x - high * 100) << 16;
    // Below 100, x * 103 >> 10 is x / 10, within 16-bit lanes the same way.
    high = (x * 103 >> 10) & 0x000F000F000F000F;
    x = high | (x - high * 10) << 8;
    return x | 0x3030303030303030;
}

// The text of a number of exactly fifteen digits in two little-endian words:
// digits 1-8 in `head`, digits 9-15 in the low seven bytes of `tail`, whose top
// byte is 0.
struct FifteenDigitText {
    uint64_t head = 0;
    uint64_t tail = 0;
};
inline FifteenDigitText FifteenDigits(uint64_t v) {
    // The second group of seven digits is written as eight with a leading zero,
    // which the shift drops.
    return {EightDigits(static_cast<uint32_t>(v / 10000000)),
            EightDigits(static_cast<uint32_t>(v % 10000000)) >> 8};
}
