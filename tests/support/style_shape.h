// Test helper: what each output style writes, in millimetres: the unit of its
// last place (one rounding step) and its largest unit, whose count overflows at
// 10^15. What MakeUnitText writes must read back within one step.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "ValueEngine.h"

namespace style_shape {

inline double Rate(std::u16string_view unit) {
    return engine::GetUnitRate(unit);
}

// What a style writes, in millimetres: the unit of its last place and its
// largest unit (whose count overflows at 10^15).
struct Shape {
    double lastUnit;
    double largestUnit;
    bool compound;
    bool decimalsApply = true;
};

inline Shape ShapeOf(int style) {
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

// Why the text MakeUnitText wrote for mm with these options is wrong, or ""
// when it is right: written although the count of the largest unit reaches
// 10^15, empty although it could be written, or not reading back within one
// rounding step. Near the overflow boundary either outcome is accepted.
inline std::string ReadBackFault(double mm, const engine::UnitOptions& options,
                                 const std::u16string& text) {
    const Shape shape = ShapeOf(options.style);
    const double step =
        shape.decimalsApply ? shape.lastUnit / std::pow(10.0, options.decimals) : shape.lastUnit;
    const double largestCount = std::fabs(mm) / shape.largestUnit;
    const bool mayOverflow = !(largestCount < 0.999999e15);  // NaN and infinity included
    const bool mustOverflow = !(largestCount <= 1.000001e15);
    const bool roundsToZero = shape.compound && std::fabs(mm) < step;
    if (text.empty()) return mayOverflow || roundsToZero ? "" : "empty";
    if (mustOverflow) return "written although its count reaches 10^15";
    const double back = engine::GetMmValue(text);
    if (std::fabs(back - mm) > step + 1e-12 * std::fabs(mm)) {
        return "reads back as " + std::to_string(back);
    }
    return "";
}

}  // namespace style_shape
