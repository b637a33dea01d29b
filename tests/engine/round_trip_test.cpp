// Formatter and parser agree: what MakeUnitText writes, in every form, reads back within one step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ValueEngine.h"
#include "myfunc/MyFunc.h"
#include "support/style_named.h"
#include "support/style_shape.h"
#include "support/u8.h"

namespace {

using engine::MakeUnitText;
using style_shape::Rate;

std::u16string RemoveGroupCommas(std::u16string text) {
    std::erase(text, u',');
    return text;
}

// About a thousand lengths spread evenly in magnitude over 1e-3 mm to 1e12 mm,
// jittered so that they are not all round, plus exact multiples of the units
// where carries happen; then the same lengths negative.
std::vector<double> Lengths() {
    std::vector<double> lengths;
    uint64_t state = 0x9E3779B97F4A7C15u;
    const int n = 1000;
    for (int i = 0; i < n; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const double jitter = 1.0 + static_cast<double>(state >> 11) / 9007199254740992.0 * 0.01;
        lengths.push_back(std::pow(10.0, -3.0 + 15.0 * i / (n - 1)) * jitter);
    }
    for (const char16_t* unit :
         {u"mm", u"cm", u"m", u"in", u"ft", u"mi", u"尺", u"寸", u"毛", u"間", u"里"}) {
        for (double k :
             {1.0, 2.0, 3.0, 7.0, 10.0, 12.0, 36.0, 99.0, 100.0, 999.0, 1000.0, 123457.0}) {
            lengths.push_back(k * Rate(unit));
        }
    }
    for (double step : {12.7, 6.35, 25.4 / 256, 0.005, 0.0005}) {
        for (int k = 1; k <= 9; ++k) lengths.push_back(k * step);
    }
    const size_t positive = lengths.size();
    for (size_t i = 0; i < positive; ++i) lengths.push_back(-lengths[i]);
    return lengths;
}

class RoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(RoundTrip, ReadsBackWithinOneStep) {
    const int style = GetParam();
    static const std::vector<double> lengths = Lengths();
    int failures = 0;
    for (int decimals = 0; decimals <= 9; ++decimals) {
        for (int rounding = 0; rounding <= 2; ++rounding) {
            for (double mm : lengths) {
                const engine::UnitOptions options{style, decimals, rounding, 0};
                const std::u16string text = MakeUnitText(mm, options);
                const std::string fault = style_shape::ReadBackFault(mm, options, text);
                if (!fault.empty() && ++failures <= 5) {
                    ADD_FAILURE() << "style " << style << ", " << decimals << " decimals, rounding "
                                  << rounding << ": " << mm << " mm gives ‹" << U8(text) << "›, "
                                  << fault;
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// The host's forms of a result read back as the plain result does: grouped
// by ",", then also in full width (‹１，８２０ｍｍ›), wholly a length each
// time. A result without its unit reads as that many millimetres, whatever
// the style; only mm's unitless result is the length it was written from.
TEST_P(RoundTrip, HostFormsReadBackAsThePlainText) {
    const int style = GetParam();
    static const std::vector<double> lengths = Lengths();
    int failures = 0;
    const auto fail = [&](const engine::UnitOptions& o, double mm, const std::u16string& text,
                          const char* what) {
        if (++failures <= 5) {
            ADD_FAILURE() << "style " << style << ", " << o.decimals << " decimals, rounding "
                          << o.rounding << ": " << mm << " mm as ‹" << U8(text) << "› " << what;
        }
    };
    for (int decimals : {0, 2, 5}) {
        for (int rounding = 0; rounding <= 2; ++rounding) {
            for (double mm : lengths) {
                engine::UnitOptions options{style, decimals, rounding, 0};
                const std::u16string plain = MakeUnitText(mm, options);
                if (plain.empty()) continue;
                const double back = engine::GetMmValue(plain);
                options.grouping = 1;
                const std::u16string grouped = MakeUnitText(mm, options);
                const std::u16string wide = engine::WidenLengthText(grouped);
                for (const std::u16string& form : {grouped, wide}) {
                    if (engine::ReadWholeLength(form) != back) fail(options, mm, form, "differs");
                }
                if (!engine::IsSingleUnitStyle(style)) continue;
                options.noUnit = 1;
                const std::u16string bare = MakeUnitText(mm, options);
                const double number = StrToFloat0(RemoveGroupCommas(bare));
                if (engine::ReadWholeLength(bare) != number) fail(options, mm, bare, "not mm");
                if ((number == back) != (style == 0 || back == 0))
                    fail(options, mm, bare, "reads as the length only in mm");
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// On the 910 module a 尺貫 result reads back in the module's 尺: every whole
// millimetre from 1 to 5000 written in a 尺貫 style comes back within one
// step of its last unit, now 1.001 times the legal one. Read in the legal 尺
// instead, 5000 mm would come back 5 mm short, far beyond the step of 毛.
TEST(RoundTrip, TheModule910ReadsBackInItsOwnShaku) {
    int failures = 0;
    for (int style = StyleNamed(u"尺"); style <= StyleNamed(u"里町間尺寸分厘毛"); ++style) {
        const style_shape::Shape shape = style_shape::ShapeOf(style);
        for (int decimals = 0; decimals <= 2; ++decimals) {
            const double step = shape.lastUnit * 1.001 / std::pow(10.0, decimals);
            for (int rounding = 0; rounding <= 2; ++rounding) {
                engine::UnitOptions options{style, decimals, rounding, 0};
                options.module910 = 1;
                for (int mm = 1; mm <= 5000; ++mm) {
                    const std::u16string text = MakeUnitText(mm, options);
                    const auto back = engine::ReadWholeLength(text, true);
                    const bool right =
                        text.empty() ? mm < step : back && std::fabs(*back - mm) <= step * 1.000001;
                    if (!right && ++failures <= 5) {
                        ADD_FAILURE()
                            << "style " << style << ", " << decimals << " decimals, rounding "
                            << rounding << ": " << mm << " mm gives ‹" << U8(text)
                            << "›, read back as " << (back ? *back : 0.0);
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(AllStyles, RoundTrip, ::testing::Range(0, engine::kOutputStyleCount));

// The shapes are found by list text; a text that named no style would leave
// its style measured as a single unit.
TEST(StyleShape, EveryNamedShapeIsAStyle) {
    for (const style_shape::NamedShape& named : style_shape::kNamedShapes) {
        EXPECT_GE(engine::FindOutputStyle(named.style), 0) << U8(named.style);
    }
    int fractions = 0;
    for (int style = 0; style < engine::kOutputStyleCount; ++style) {
        fractions +=
            engine::OutputStyleItem(style).substr(1).starts_with(style_shape::kInchFraction);
    }
    EXPECT_EQ(fractions, 9);  // 1/1 to 1/256
}

}  // namespace
