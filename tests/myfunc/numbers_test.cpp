// Number readers and writers of MyFunc: tables of texts and the values they give.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "MyFunc.h"
#include "support/u8.h"

namespace {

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
