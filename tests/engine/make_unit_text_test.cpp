// MakeUnitText: every style family, the rounding step, the sign, overflow and bad options.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ValueEngine.h"
#include "support/style_named.h"
#include "support/u8.h"

namespace {

using engine::MakeUnitText;
using engine::UnitOptions;

struct FormatCase {
    double mm;
    std::u16string_view style;  // the unit list text of the style
    int decimals, rounding, keepZeros;
    const char16_t* expected;  // empty: cannot be written
};

template <size_t N>
void ExpectWrites(const FormatCase (&cases)[N]) {
    for (const FormatCase& c : cases) {
        const UnitOptions options{StyleNamed(c.style), c.decimals, c.rounding, c.keepZeros};
        EXPECT_EQ(MakeUnitText(c.mm, options), c.expected)
            << c.mm << " mm, style " << U8(c.style) << ", " << c.decimals << " decimals, rounding "
            << c.rounding << ", zeros " << c.keepZeros << ": got ‹"
            << U8(MakeUnitText(c.mm, options)) << "›";
    }
}

// Half up is decided on the digits the value reads as, not on the double that
// holds it: on the 910 mm module every odd multiple of 455 is a tie at two
// decimals in metres, and half of them are held just below it. A value whose
// digits lie below the half stays below.
TEST(MakeUnitText, HalfUpFollowsTheDigits) {
    const FormatCase cases[] = {
        {455, u"m", 2, 2, 0, u"0.46m"},
        {1365, u"m", 2, 2, 0, u"1.37m"},  // held as 1.36499...
        {2275, u"m", 2, 2, 0, u"2.28m"},
        {3185, u"m", 2, 2, 0, u"3.19m"},
        {4095, u"m", 2, 2, 0, u"4.1m"},
        {5005, u"m", 2, 2, 0, u"5.01m"},
        {8645, u"m", 2, 2, 0, u"8.65m"},
        {15, u"m", 2, 2, 0, u"0.02m"},
        {1364.99999999, u"m", 2, 2, 0, u"1.36m"},  // below the half in its digits too
        {1365, u"m", 2, 0, 0, u"1.36m"},           // truncation keeps its rule
        {15, u"cm", 0, 2, 0, u"2cm"},
        {14.999999, u"cm", 0, 2, 0, u"1cm"},
        {1.15 * 10000 / 33, u"尺", 1, 2, 0, u"1.2尺"},  // 1.15 尺
        {1.25 * 10000 / 33, u"尺", 1, 2, 0, u"1.3尺"},
        {12.7, u"′-″1/1", 0, 0, 0, u"0\u2032-1\u2033"},           // half an inch
        {0.79375, u"′-″1/16", 0, 0, 0, u"0\u2032-0 1/16\u2033"},  // half a sixteenth
        {12.69999, u"′-″1/1", 0, 0, 0, u""},                      // rounds to nothing
    };
    ExpectWrites(cases);
}

// Single-unit styles: the rounding modes at their edges, the sign, trailing zeros, the 15-digit
// limit.
TEST(MakeUnitText, MetricImperialAndNauticalSingleUnits) {
    const FormatCase cases[] = {
        {1234.5, u"m", 2, 2, 0, u"1.23m"},
        {1200, u"m", 2, 2, 1, u"1.20m"},
        {1200, u"m", 2, 2, 0, u"1.2m"},
        {1234.5, u"cm", 0, 0, 0, u"123cm"},
        {-1234.5, u"m", 2, 2, 0, u"-1.23m"},
        {1.29, u"mm", 1, 0, 0, u"1.2mm"},
        {1.2999, u"mm", 1, 0, 0, u"1.2mm"},  // truncation drops the digits, however close
        {1.21, u"mm", 1, 0, 0, u"1.2mm"},
        {0.3, u"mm", 1, 0, 0, u"0.3mm"},  // held as 0.29999..., read as 0.3
        {1.101, u"mm", 1, 1, 0, u"1.1mm"},
        {1.22, u"mm", 1, 1, 0, u"1.3mm"},
        {1.21, u"mm", 1, 1, 0, u"1.3mm"},  // held as 1.2099..., read as 1.21
        {0.125, u"mm", 2, 2, 0, u"0.13mm"},
        {1.005, u"mm", 2, 2, 1, u"1.01mm"},  // held as 1.00499..., read as 1.005
        {0, u"mm", 2, 2, 1, u"0.00mm"},
        {0, u"mm", 2, 2, 0, u"0mm"},
        {-0.0001, u"mm", 0, 0, 0, u""},  // rounds to nothing
        {999.4, u"m", 0, 0, 0, u""},
        {909, u"尺", 0, 0, 0, u"2尺"},
        {909, u"尺", 1, 0, 0, u"2.9尺"},
        {123456789.123456789, u"mm", 9, 2, 1, u"123456789.123457000mm"},
        {123456789.123456789, u"mm", 9, 2, 0, u"123456789.123457mm"},
        {999999, u"pm", 0, 2, 0, u"999999000000000pm"},
        {1000000, u"pm", 0, 2, 0, u""},
        {999999999999999.9, u"mm", 0, 2, 0, u""},  // rounds to 10^15
        {100, u"in", 2, 2, 0, u"3.94in"},
        {254, u"in", 1, 0, 1, u"10.0in"},
        {1852000, u"Ｍ", 0, 2, 0, u"1Ｍ"},
    };
    ExpectWrites(cases);
}

// Compound metric styles: carries into larger units, left-out zero units, no trailing blank.
TEST(MakeUnitText, CompoundMetric) {
    const FormatCase cases[] = {
        {1234.56, u"km・m・cm・mm", 2, 2, 0, u"1m 23cm 4.56mm"},
        {1234567.8, u"km・m・cm・mm", 1, 2, 0, u"1km 234m 56cm 7.8mm"},
        {1234567.8, u"km・m・mm", 1, 2, 0, u"1km 234m 567.8mm"},
        {1000010, u"km・m・cm・mm", 0, 2, 0, u"1km 1cm"},
        {1005, u"m・cm・mm", 0, 2, 0, u"1m 5mm"},
        {1005, u"m・mm", 2, 2, 1, u"1m 5.00mm"},
        {1005, u"m・mm", 2, 2, 0, u"1m 5mm"},
        {999.9996, u"m・mm", 3, 2, 0, u"1m"},
        {999.9994, u"m・mm", 3, 2, 0, u"999.999mm"},
        {1234.5, u"cm・mm", 1, 2, 0, u"123cm 4.5mm"},
        {9.99, u"cm・mm", 0, 1, 0, u"1cm"},
        {9.99, u"cm・mm", 0, 0, 0, u"9mm"},
        {-1234.56, u"m・cm・mm", 2, 2, 0, u"-1m 23cm 4.56mm"},
        {0.005, u"m・mm", 2, 2, 0, u"0.01mm"},
        {0.004, u"m・mm", 2, 2, 1, u""},
        {0, u"m・mm", 2, 2, 0, u""},
        {-0.3, u"m・mm", 0, 0, 0, u""},
        {9e20, u"km・m・cm・mm", 0, 2, 0, u"900000000000000km"},
        {1e21, u"km・m・cm・mm", 0, 2, 0, u""},
    };
    ExpectWrites(cases);
}

// Miles down to inches, feet with decimal inches, feet with reduced inch fractions.
TEST(MakeUnitText, ImperialCompoundAndFeetInches) {
    const FormatCase cases[] = {
        {100, u"ヤード・ポンド法", 2, 2, 0, u"3.94in"},
        {3000, u"ヤード・ポンド法", 1, 2, 0, u"3yd 10.1in"},
        {2000000, u"ヤード・ポンド法", 2, 2, 0, u"1mi 1fur 9ch 1rd 3yd 2ft 2.16in"},
        {1609344, u"ヤード・ポンド法", 0, 2, 0, u"1mi"},
        {914.4, u"ヤード・ポンド法", 2, 2, 1, u"1yd"},
        {0, u"ヤード・ポンド法", 0, 2, 0, u""},
        {1000, u"′-″(.)", 2, 2, 0, u"3\u2032-3.37\u2033"},
        {1000, u"′-″(.)", 0, 0, 0, u"3\u2032-3\u2033"},
        {-1000, u"′-″(.)", 1, 2, 0, u"-3\u2032-3.4\u2033"},
        {304.8, u"′-″(.)", 2, 2, 0, u"1\u2032-0\u2033"},
        {304.546, u"′-″(.)", 0, 2, 0, u"1\u2032-0\u2033"},
        {304.546, u"′-″1/1", 0, 0, 0, u"1\u2032-0\u2033"},
        {0, u"′-″(.)", 2, 2, 1, u"0\u2032-0.00\u2033"},
        {0, u"′-″1/256", 0, 0, 0, u"0\u2032-0\u2033"},
        {1000, u"′-″1/1", 0, 0, 0, u"3\u2032-3\u2033"},
        {1000, u"′-″1/2", 0, 0, 0, u"3\u2032-3 1/2\u2033"},
        {1000, u"′-″1/4", 0, 0, 0, u"3\u2032-3 1/4\u2033"},
        {1000, u"′-″1/8", 0, 0, 0, u"3\u2032-3 3/8\u2033"},
        {1000, u"′-″1/16", 0, 0, 0, u"3\u2032-3 3/8\u2033"},
        {1000, u"′-″1/128", 0, 0, 0, u"3\u2032-3 47/128\u2033"},
        {1000, u"′-″1/256", 0, 0, 0, u"3\u2032-3 95/256\u2033"},
        {-1000, u"′-″1/8", 0, 0, 0, u"-3\u2032-3 3/8\u2033"},
        {3.2, u"′-″1/4", 0, 0, 0, u"0\u2032-0 1/4\u2033"},
        {6.35, u"′-″1/256", 0, 0, 0, u"0\u2032-0 1/4\u2033"},
        {0.1, u"′-″1/256", 0, 0, 0, u"0\u2032-0 1/256\u2033"},
    };
    ExpectWrites(cases);
}

// Japanese units: 尺 = 10000/33 mm; 尺寸 to 尺寸分厘 round in their last unit like 寸, 分 and 厘.
TEST(MakeUnitText, JapaneseUnits) {
    const FormatCase cases[] = {
        {1000, u"尺", 2, 2, 0, u"3.3尺"},
        {1017, u"寸", 1, 0, 0, u"33.5寸"},
        {1, u"厘", 2, 2, 0, u"3.3厘"},
        {1, u"毛", 0, 2, 0, u"33毛"},
        {30.303030303030305, u"寸", 2, 2, 1, u"1.00寸"},
        {4000000, u"里", 3, 2, 0, u"1.019里"},
        {1000, u"尺寸", 1, 0, 0, u"3尺 3寸"},
        {1017, u"尺寸", 1, 0, 0, u"3尺 3.5寸"},  // as ‹33.5寸›
        {1000, u"尺寸分", 1, 0, 0, u"3尺 3寸"},
        {1017, u"尺寸分", 1, 0, 0, u"3尺 3寸 5.6分"},
        {1017, u"尺寸分厘", 0, 0, 0, u"3尺 3寸 5分 6厘"},
        {1017, u"尺寸分厘毛", 0, 0, 0, u"3尺 3寸 5分 6厘 1毛"},
        {1017, u"尺寸分厘毛", 1, 2, 1, u"3尺 3寸 5分 6厘 1.0毛"},
        {3030.3, u"丈尺寸分厘毛", 0, 2, 0, u"1丈"},
        {3100, u"丈尺寸分厘毛", 0, 2, 0, u"1丈 2寸 3分"},
        {3000, u"里町間尺", 1, 2, 0, u"1間 3.9尺"},
        {1818.18, u"里町間尺", 0, 2, 0, u"1間"},
        {123456.789, u"里町間尺寸分厘毛", 0, 2, 0, u"1町 7間 5尺 4寸 7厘 4毛"},
        {5000000, u"里町間尺寸分厘毛", 0, 2, 0, u"1里 9町 50間"},
        {-1000, u"尺寸分", 1, 0, 0, u"-3尺 3寸"},
        {0, u"尺寸分厘毛", 0, 2, 0, u""},
        {-0.01, u"尺寸分厘毛", 0, 0, 0, u""},
    };
    ExpectWrites(cases);
}

// The suffix is the unit list text, code points and all.
TEST(MakeUnitText, SuffixesAreTheListTexts) {
    const FormatCase cases[] = {
        {1, u"μm", 0, 0, 0, u"1000\u03BCm"},
        {1, u"\u212B", 0, 0, 0, u"10000000\u212B"},
        {1852000, u"Ｍ", 0, 0, 0, u"1\uFF2D"},
        {3030.30303030303, u"丈", 0, 2, 0, u"1丈"},
        {1818.1818181818182, u"間", 0, 2, 0, u"1間"},
        {109090.9090909091, u"町", 0, 2, 0, u"1町"},
        {1609344, u"mi", 0, 2, 0, u"1mi"},
        {201168, u"fur", 0, 2, 0, u"1fur"},
        {1e15, u"Tm", 0, 2, 0, u"1Tm"},
    };
    ExpectWrites(cases);
}

// Where the rounding meets the larger units and the fraction reduction.
TEST(MakeUnitText, CarriesAndReductions) {
    const FormatCase cases[] = {
        {1999.9996, u"m・cm・mm", 3, 2, 0, u"2m"},  // the carry crosses cm into m
        {1000.0004, u"m・cm・mm", 3, 0, 0, u"1m"},  // a dropped remainder takes its blank
        {999.9, u"km・m・cm・mm", 0, 1, 0, u"1m"},  // rounded up into the next unit
        {12.7, u"′-″1/256", 0, 0, 0, u"0\u2032-0 1/2\u2033"},  // 128/256 reduces to 1/2
        {19.05, u"′-″1/16", 0, 0, 0, u"0\u2032-0 3/4\u2033"},
        {304.79, u"′-″1/256", 0, 0, 0,
         u"1\u2032-0\u2033"},  // a fraction rounding up carries into feet
        {304.79, u"′-″(.)", 0, 2, 0, u"1\u2032-0\u2033"},  // decimal inches carry too
        {-0.01, u"′-″1/256", 0, 0, 0, u""},                // rounds to nothing
        {3000, u"里町間尺", 0, 2, 1, u"1間 4尺"},
        {-3000, u"里町間尺", 1, 2, 0, u"-1間 3.9尺"},
    };
    ExpectWrites(cases);
}

// What a carpenter reads on the 909 and 910 mm grids: a last unit never reads
// a whole unit above it (no 10寸, no 12″), no result ends with a blank, the
// last unit follows the chosen mode, and 切り上げ looks at the digit just
// below as the value reads.
TEST(MakeUnitText, WritesWhatACarpenterReads) {
    const FormatCase cases[] = {
        {909, u"尺寸", 0, 2, 0, u"3尺"},  // 2尺 9.997寸
        {909, u"尺寸", 0, 1, 0, u"3尺"},
        {909, u"尺寸", 0, 0, 0, u"2尺 9寸"},
        {2999, u"尺寸", 0, 0, 0, u"9尺 8寸"},  // 9尺 8.967寸
        {1818, u"尺寸", 0, 2, 0, u"6尺"},
        {303, u"尺寸", 0, 2, 0, u"1尺"},  // no 尺 before the carry
        {-909, u"尺寸", 0, 2, 0, u"-3尺"},
        {909, u"尺寸", 1, 0, 1, u"2尺 9.9寸"},  // zeros kept
        {1017, u"尺寸", 1, 0, 0, u"3尺 3.5寸"},
        {909, u"尺寸分", 0, 2, 0, u"3尺"},
        {3030, u"尺寸分", 0, 2, 0, u"10尺"},     // 9尺 9寸 9.99分: the carry runs on
        {1820, u"尺寸分", 0, 2, 0, u"6尺 1分"},  // 6尺 0寸 0.6分: 910 is not 3尺
        {15, u"尺寸分厘", 0, 2, 0, u"5分"},      // 4分 9.5厘
        {304.79, u"′-″(.)", 0, 2, 0, u"1\u2032-0\u2033"},
        {305.181, u"′-″(.)", 2, 2, 0, u"1\u2032-0.02\u2033"},  // 12.015″, a tie above a foot
        {622.427, u"′-″(.)", 2, 2, 0, u"2\u2032-0.51\u2033"},  // 24.505″
        {-304.79, u"′-″(.)", 0, 1, 0, u"-1\u2032-0\u2033"},
        {1820, u"m・cm・mm", 0, 2, 0, u"1m 82cm"},
        {910, u"尺寸", 0, 2, 0, u"3尺"},
        {3000, u"里町間尺", 1, 2, 0, u"1間 3.9尺"},
        {1609344, u"ヤード・ポンド法", 0, 2, 0, u"1mi"},
        {4100, u"m", 0, 1, 0, u"5m"},  // 4.1 is held as 4.0999...
        {91, u"cm", 0, 1, 0, u"10cm"},
        {210, u"m", 1, 1, 0, u"0.3m"},
        {205, u"m", 1, 1, 0, u"0.2m"},  // the digit just below is 0
        // Past 10^15 steps the digits no longer tell: the double decides.
        {99218750000000.1, u"′-″1/256", 0, 0, 0, u"325520833333\u2032-4 1/256\u2033"},
    };
    ExpectWrites(cases);
}

// The largest unit's count reaching 10^15 cannot be written in any family.
TEST(MakeUnitText, OverflowIsEmpty) {
    const FormatCase cases[] = {
        {999999999999999, u"mm", 0, 0, 0, u"999999999999999mm"},
        {1e15, u"mm", 0, 0, 0, u""},
        {-1e15, u"mm", 0, 0, 0, u""},
        {1e19, u"m・cm・mm", 0, 2, 0, u""},  // 10^16 m
        {1e20, u"km・m・cm・mm", 0, 2, 0, u"100000000000000km"},
        {3.1e17, u"′-″(.)", 0, 0, 0, u""},  // over 10^15 ft
        {3.1e17, u"′-″1/256", 0, 0, 0, u""},
        {3.0303e13, u"毛", 0, 0, 0, u"999999000000000毛"},
        {3.0304e13, u"毛", 0, 0, 0, u""},
        {std::numeric_limits<double>::max(), u"pm", 0, 0, 0, u""},
        {std::numeric_limits<double>::max(), u"′-″1/256", 0, 0, 0, u""},
        {-std::numeric_limits<double>::max(), u"里町間尺寸分厘毛", 9, 1, 1, u""},
        {std::numeric_limits<double>::denorm_min(), u"mm", 9, 1, 0, u""},  // rounds to nothing
    };
    ExpectWrites(cases);
}

TEST(MakeUnitText, NonFiniteLengthsAndBadOptionsAreEmpty) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const char16_t* style : {u"mm", u"m・cm・mm", u"′-″(.)", u"′-″1/256", u"尺寸分厘毛"}) {
        for (double mm : {inf, -inf, nan})
            EXPECT_EQ(MakeUnitText(mm, {StyleNamed(style), 2, 2, 0}), u"") << U8(style);
    }
    const int millimetres = StyleNamed(u"mm");
    const UnitOptions bad[] = {{-1, 0, 0, 0},           {52, 0, 0, 0},
                               {millimetres, -1, 0, 0}, {millimetres, 10, 0, 0},
                               {millimetres, 0, -1, 0}, {millimetres, 0, 3, 0}};
    for (const UnitOptions& o : bad) {
        EXPECT_EQ(MakeUnitText(1, o), u"") << o.style << " " << o.decimals << " " << o.rounding;
    }
    EXPECT_EQ(MakeUnitText(1, {millimetres, 2, 0, 7}), u"1.00mm");  // any non-zero flag keeps zeros
}

// The dialog's test button: MakeUnitText of GetMmValue, passed on even when 0.
TEST(MakeUnitText, TestButtonConversions) {
    const struct {
        const char16_t* text;
        UnitOptions options;
        const char16_t* expected;
    } cases[] = {
        {u"1,234.5mm", {StyleNamed(u"m"), 2, 2, 0}, u"1.23m"},
        {u"", {StyleNamed(u"mm"), 0, 0, 0}, u"0mm"},
        {u"", {StyleNamed(u"mm"), 2, 2, 1}, u"0.00mm"},
        {u"", {StyleNamed(u"′-″(.)"), 1, 0, 0}, u"0\u2032-0\u2033"},
        {u"", {StyleNamed(u"m・mm"), 2, 2, 0}, u""},  // a compound style writes 0 as nothing
        {u"abc", {StyleNamed(u"尺"), 0, 0, 0}, u"0尺"},
        {u"5'-6 1/2\"", {StyleNamed(u"′-″1/16"), 0, 0, 0}, u"5\u2032-6 1/2\u2033"},
        {u"3尺2寸", {StyleNamed(u"尺寸"), 1, 0, 0}, u"3尺 2寸"},
        {u"-1m20cm", {StyleNamed(u"m・cm・mm"), 0, 2, 0}, u"-1m 20cm"},
        {u"１，２００", {StyleNamed(u"mm"), 0, 0, 0}, u"1200mm"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MakeUnitText(engine::GetMmValue(c.text), c.options), c.expected)
            << "‹" << U8(c.text) << "› in style " << U8(engine::OutputStyleItem(c.options.style));
    }
}

// The 910 module's 尺 (910/3 mm) moves the 尺貫 styles onto a 1間 = 1820 mm
// grid; with it off they keep the legal 尺 (10/33 m), and metric and
// imperial styles are the same either way. 四捨五入 throughout.
TEST(MakeUnitText, TheModule910MovesOnlyTheShakkanUnits) {
    const struct {
        double mm;
        std::u16string_view style;
        int decimals;
        const char16_t* legal;
        const char16_t* module;
    } cases[] = {
        {1820, u"尺寸分", 0, u"6尺 1分", u"6尺"},
        {3640, u"尺寸分", 0, u"12尺 1分", u"12尺"},
        {910, u"尺寸分厘", 0, u"3尺 3厘", u"3尺"},
        {18200, u"里町間尺", 0, u"10間", u"10間"},
        {18200, u"尺寸分", 0, u"60尺 6分", u"60尺"},
        {1365, u"尺寸", 0, u"4尺 5寸", u"4尺 5寸"},
        {455, u"尺寸分", 0, u"1尺 5寸", u"1尺 5寸"},
        {1820, u"間", 2, u"1間", u"1間"},
        {1000, u"尺", 2, u"3.3尺", u"3.3尺"},
        {1000, u"尺", 3, u"3.3尺", u"3.297尺"},
        {1820, u"m", 2, u"1.82m", u"1.82m"},
        {1820, u"′-″1/16", 0, u"5\u2032-11 5/8\u2033", u"5\u2032-11 5/8\u2033"},
    };
    for (const auto& c : cases) {
        UnitOptions options{StyleNamed(c.style), c.decimals, 2, 0};
        EXPECT_EQ(MakeUnitText(c.mm, options), c.legal) << c.mm << " mm in " << U8(c.style);
        options.module910 = 1;
        EXPECT_EQ(MakeUnitText(c.mm, options), c.module)
            << c.mm << " mm in " << U8(c.style) << " on the 910 module";
    }
}

}  // namespace
