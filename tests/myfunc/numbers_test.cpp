// Number readers and writers of MyFunc: tables of texts and the values they give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "myfunc/MyFunc.h"
#include "support/u8.h"

namespace {

// The reader takes most numbers straight from lines of ASCII bytes, so the byte
// readers must give what the UTF-16 ones give, bit for bit; texts with other
// characters have no byte form.
uint64_t Bits(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

void ExpectBytesAgree(std::u16string_view text) {
    if (!std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; })) return;
    const std::string bytes(text.begin(), text.end());
    EXPECT_EQ(Bits(StrToFloat0(bytes)), Bits(StrToFloat0(text)))
        << "StrToFloat0 of bytes " << bytes;
    EXPECT_EQ(StrToInt0(bytes), StrToInt0(text)) << "StrToInt0 of bytes " << bytes;
    // Read a word at a time, with digits and points after the text that must
    // not be taken for part of it.
    for (char after : {'7', '.'}) {
        const std::string padded = bytes + std::string(kNumberReadAhead, after);
        EXPECT_EQ(Bits(StrToFloat0ReadAhead(std::string_view(padded.data(), bytes.size()))),
                  Bits(StrToFloat0(text)))
            << "StrToFloat0ReadAhead of " << bytes << " followed by " << after;
    }
}

TEST(StrToInt0, Table) {
    const struct {
        const char16_t* text;
        int expected;
    } cases[] = {
        {u"", 0},
        {u" ", 0},
        {u"+", 0},
        {u"12 ", 0},
        {u"1.0", 0},
        {u"2147483648", 0},
        {u"-2147483648", INT32_MIN},
        {u" 12", 12},
        {u"$ff", 255},
        {u"0x10", 16},
        {u"0X10", 16},
        {u"x1F", 31},
        {u"X1f", 31},
        {u"0", 0},
        {u"-0", 0},
        {u"2147483647", 2147483647},
        {u"$FFFFFFFF", -1},
        {u"$100000000", 0},
        {u"$000000001", 1},
        {u"-$10", -16},
        {u"+7", 7},
        {u"abc", 0},
        {u"$", 0},
        {u"0x", 0},
        {u"$fg", 0},
        {u"12a", 0},
        {u"99999999999999999999", 0},
        {u"007", 7},
        {u"１２", 0},  // full-width digits are not digits here
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrToInt0(c.text), c.expected) << "text: " << U8(c.text);
        ExpectBytesAgree(c.text);
    }
}

TEST(IntStr, Table) {
    EXPECT_EQ(IntStr(0), u"0");
    EXPECT_EQ(IntStr(-15), u"-15");
    EXPECT_EQ(IntStr(INT32_MIN), u"-2147483648");
    EXPECT_EQ(IntStr(INT32_MAX), u"2147483647");
}

TEST(StrToFloat0, Table) {
    const struct {
        const char16_t* text;
        double expected;
    } cases[] = {
        {u"", 0},
        {u"1,5", 0},
        {u"1e", 0},
        {u"1.2.3", 0},
        {u"12 ", 0},
        {u"1.5E5", 150000},
        {u".5", 0.5},
        {u"5.", 5},
        {u".", 0},
        {u"  -2.5", -2.5},
        {u"+3", 3},
        {u"1e+06", 1e6},
        {u"-3.2783543701953e-005", -3.2783543701953e-005},
        {u"0.1", 0.1},
        {u"1e999", 0},
        {u"1e-999", 0},
        {u"inf", 0},
        {u"nan", 0},
        {u"0x1p3", 0},
        {u"-", 0},
        {u"e5", 0},
        {u"1E-", 0},
        {u"1.7976931348623157e308", 1.7976931348623157e308},
        {u"1.8e308", 0},
        {u"4.9406564584124654e-324", 4.9406564584124654e-324},
        {u"123456789.123456789", 123456789.123456789},
        {u"1.21", 1.21},
        {u"0e99999999999", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrToFloat0(c.text), c.expected) << "text: " << U8(c.text);
        ExpectBytesAgree(c.text);
    }
}

// A byte of 0x80 or more is a negative char on most platforms: it must not
// pass for a digit, sign or point.
TEST(StrToFloat0, BytesAboveAsciiAreNoPartOfANumber) {
    for (const char* text : {"1\x80", "\xB1",
                             "\xFF"
                             "5",
                             "-\xAE"
                             "5",
                             "5\xE5"
                             "1"}) {
        EXPECT_EQ(StrToFloat0(std::string_view(text)), 0.0) << text;
        EXPECT_EQ(StrToInt0(std::string_view(text)), 0) << text;
    }
}

TEST(StrToFloat0, HundredsOfDigitsDoNotOverflow) {
    const std::u16string digits400(400, u'9');
    EXPECT_EQ(StrToFloat0(digits400), 0.0);  // beyond the double range reads as 0
    const std::u16string tiny = u"0." + std::u16string(400, u'0') + u"1";
    EXPECT_EQ(StrToFloat0(tiny), 0.0);
    const std::u16string fits = u"1" + std::u16string(300, u'0');
    EXPECT_EQ(StrToFloat0(fits), 1e300);
    EXPECT_EQ(StrToFloat0(u"1" + std::u16string(20000, u'0') + u"e-20000"), 0.0);
}

TEST(StrToFloat0, DecimalsRoundToTheNearestDouble) {
    // A few values whose correct rounding needs the extended accumulator.
    for (const char16_t* t :
         {u"0.3", u"2.675", u"1.005", u"30.303030303030305", u"304.8", u"0.03937007874015748",
          u"9007199254740993",
          // Around the 19 digits that a 64-bit integer holds.
          u"9999999999999999999", u"18446744073709551615", u"99999999999999999999"}) {
        const std::u16string s(t);
        const double expected = std::strtod(std::string(s.begin(), s.end()).c_str(), nullptr);
        EXPECT_EQ(StrToFloat0(s), expected) << std::string(s.begin(), s.end());
        ExpectBytesAgree(s);
    }
}

// The integer shortcut for the first 19 digits must give the bits of summing
// every digit in extended precision, on both sides of 19 digits.
TEST(StrToFloat0, MatchesDigitByDigitExtendedSum) {
    std::mt19937_64 rng(7);
    for (int round = 0; round < 20000; ++round) {
        const size_t count = 1 + rng() % 25;
        const size_t point = rng() % (count + 1);
        std::u16string text;
        long double sum = 0.0L;
        for (size_t k = 0; k < count; ++k) {
            if (k == point && k > 0) text += u'.';
            const unsigned d = static_cast<unsigned>(rng() % 10);
            text += static_cast<char16_t>(u'0' + d);
            sum = sum * 10.0L + d;
        }
        const long long fraction = point > 0 ? static_cast<long long>(count - point) : 0;
        long double scale = 1.0L;
        for (long long k = 0; k < fraction; ++k) scale *= 10.0L;
        EXPECT_EQ(StrToFloat0(text), static_cast<double>(sum / scale)) << U8(text);
        ExpectBytesAgree(text);
    }
}

// Texts of every shape around the word-at-a-time reading: up to 20
// characters of digits, points, signs, exponents and strays.
TEST(StrToFloat0, ReadAheadAgreesOnTextsOfEveryShape) {
    std::mt19937_64 rng(11);
    constexpr std::string_view kAlphabet = "0123456789012345678901234567890123456789..-+eE x";
    for (int round = 0; round < 200000; ++round) {
        const size_t length = rng() % 21;
        std::u16string text;
        for (size_t k = 0; k < length; ++k)
            text += static_cast<char16_t>(kAlphabet[rng() % kAlphabet.size()]);
        ExpectBytesAgree(text);
        if (HasFailure()) return;
    }
}

TEST(StrToFloat0, ReadAheadLoadsNoMoreThanItsAllowanceSays) {
    // Each number starts a heap block of exactly words::kNumberReadNeeds
    // bytes: a load past the block's end is an error that AddressSanitizer
    // reports (the sanitized build runs this too).
    for (std::string_view text :
         {"7", "-1.5", "12345678.12345678", "-1234567.12345678", "+9999999999999999"}) {
        const auto block = std::make_unique<char[]>(words::kNumberReadNeeds);
        std::memset(block.get(), '9', words::kNumberReadNeeds);
        std::memcpy(block.get(), text.data(), text.size());
        EXPECT_EQ(Bits(StrToFloat0ReadAhead(std::string_view(block.get(), text.size()))),
                  Bits(StrToFloat0(text)))
            << text;
    }
}

TEST(FloatStr, Table) {
    const struct {
        double value;
        const char16_t* expected;
    } cases[] = {
        {0, u"0"},
        {-0.0, u"0"},
        {2.5, u"2.5"},
        {1.0 / 3, u"0.333333333333333"},
        {1e15, u"1E15"},
        {0.00001, u"1E-5"},
        {0.0001, u"0.0001"},
        {123456789012345, u"123456789012345"},
        {-1.5, u"-1.5"},
        {100, u"100"},
        {999999999999999.9, u"1E15"},
        {1.5e300, u"1.5E300"},
        {-2.5e-7, u"-2.5E-7"},
        {0.1 + 0.2, u"0.3"},
        {12345.678, u"12345.678"},
        {-42, u"-42"},
        {-999999999999999, u"-999999999999999"},
        {-1e15, u"-1E15"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatStr(c.value), c.expected) << c.value;
    }
}

// 15 significant digits, correctly rounded, trailing zeros dropped: what C's
// "%.15G" writes, with the exponent in the short form ("E20", "E-5").
TEST(FloatStr, MatchesFifteenDigitGeneralFormat) {
    const auto reference = [](double x) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15G", x);
        std::string text = buf;
        const size_t e = text.find('E');
        if (e != std::string::npos) {
            const int exponent = std::atoi(text.c_str() + e + 1);
            text = text.substr(0, e + 1) + std::to_string(exponent);
        }
        return text;
    };
    std::mt19937_64 rng(11);
    for (int round = 0; round < 100000; ++round) {
        // Random bits over every magnitude, subnormals, near-ties, and decimals
        // of 15 digits or fewer as the host writes them.
        double x;
        if (round % 10 == 1) {  // subnormal: fewer bits than 15 digits need
            x = std::ldexp(static_cast<double>(rng() % (uint64_t{1} << 52)), -1074);
        } else if (round % 10 == 3) {  // a 16th digit of 5: next to a tie at 15 digits
            x = static_cast<double>((rng() % 100000000000000 + 100000000000000) * 10 + 5) /
                std::pow(10.0, static_cast<double>(rng() % 30));
        } else if (round % 2 == 0) {
            const uint64_t bits = rng();
            std::memcpy(&x, &bits, sizeof x);
            if (!std::isfinite(x)) continue;
        } else {
            x = static_cast<double>(rng() % 1000000000000000) /
                std::pow(10.0, static_cast<double>(rng() % 30));
        }
        EXPECT_EQ(U8(FloatStr(x)), reference(x)) << std::hexfloat << x;
    }
}

TEST(FloatStr, NonFiniteDoesNotCrash) {
    EXPECT_FALSE(FloatStr(std::numeric_limits<double>::quiet_NaN()).empty());
    EXPECT_FALSE(FloatStr(std::numeric_limits<double>::infinity()).empty());
    EXPECT_FALSE(FixedStr(15, 2, 0, -std::numeric_limits<double>::infinity()).empty());
}

TEST(PointDistAndMakeRGB, Table) {
    EXPECT_EQ(PointDist(0, 0, 3, 4), 5.0);
    EXPECT_EQ(PointDist(1, 1, 1, 1), 0.0);
    EXPECT_EQ(PointDist(-1e200, 0, 1e200, 0), 2e200);  // no overflow in the square
    EXPECT_EQ(MakeRGB(255, 0, 0), 255);
    EXPECT_EQ(MakeRGB(0, 0, 255), 16711680);
    EXPECT_EQ(MakeRGB(192, 220, 192), 192 + 220 * 256 + 192 * 65536);
    EXPECT_EQ(MakeRGB(0, 0, 256), 16777216);  // not masked
}

TEST(FixedStr, Table) {
    const struct {
        int precision, decimals, keep;
        double value;
        const char16_t* expected;
    } cases[] = {
        {15, 2, 0, 0.125, u"0.13"},
        {15, 0, 1, 0.5, u"1"},
        {15, 3, 0, 0.0004, u"0"},
        {15, 3, 0, 0.0005, u"0.001"},
        {15, 2, 1, 0.999, u"1.00"},
        {15, 2, 1, 0, u"0.00"},
        {15, 2, 0, 0, u"0"},
        {15, 9, 1, 123456789.123456789, u"123456789.123457000"},
        {15, 9, 0, 123456789.123456789, u"123456789.123457"},
        {15, 0, 0, 999999999999999.9, u"1E15"},
        {15, 0, 0, 999999999999999.0, u"999999999999999"},
        {15, 2, 1, -1.5, u"-1.50"},
        {15, 2, 0, -0.001, u"0"},
        {15, 4, 1, 0.00012, u"0.0001"},
        {15, 1, 1, 1.25, u"1.3"},
        {15, 0, 0, 1e20, u"1E20"},
        {15, 3, 1, 12, u"12.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FixedStr(c.precision, c.decimals, c.keep, c.value), c.expected) << c.value;
    }
}

TEST(TrimZeros, Table) {
    EXPECT_EQ(TrimZeros(u"1.500"), u"1.5");
    EXPECT_EQ(TrimZeros(u"2.000"), u"2");
    EXPECT_EQ(TrimZeros(u"0.00"), u"0");
    EXPECT_EQ(TrimZeros(u"100"), u"100");
    EXPECT_EQ(TrimZeros(u"1.50E15"), u"1.5E15");
    EXPECT_EQ(TrimZeros(u"1.00E15"), u"1E15");
    EXPECT_EQ(TrimZeros(u""), u"");
}

}  // namespace

namespace {
// The x87 unit must run at 64-bit precision on every build (MinGW's CRT and
// glibc both start it so); a 53-bit setting would silently change results.
TEST(ExtendedPrecision, X87RunsWithA64BitSignificand) {
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-63L;
    EXPECT_NE(one + tiny, one);
}
}  // namespace
