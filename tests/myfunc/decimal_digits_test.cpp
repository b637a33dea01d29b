// RoundedDigits against std::to_chars: the scaling shortcut must give the same
// digits everywhere, next to ties most of all.
#include "myfunc/decimal_digits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Expected(double magnitude, int count) {
    char buf[48];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, count - 1);
    return std::string(buf, r.ptr);
}

// The same form from RoundedDigits: d.ddd...e±XX.
std::string Got(double magnitude, int count) {
    const DecimalDigits d = RoundedDigits(magnitude, count);
    char digits[24];
    std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(d.digits));
    char text[48];
    std::snprintf(text, sizeof text, "%c%s%se%+03d", digits[0], count > 1 ? "." : "", digits + 1,
                  d.exponent);
    return text;
}

TEST(RoundedDigits, SameAsTheExactConverter) {
    std::mt19937_64 rng(5);
    for (int round = 0; round < 200000; ++round) {
        const int count = round % 2 == 0 ? 15 : 18;
        double x;
        switch (round % 8) {
            case 0:
            case 1: {  // any bits
                const uint64_t bits = rng() & ~(uint64_t{1} << 63);
                std::memcpy(&x, &bits, sizeof x);
                break;
            }
            case 2:
            case 3: {  // a digit 5 just past the kept ones: next to a tie
                const uint64_t head = rng() % 900000000000000 + 100000000000000;
                x = static_cast<double>(head * 10 + 5) /
                    std::pow(10.0, static_cast<double>(rng() % 30));
                if (count == 18) x = static_cast<double>(head) * 1000 + 500.0;
                break;
            }
            case 4:  // subnormal
                x = std::ldexp(static_cast<double>(rng() % (uint64_t{1} << 52) + 1), -1074);
                break;
            default:  // decimals as drawings hold them
                x = static_cast<double>(rng() % 1000000000000000) /
                    std::pow(10.0, static_cast<double>(rng() % 20));
                break;
        }
        if (!std::isfinite(x) || x <= 0) continue;
        ASSERT_EQ(Got(x, count), Expected(x, count)) << std::hexfloat << x << " count " << count;
    }
}

TEST(RoundedDigits, AroundEveryPowerOfTen) {
    // Where the first guess of the decimal exponent is one short, and where
    // rounding carries into the next decade.
    for (int k = -20; k <= 22; ++k) {
        const double p = std::pow(10.0, k);
        for (double x : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), p * (1 - 1e-16),
                         p * (1 - 6e-16), p * (1 - 4e-19)}) {
            for (int count : {1, 2, 15, 17, 18}) {
                EXPECT_EQ(Got(x, count), Expected(x, count)) << std::hexfloat << x << " " << count;
            }
        }
    }
}

// Magnitudes whose exact value lies exactly halfway between two roundings:
// whole numbers and a half at 15 digits, and at 18 digits the odd eighths
// just below 2^53, whose expansions end in a 5 at the 19th digit.
TEST(RoundedDigits, ExactTiesRoundAsTheExactConverter) {
    std::mt19937_64 rng(13);
    for (int round = 0; round < 2000; ++round) {
        const double fifteen = static_cast<double>(rng() % 900000000000000 + 100000000000000) + 0.5;
        EXPECT_EQ(Got(fifteen, 15), Expected(fifteen, 15)) << std::hexfloat << fifteen;
        const uint64_t odd = (uint64_t{8000000000000000} + rng() % 1000000000000000) | 1;
        const double eighteen = static_cast<double>(odd) / 8;
        EXPECT_EQ(Got(eighteen, 18), Expected(eighteen, 18)) << std::hexfloat << eighteen;
    }
}

// Magnitudes whose product with the power of ten lands, rounded to the 64-bit
// significand, exactly on a half although the exact product lies off it:
// taking that half for a tie and rounding it to even gives the wrong last
// digit, so the shortcut must leave these to std::to_chars. The powers are
// 10^8, 10^11 and 10^14 as doubles, 10^26 and 10^27 as long doubles.
TEST(RoundedDigits, ProductRoundedOntoAHalfIsNoTie) {
    const struct {
        double magnitude;
        int count;
    } kCases[] = {
        {0.867760745, 8},  // the double is 0.86776074500000000000455
        {1610.727224321525, 15}, {6.984752989600545e-12, 15},
        {7066.750895491472, 18}, {4.833221356827842e-10, 18},
    };
    for (const auto& c : kCases) {
        const std::string expected = Expected(c.magnitude, c.count);
        // The case is what it claims to be: the product is a half, and its
        // even neighbour is not the exact digits.
        const size_t e = expected.find('e');
        const int power = c.count - 1 - std::stoi(expected.substr(e + 1));
        const long double product = c.magnitude * Pow10(power);
        ASSERT_EQ(product - std::floor(product), 0.5L) << c.magnitude;
        std::string digits = expected.substr(0, e);
        std::erase(digits, '.');
        ASSERT_NE(static_cast<uint64_t>(std::nearbyint(product)), std::stoull(digits))
            << c.magnitude;

        EXPECT_EQ(Got(c.magnitude, c.count), expected) << std::hexfloat << c.magnitude;
    }
}

TEST(RoundedDigits, CarriesIntoTheNextDecade) {
    EXPECT_EQ(Got(999999999999999.9, 15), "1.00000000000000e+15");
    EXPECT_EQ(Got(0.99999999999999999, 15), "1.00000000000000e+00");
    EXPECT_EQ(Got(9.5, 1), "1e+01");
    EXPECT_EQ(Got(8.5, 1), "8e+00");  // an exact tie goes to even
}

TEST(WriteDigits, EveryCountWithItsLeadingZeros) {
    std::mt19937_64 rng(9);
    for (int count = 1; count <= 19; ++count) {
        for (int round = 0; round < 200; ++round) {
            uint64_t v = rng();
            for (int k = 0; k < count; ++k) {
                if (rng() % 4 == 0) v -= v % 10;  // zeros in places
            }
            uint64_t modulus = 1;
            for (int k = 0; k < count; ++k) modulus *= 10;
            char expected[24];
            std::snprintf(expected, sizeof expected, "%0*llu", count,
                          static_cast<unsigned long long>(v % modulus));
            char got[24] = {};
            WriteDigits(got, v % modulus, count);
            ASSERT_STREQ(got, expected) << count;
        }
    }
}

// The word's bytes in memory order, as the writers store them.
std::string WordText(uint64_t word, size_t length) {
    char bytes[8];
    std::memcpy(bytes, &word, sizeof bytes);
    return std::string(bytes, length);
}

TEST(EightDigits, EveryGroupOfFourAndRandomValues) {
    // Each group of four digits is worked in a lane of its own, so k * 10001
    // puts every group value 0-9999 through both lanes.
    std::vector<uint32_t> values;
    for (uint32_t k = 0; k < 10000; ++k) values.push_back(k * 10001);
    std::mt19937 rng(3);
    for (int round = 0; round < 100000; ++round) values.push_back(rng() % 100000000);
    values.push_back(99999999);
    for (uint32_t v : values) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "%08u", v);
        ASSERT_EQ(WordText(EightDigits(v), 8), expected) << v;
    }
}

TEST(FifteenDigits, HeadAndTailHoldTheDigitsInOrder) {
    std::mt19937_64 rng(4);
    for (int round = 0; round < 100000; ++round) {
        uint64_t v = rng() % 900000000000000 + 100000000000000;
        if (round % 3 == 0) v -= v % 10000000;                   // a tail of zeros
        if (round % 5 == 0) v = 100000000000000 + v % 10000000;  // zeros in the head
        char expected[24];
        std::snprintf(expected, sizeof expected, "%llu", static_cast<unsigned long long>(v));
        const FifteenDigitText text = FifteenDigits(v);
        ASSERT_EQ(WordText(text.head, 8) + WordText(text.tail, 7), expected) << v;
        ASSERT_EQ(text.tail >> 56, 0u) << v;
    }
}

}  // namespace
