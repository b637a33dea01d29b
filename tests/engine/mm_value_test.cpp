// GetMmValue and GetUnitRate: how drawing texts read as millimetres.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/ValueEngine.h"
#include "support/u8.h"

namespace {

using engine::GetMmValue;
using engine::GetUnitRate;

struct TextCase {
    const char16_t* text;
    double mm;
};

template <size_t N>
void ExpectReads(const TextCase (&cases)[N]) {
    for (const TextCase& c : cases) {
        EXPECT_DOUBLE_EQ(GetMmValue(c.text), c.mm) << "text: ‹" << U8(c.text) << "›";
    }
}

TEST(GetMmValue, NumbersGroupsAndSigns) {
    const TextCase cases[] = {
        {u"", 0},
        {u"0", 0},
        {u"abc", 0},
        {u"1200", 1200},
        {u"1,200", 1200},
        {u"1,234.5mm", 1234.5},
        {u".5", 0.5},
        {u"1.2.3", 0},  // not a number: counts 0
        {u"-1200", -1200},
        {u"－1200", -1200},  // full-width hyphen-minus
        {u"ー1200", -1200},  // long vowel mark, typed for a minus
        {u" -1200", 1200},   // a minus only counts as the very first character
        {u"--5", -5},
        {u"-", 0},
        {u"\u22121200", 1200},  // the minus sign is a word, not a sign
        {u"１２００ｍｍ", 1200},
        {u"１．５ｍ", 1500},
        {u"１，２００", 1200},  // the full-width comma groups digits as "," does
    };
    ExpectReads(cases);
}

TEST(GetMmValue, UnitsAndSequencesAddUp) {
    const TextCase cases[] = {
        {u"1.5m", 1500},
        {u"1m20cm", 1200},
        {u"1km200m", 1200000},
        {u"5\u20326\u2033", 1676.4},  // 5 × 304.8 + 6 × 25.4
        {u"5'6\"", 1676.4},
        {u"5\u20196\u201D", 1676.4},  // curly quotes
        {u"5\u2032-6 1/2\u2033", 1689.1},
        {u"1/2in", 12.7},
        {u"3 1/2\u2033", 88.9},
        {u"3　1/2″", 88.9},  // full-width blank
        {u"3尺2寸", 32000.0 / 33},
        {u"2間", 120000.0 / 33},
        {u"1里", 129600000.0 / 33},
        {u"5M", 9260000},  // nautical miles
        {u"5MM", 5},
        {u"5Mm", 5e9},
        {u"5NM", 5e-6},
        {u"5\u212B", 5e-7},
        {u"5\u00B5m", 5},  // the micro sign is not the Greek mu
        {u"5\u03BCm", 0.005},
        {u"1/0in", 25.4},   // a zero denominator counts as 1
        {u"0/4in", 101.6},  // a zero numerator drops the fraction
    };
    ExpectReads(cases);
}

// Readings that look wrong but that drawings made with the host rely on.
TEST(GetMmValue, KeepsTheHostsReadings) {
    const TextCase cases[] = {
        {u"5 m", 5},  // the blank joins the letters into the word ‹ m›
        {u"L=500", 500},     {u"500mm以上", 500},  // ‹mm以上› is not a unit
        {u"100-200", 300},   {u"3-500", 503},     {u"2×3", 5},
        {u"1e3", 4},         {u"100 200", 200},  // a number after a blank replaces the one before
        {u"1/2", 2},                             // a fraction without a unit is not divided
        {u"5\U00020BB7", 5},                     // a word outside the BMP
        {u"5\xD800m", 5},                        // a lone surrogate is a word character
    };
    ExpectReads(cases);
}

// A trailing blank or slash has not taken the number before it: the text
// states no length and stays as it is.
TEST(GetMmValue, TrailingBlankOrSlashStatesNoLength) {
    const TextCase cases[] = {
        {u"100 ", 0},       {u"100　", 0}, {u"12/", 0}, {u"12／", 0},
        {u"5m 100 ", 5000}, {u"1 2 ", 1},  // the earlier blank's whole part is still there
    };
    ExpectReads(cases);
}

TEST(GetMmValue, HugeNumbersNeverCrash) {
    // Beyond the double range a number reads as 0 ...
    EXPECT_EQ(GetMmValue(std::u16string(400, u'9')), 0.0);
    EXPECT_EQ(GetMmValue(std::u16string(400, u'９') + u"mm"), 0.0);
    // ... and a sum beyond it is infinite, which no style can write.
    const std::u16string big = u"1" + std::u16string(305, u'0') + u"里";
    EXPECT_EQ(GetMmValue(big), std::numeric_limits<double>::infinity());
    EXPECT_EQ(engine::MakeUnitText(GetMmValue(big), {}), u"");
    EXPECT_DOUBLE_EQ(GetMmValue(std::u16string(5000, u'1') + u"m"), 0.0);
    EXPECT_DOUBLE_EQ(GetMmValue(std::u16string(100000, u'-')), 0.0);
}

TEST(GetUnitRate, MatchesSpellingsExactly) {
    const struct {
        const char16_t* unit;
        double mm;
    } cases[] = {
        {u"mm", 1},
        {u"\u339C", 1},        // ㎜
        {u"\u339D", 10},       // ㎝
        {u"\u339E", 1e6},      // ㎞
        {u"\uFF4D\uFF4D", 1},  // ｍｍ
        {u"MM", 1},
        {u"Cm", 1},  // no such spelling
        {u"dm", 100},
        {u"m", 1000},
        {u"Km", 1e6},
        {u"kM", 1},
        {u"Mm", 1e9},
        {u"\uFF2D\uFF4D", 1e9},  // Ｍｍ
        {u"Tm", 1e15},
        {u"\u03BC", 0.001},
        {u"\u03BCm", 0.001},
        {u"\u00B5m", 1},  // micro sign
        {u"\u03BC\u03BC", 1e-6},
        {u"m\u03BC", 1e-6},
        {u"NM", 1e-6},
        {u"pm", 1e-9},
        {u"\u212B", 1e-7},
        {u"\u00C5", 1},  // A with ring
        {u"M", 1852000},
        {u"\uFF2D", 1852000},  // Ｍ
        {u"inch", 25.4},
        {u"\uFF29\uFF2E\uFF23\uFF28", 25.4},  // ＩＮＣＨ
        {u"Inch", 1},
        {u"\u2033", 25.4},
        {u"\"", 1},  // the parser turns quotes into primes before asking
        {u"\u2032", 304.8},
        {u"yd", 914.4},
        {u"rd", 5029.2},
        {u"ch", 20116.8},
        {u"fur", 201168},
        {u"mi", 1609344},
        {u"尺", 10000.0 / 33},
        {u"寸", 1000.0 / 33},
        {u"分", 100.0 / 33},
        {u"厘", 10.0 / 33},
        {u"毛", 1.0 / 33},
        {u"丈", 100000.0 / 33},
        {u"間", 60000.0 / 33},
        {u"町", 3600000.0 / 33},
        {u"里", 129600000.0 / 33},
        {u"", 1},
        {u"mmm", 1},
        {u" m", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(GetUnitRate(c.unit), c.mm) << "unit: " << U8(c.unit);
}

}  // namespace
