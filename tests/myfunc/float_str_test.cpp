// FloatStr's text put together a word at a time: every place of the point,
// every count of closing zeros, both signs, against C's "%.15G".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "myfunc/MyFunc.h"

namespace {

// "%.15G" with the exponent in FloatStr's short form ("E20", "E-5").
std::string Reference(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", x);
    std::string text = buf;
    const size_t e = text.find('E');
    if (e != std::string::npos) {
        text = text.substr(0, e + 1) + std::to_string(std::atoi(text.c_str() + e + 1));
    }
    return text;
}

std::string Written(double x) {
    char buf[kFloatStrMax];
    return std::string(buf, WriteFloatStr(buf, x));
}

TEST(WriteFloatStr, EveryPlaceOfThePointAndEveryCountOfClosingZeros) {
    std::mt19937_64 rng(17);
    // Decimal exponents -7 to 17 take in the fixed forms ddd.ddd and 0.000ddd
    // and the exponent form on both sides of them.
    for (int exponent = -7; exponent <= 17; ++exponent) {
        for (int zeros = 0; zeros <= 14; ++zeros) {
            for (int round = 0; round < 20; ++round) {
                // Fifteen digits, the first not 0, the last `zeros` of them 0;
                // a 1 before the zeros now and then, so that all else is zero.
                uint64_t digits = rng() % 900000000000000 + 100000000000000;
                uint64_t unit = 1;
                for (int k = 0; k < zeros; ++k) unit *= 10;
                digits -= digits % unit;
                if (round % 4 == 0) digits = 100000000000000 + unit * (zeros < 14 ? 1 : 0);
                const double magnitude =
                    static_cast<double>(digits) * std::pow(10.0, exponent - 14);
                for (double x : {magnitude, -magnitude}) {
                    ASSERT_EQ(Written(x), Reference(x))
                        << std::hexfloat << x << " exponent " << exponent << " zeros " << zeros;
                }
            }
        }
    }
}

TEST(WriteFloatStr, StaysWithinItsRoom) {
    // The text is stored a word at a time, past its own end but never past
    // words::kFloatStrWriteNeeds bytes, and the widest store (a sign and a
    // point after the seventh digit) reaches just that far.
    const double values[] = {-1234567.12345678,
                             -1.0 / 3,
                             -123456789012345.6,
                             -1.2345678901234e-5,
                             -1e-300,
                             -1.7e308,
                             0.1,
                             -0.000123456789012345,
                             5e-324,
                             -99999.999,
                             -8.5e-5};
    size_t widest = 0;
    for (double x : values) {
        char buf[kFloatStrMax + 16];
        std::memset(buf, '#', sizeof buf);
        char* end = WriteFloatStr(buf, x);
        EXPECT_EQ(std::string(buf, end), Reference(x));
        const std::string_view stored(buf, sizeof buf);
        widest = std::max(widest, stored.find_last_not_of('#') + 1);
        EXPECT_LE(stored.find_last_not_of('#') + 1, words::kFloatStrWriteNeeds) << x;
    }
    EXPECT_EQ(widest, words::kFloatStrWriteNeeds);
}

}  // namespace
