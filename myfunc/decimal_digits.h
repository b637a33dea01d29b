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
