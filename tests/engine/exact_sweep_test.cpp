// Every whole length from 1 mm to 100 m against a slow reference in exact
// decimal arithmetic: the three rounding modes on the digits, the carries of
// the compound and feet-inch styles, one blank between parts and none after
// them, and a length that rounds to nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ValueEngine.h"
#include "support/style_named.h"
#include "support/u8.h"

namespace {

using engine::MakeUnitText;
using engine::UnitOptions;

enum class Shape { Single, Compound, FeetInches };

struct LeadingUnit {
    int64_t divisor;  // rounding units in one of this unit
    std::u16string text;
};

// A style as a draughtsperson reads it: its last unit is num / den per
// millimetre, exactly; the length is rounded in steps of that unit at the
// decimals, and a compound then splits off its leading units.
struct ExactStyle {
    std::u16string_view listText;
    Shape shape;
    int64_t num, den;
    std::vector<LeadingUnit> leading;
    std::u16string lastText;
    // The modes and decimals swept: where whole millimetres can tell them
    // apart. A single unit differs from its neighbours only under 切り捨て and
    // 切り上げ; a metric compound of whole millimetres has nothing to round.
    int firstMode = 0, lastMode = 2, maxDecimals = 1;
    bool module910 = false;  // the 尺貫 units from 1尺 = 910/3 mm
};

// The millimetre, the inch (1/25.4 mm = 5/127), 毛 (33 per mm) and 尺 (33/10000).
std::vector<ExactStyle> LegalStyles() {
    return {
        {u"cm", Shape::Single, 1, 10, {}, u"cm", 0, 1, 2},
        {u"m", Shape::Single, 1, 1000, {}, u"m", 0, 1, 2},
        {u"in", Shape::Single, 5, 127, {}, u"in", 0, 1, 2},
        {u"ft", Shape::Single, 5, 127 * 12, {}, u"ft", 0, 1, 2},
        {u"尺", Shape::Single, 33, 10000, {}, u"尺", 0, 1, 2},
        {u"寸", Shape::Single, 33, 1000, {}, u"寸", 0, 1, 2},
        {u"間", Shape::Single, 33, 60000, {}, u"間", 0, 1, 2},
        {u"km・m・cm・mm",
         Shape::Compound,
         1,
         1,
         {{1000000, u"km"}, {1000, u"m"}, {10, u"cm"}},
         u"mm",
         2,
         2},
        {u"km・m・mm", Shape::Compound, 1, 1, {{1000000, u"km"}, {1000, u"m"}}, u"mm", 2, 2},
        {u"m・cm・mm", Shape::Compound, 1, 1, {{1000, u"m"}, {10, u"cm"}}, u"mm", 2, 2},
        {u"m・mm", Shape::Compound, 1, 1, {{1000, u"m"}}, u"mm", 2, 2},
        {u"cm・mm", Shape::Compound, 1, 1, {{10, u"cm"}}, u"mm", 2, 2},
        {u"ヤード・ポンド法",
         Shape::Compound,
         5,
         127,
         {{63360, u"mi"}, {7920, u"fur"}, {792, u"ch"}, {198, u"rd"}, {36, u"yd"}, {12, u"ft"}},
         u"in"},
        {u"′-″(.)", Shape::FeetInches, 5, 127, {}, u"″", 0, 2, 2},
        {u"尺寸", Shape::Compound, 33, 1000, {{10, u"尺"}}, u"寸"},
        {u"尺寸分", Shape::Compound, 33, 100, {{100, u"尺"}, {10, u"寸"}}, u"分"},
        {u"尺寸分厘", Shape::Compound, 33, 10, {{1000, u"尺"}, {100, u"寸"}, {10, u"分"}}, u"厘"},
        {u"尺寸分厘毛",
         Shape::Compound,
         33,
         1,
         {{10000, u"尺"}, {1000, u"寸"}, {100, u"分"}, {10, u"厘"}},
         u"毛"},
        {u"丈尺寸分厘毛",
         Shape::Compound,
         33,
         1,
         {{100000, u"丈"}, {10000, u"尺"}, {1000, u"寸"}, {100, u"分"}, {10, u"厘"}},
         u"毛"},
        {u"里町間尺",
         Shape::Compound,
         33,
         10000,
         {{12960, u"里"}, {360, u"町"}, {6, u"間"}},
         u"尺"},
        {u"里町間尺寸分厘毛",
         Shape::Compound,
         33,
         1,
         {{129600000, u"里"},
          {3600000, u"町"},
          {60000, u"間"},
          {10000, u"尺"},
          {1000, u"寸"},
          {100, u"分"},
          {10, u"厘"}},
         u"毛"},
    };
}

// Every style, and each 尺貫 style again on the 910 module, whose 尺 is 1.001
// legal 尺: its unit per millimetre is the legal one times 1000/1001.
std::vector<ExactStyle> Styles() {
    std::vector<ExactStyle> styles = LegalStyles();
    const size_t legal = styles.size();
    for (size_t i = 0; i < legal; ++i) {
        if (styles[i].num != 33) continue;  // the 尺貫 units are the ones in 33rds
        ExactStyle module = styles[i];
        module.num *= 1000;
        module.den *= 1001;
        module.module910 = true;
        styles.push_back(module);
    }
    return styles;
}

// The length num / den rounded to whole steps: 切り捨て drops the digits
// below, 切り上げ rounds up when the digit just below is 1 to 9, 四捨五入 when
// it is 5 to 9.
int64_t Round(int64_t num, int64_t den, int rounding) {
    const int64_t whole = num / den;
    const int64_t rest = num % den;
    const bool up = rounding == 0 ? false : rounding == 1 ? 10 * rest >= den : 2 * rest >= den;
    return whole + (up ? 1 : 0);
}

// steps / 10^decimals as a decimal text, its trailing zeros dropped unless kept.
std::u16string Decimal(int64_t steps, int decimals, bool keepZeros) {
    int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    std::string text = std::to_string(steps / scale);
    if (decimals > 0) {
        std::string fraction = std::to_string(steps % scale);
        fraction.insert(0, static_cast<size_t>(decimals) - fraction.size(), '0');
        if (!keepZeros) {
            while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        }
        if (!fraction.empty()) text += "." + fraction;
    }
    return std::u16string(text.begin(), text.end());
}

// The text of a whole length: empty when it rounds to nothing.
std::u16string Expected(const ExactStyle& style, int64_t mm, int decimals, int rounding,
                        bool keepZeros) {
    int64_t q = 1;
    for (int i = 0; i < decimals; ++i) q *= 10;
    int64_t steps = Round(mm * style.num * q, style.den, rounding);  // 1/q of the last unit
    if (steps == 0) return {};
    if (style.shape == Shape::Single) return Decimal(steps, decimals, keepZeros) + style.lastText;
    if (style.shape == Shape::FeetInches) {
        const int64_t feet = steps / (12 * q);
        return Decimal(feet, 0, false) + u"′-" +
               Decimal(steps - feet * 12 * q, decimals, keepZeros) + style.lastText;
    }
    std::u16string text;
    for (const LeadingUnit& unit : style.leading) {
        const int64_t count = steps / (unit.divisor * q);
        steps -= count * unit.divisor * q;
        if (count == 0) continue;
        if (!text.empty()) text += u' ';
        text += Decimal(count, 0, false) + unit.text;
    }
    if (steps != 0) {
        if (!text.empty()) text += u' ';
        text += Decimal(steps, decimals, keepZeros);
        text += style.lastText;
    }
    return text;
}

// A failure names the style by its list text rather than dumping its bytes.
void PrintTo(const ExactStyle& style, std::ostream* out) {
    *out << U8(style.listText) << (style.module910 ? " (910 module)" : "");
}

class ExactSweep : public testing::TestWithParam<ExactStyle> {};

TEST_P(ExactSweep, WholeMillimetresReadAsTheyAreWritten) {
    const ExactStyle& style = GetParam();
    const int index = StyleNamed(style.listText);
    for (int decimals = 0; decimals <= style.maxDecimals; ++decimals) {
        for (int rounding = style.firstMode; rounding <= style.lastMode; ++rounding) {
            // Kept zeros where a compound's last unit can be a whole number.
            const bool keepZeros = decimals == 1;
            UnitOptions options{index, decimals, rounding, keepZeros ? 1 : 0};
            options.module910 = style.module910 ? 1 : 0;
            int failures = 0;
            for (int64_t mm = 1; mm <= 100000 && failures < 5; ++mm) {
                const std::u16string expected = Expected(style, mm, decimals, rounding, keepZeros);
                const std::u16string got = MakeUnitText(static_cast<double>(mm), options);
                if (got == expected) continue;
                ++failures;
                ADD_FAILURE() << mm << " mm, " << decimals << " decimals, rounding " << rounding
                              << ", zeros " << keepZeros << ": got ‹" << U8(got) << "›, expected ‹"
                              << U8(expected) << "›";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, ExactSweep, testing::ValuesIn(Styles()),
                         [](const testing::TestParamInfo<ExactStyle>& info) {
                             return "style" + std::to_string(StyleNamed(info.param.listText)) +
                                    (info.param.module910 ? "_module910" : "");
                         });

}  // namespace
