// ReadWholeLength, GetMmValue and GetUnitRate: how drawing texts read as millimetres.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/ValueEngine.h"
#include "support/u8.h"
#include "unit_table.h"

namespace {

using engine::GetMmValue;
using engine::GetUnitRate;
using engine::ReadWholeLength;

constexpr std::optional<double> kNone = std::nullopt;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct TextCase {
    const char16_t* text;
    std::optional<double> mm;  // none: the text is not wholly a length
};

// Each text through the reader, and GetMmValue as its value or 0.
template <size_t N>
void ExpectReads(const TextCase (&cases)[N]) {
    for (const TextCase& c : cases) {
        const auto mm = ReadWholeLength(c.text);
        EXPECT_EQ(mm.has_value(), c.mm.has_value()) << "text: ‹" << U8(c.text) << "›";
        if (mm && c.mm) {
            EXPECT_DOUBLE_EQ(*mm, *c.mm) << "text: ‹" << U8(c.text) << "›";
        }
        EXPECT_EQ(GetMmValue(c.text), mm.value_or(0.0)) << "text: ‹" << U8(c.text) << "›";
    }
}

TEST(ReadWholeLength, NumbersGroupsAndSigns) {
    const TextCase cases[] = {
        {u"", kNone},
        {u"0", 0},
        {u"abc", kNone},
        {u"1200", 1200},
        {u"1,200", 1200},
        {u"1,234.5mm", 1234.5},
        {u"1,820,000", 1820000},
        {u".5", 0.5},
        {u"-1200", -1200},
        {u"－1200", -1200},      // full-width hyphen-minus
        {u"ー1200", -1200},      // long vowel mark, typed for a minus
        {u"\u22121200", -1200},  // the minus sign
        {u"\u22125\u2032-6\u2033", -1676.4},
        {u"１２００ｍｍ", 1200},
        {u"１．５ｍ", 1500},
        {u"１，２００", 1200},  // the full-width comma groups digits as "," does
        {u"１９", 19},          // the last full-width digit too
        {u"９", 9},
        // Not numbers: malformed, no digit, a misplaced group.
        {u"1.2.3", kNone},
        {u".", kNone},
        {u"..", kNone},
        {u".m", kNone},
        {u"0,100", kNone},
        {u"00,100", kNone},
        {u"1,82", kNone},
        {u"1,82,000", kNone},
        {u"12,34,567", kNone},
        {u"1,5m", kNone},
        // A minus counts only as the very first character.
        {u" -1200", kNone},
        {u"--5", kNone},
        {u"-", kNone},
        {u"5-", kNone},
    };
    ExpectReads(cases);
}

TEST(ReadWholeLength, MeasuresAndFractions) {
    const TextCase cases[] = {
        {u"1.5m", 1500},
        {u"1m20cm", 1200},
        {u"1m 20cm", 1200},
        {u"1km200m", 1200000},
        {u"5\u20326\u2033", 1676.4},  // 5 × 304.8 + 6 × 25.4
        {u"5'6\"", 1676.4},
        {u"5\u20196\u201D", 1676.4},  // curly quotes
        {u"5\u2032-6 1/2\u2033", 1689.1},
        {u"1/2in", 12.7},
        {u"3 1/2\u2033", 88.9},
        {u"3　1/2″", 88.9},  // full-width blank
        {u"0 1/2\u2033", 12.7},
        {u"3尺2寸", 32000.0 / 33},
        {u"3尺 2寸", 32000.0 / 33},
        {u"2間", 120000.0 / 33},
        {u"1里", 129600000.0 / 33},
        {u"5M", 9260000},  // nautical miles
        {u"5MM", 5},
        {u"5Mm", 5e9},
        {u"5NM", 5e-6},
        {u"5\u212B", 5e-7},
        {u"5\u03BCm", 0.005},
        // Not lengths: what 1.3.0's sums read and nothing reads any more.
        {u"5 m", kNone},       // the blank joins the letters into the word ‹ m›
        {u"5\u00B5m", kNone},  // the micro sign is not the Greek mu
        {u"L=500", kNone},
        {u"500mm以上", kNone},
        {u"100-200", kNone},
        {u"100mm-200mm", kNone},
        {u"2×3", kNone},
        {u"1e3", kNone},
        {u"100 200", kNone},
        {u"1/2", kNone},       // a fraction needs a unit
        {u"5′6", kNone},       // so does a number after a measure
        {u"1m  20cm", kNone},  // one blank between measures, not two
        {u"5\U00020BB7", kNone},
        {u"5\xD800m", kNone},
        // A fraction of 0, or over 0, is no length.
        {u"0/5m", kNone},
        {u"1 0/2\u2033", kNone},
        {u"12/0m", kNone},
        {u"1/0\u2033", kNone},
        {u"1/0in", kNone},
        {u"0/4in", kNone},
        // A trailing blank or slash leaves a piece unfinished.
        {u"100 ", kNone},
        {u"100　", kNone},
        {u"12/", kNone},
        {u"12／", kNone},
        {u"5m ", kNone},
    };
    ExpectReads(cases);
}

// Every spelling of the unit table reads as its unit, through the reader: a
// spelling lost from the table would make ‹1820㎜› no length at all, where
// GetMmValue of old read an unknown word as millimetres too.
TEST(ReadWholeLength, EverySpellingOfTheUnitTable) {
    const struct {
        std::u16string_view spellings;  // separated by blanks
        double mm;
    } units[] = {
        {u"mm ㎜ ｍｍ MM ＭＭ", 1},
        {u"cm ㎝ ｃｍ CM ＣＭ", 10},
        {u"dm ｄｍ DM ＤＭ", 100},
        {u"m ｍ", 1000},
        {u"km ㎞ ｋｍ Km KM Ｋｍ ＫＭ", 1e6},
        {u"Mm Ｍｍ", 1e9},
        {u"Gm Ｇｍ", 1e12},
        {u"Tm Ｔｍ", 1e15},
        {u"\u03BC \u03BCm \u03BCｍ", 1e-3},
        {u"nm ｎｍ NM ＮＭ \u03BC\u03BC m\u03BC ｍ\u03BC", 1e-6},
        {u"pm ｐｍ PM ＰＭ", 1e-9},
        {u"\u212B", 1e-7},
        {u"M Ｍ", 1852000},
        {u"in inch IN INCH ｉｎ ｉｎｃｈ ＩＮ ＩＮＣＨ \u2033", 25.4},
        {u"ft FT ｆｔ ＦＴ \u2032", 304.8},
        {u"yd YD ｙｄ ＹＤ", 914.4},
        {u"rd RD ｒｄ ＲＤ", 5029.2},
        {u"ch CH ｃｈ ＣＨ", 20116.8},
        {u"fur FUR ｆｕｒ ＦＵＲ", 201168},
        {u"mi MI ｍｉ ＭＩ", 1609344},
        {u"尺", 10000.0 / 33},
        {u"寸", 1000.0 / 33},
        {u"分", 100.0 / 33},
        {u"厘", 10.0 / 33},
        {u"毛", 1.0 / 33},
        {u"丈", 100000.0 / 33},
        {u"間", 60000.0 / 33},
        {u"町", 3600000.0 / 33},
        {u"里", 129600000.0 / 33},
    };
    size_t spellings = 0;
    for (const auto& unit : units) {
        for (size_t at = 0; at < unit.spellings.size();) {
            const size_t end = std::min(unit.spellings.find(u' ', at), unit.spellings.size());
            const std::u16string text =
                u"1820" + std::u16string(unit.spellings.substr(at, end - at));
            const auto mm = ReadWholeLength(text);
            ASSERT_TRUE(mm.has_value()) << U8(text);
            EXPECT_DOUBLE_EQ(*mm, 1820 * unit.mm) << U8(text);
            ++spellings;
            at = end + 1;
        }
    }
    // And the table holds no spelling besides these.
    EXPECT_EQ(spellings, std::size(engine::kUnitSpellings));
}

// Beyond the double range a number makes a length no style can write.
TEST(ReadWholeLength, HugeNumbersAreBeyondWriting) {
    EXPECT_EQ(ReadWholeLength(std::u16string(400, u'9')), kInfinity);
    EXPECT_EQ(ReadWholeLength(std::u16string(400, u'９') + u"mm"), kInfinity);
    EXPECT_EQ(ReadWholeLength(u"-" + std::u16string(400, u'9')), -kInfinity);
    EXPECT_EQ(ReadWholeLength(u"1/" + std::u16string(400, u'9') + u"in"), kInfinity);
    const std::u16string huge(400, u'9');
    EXPECT_EQ(ReadWholeLength(huge + u"/" + huge + u"in"), kInfinity);  // no NaN
    // A tiny number is no overflow: it reads as the 0 it rounds to.
    EXPECT_EQ(ReadWholeLength(u"0." + std::u16string(400, u'0') + u"1"), 0.0);
    // A sum beyond the range is infinite too.
    const std::u16string big = u"1" + std::u16string(305, u'0') + u"里";
    EXPECT_EQ(ReadWholeLength(big), kInfinity);
    EXPECT_EQ(engine::MakeUnitText(GetMmValue(big), {}), u"");
    EXPECT_EQ(ReadWholeLength(std::u16string(5000, u'1') + u"m"), kInfinity);
    EXPECT_EQ(ReadWholeLength(std::u16string(100000, u'-')), kNone);
    EXPECT_EQ(GetMmValue(std::u16string(100000, u'-')), 0.0);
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
