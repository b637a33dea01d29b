// Formatter and parser agree: what MakeUnitText writes reads back within one step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ValueEngine.h"
#include "support/u8.h"

namespace {

using engine::GetMmValue;
using engine::GetUnitRate;
using engine::MakeUnitText;

double Rate(std::u16string_view unit) {
    return GetUnitRate(unit);
}

// What a style writes, in millimetres: the unit of its last place and its
// largest unit (whose count overflows at 10^15).
struct Shape {
    double lastUnit;
    double largestUnit;
    bool compound;
    bool decimalsApply = true;
};

Shape ShapeOf(int style) {
    const std::u16string_view listText = engine::OutputStyleItem(style).substr(1);
    const double in = Rate(u"in"), ft = Rate(u"ft");
    switch (style) {
        case 11:
        case 12:
            return {1, Rate(u"km"), true};
        case 13:
        case 14:
            return {1, Rate(u"m"), true};
        case 15:
            return {1, Rate(u"cm"), true};
        case 25:
            return {in, Rate(u"mi"), true};
        case 26:
            return {in, ft, false};
        // 尺寸 to 尺寸分厘 write their last unit half up from a 毛 value.
        case 45:
            return {Rate(u"寸"), Rate(u"尺"), true};
        case 46:
            return {Rate(u"分"), Rate(u"尺"), true};
        case 47:
            return {Rate(u"厘"), Rate(u"尺"), true};
        case 48:
            return {Rate(u"毛"), Rate(u"尺"), true};
        case 49:
            return {Rate(u"毛"), Rate(u"丈"), true};
        case 50:
            return {Rate(u"尺"), Rate(u"里"), true};
        case 51:
            return {Rate(u"毛"), Rate(u"里"), true};
        default:
            break;
    }
    if (style >= 27 && style <= 35) {
        const int n = 1 << (style - 27);
        return {in / n, ft, false, false};
    }
    return {Rate(listText), Rate(listText), false};  // single unit: the list text is the unit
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
    const Shape shape = ShapeOf(style);
    static const std::vector<double> lengths = Lengths();
    int failures = 0;
    for (int decimals = 0; decimals <= 9; ++decimals) {
        const double step =
            shape.decimalsApply ? shape.lastUnit / std::pow(10.0, decimals) : shape.lastUnit;
        for (int rounding = 0; rounding <= 2; ++rounding) {
            for (double mm : lengths) {
                const std::u16string text = MakeUnitText(mm, {style, decimals, rounding, 0});
                const double largestCount = std::fabs(mm) / shape.largestUnit;
                const bool mayOverflow = largestCount >= 0.999999e15;
                const bool mustOverflow = largestCount > 1.000001e15;
                const bool roundsToZero = shape.compound && std::fabs(mm) < step;
                const double back = GetMmValue(text);
                std::string fault;
                if (text.empty()) {
                    if (!mayOverflow && !roundsToZero) fault = "empty";
                } else if (mustOverflow) {
                    fault = "written although its count reaches 10^15";
                } else if (std::fabs(back - mm) > step + 1e-12 * std::fabs(mm)) {
                    fault = "reads back as " + std::to_string(back);
                }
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

INSTANTIATE_TEST_SUITE_P(AllStyles, RoundTrip, ::testing::Range(0, engine::kOutputStyleCount));

}  // namespace
