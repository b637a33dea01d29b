// Test helper: what each output style writes, in millimetres: the unit of its
// last place (one rounding step) and its largest unit, whose count overflows at
// 10^15. What MakeUnitText writes must read back within one step.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "engine/ValueEngine.h"
#include "myfunc/MyFunc.h"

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

// The styles whose last place or largest unit is not their list text, by
// that text: the units of the last place and of the largest count.
struct NamedShape {
    std::u16string_view style, lastUnit, largestUnit;
    bool compound;
};
// clang-format off
inline constexpr NamedShape kNamedShapes[] = {
    {u"km・m・cm・mm", u"mm", u"km", true},
    {u"km・m・mm", u"mm", u"km", true},
    {u"m・cm・mm", u"mm", u"m", true},
    {u"m・mm", u"mm", u"m", true},
    {u"cm・mm", u"mm", u"cm", true},
    {u"ヤード・ポンド法", u"in", u"mi", true},
    {u"′-″(.)", u"in", u"ft", false},
    // 尺寸 to 尺寸分厘 write their last unit half up from a 毛 value.
    {u"尺寸", u"寸", u"尺", true},
    {u"尺寸分", u"分", u"尺", true},
    {u"尺寸分厘", u"厘", u"尺", true},
    {u"尺寸分厘毛", u"毛", u"尺", true},
    {u"丈尺寸分厘毛", u"毛", u"丈", true},
    {u"里町間尺", u"尺", u"里", true},
    {u"里町間尺寸分厘毛", u"毛", u"里", true},
};
// clang-format on
// The feet and inch fraction styles are this text and n, for 1/n inch.
inline constexpr std::u16string_view kInchFraction = u"′-″1/";

inline Shape ShapeOf(int style) {
    const std::u16string_view listText = engine::OutputStyleItem(style).substr(1);
    for (const NamedShape& named : kNamedShapes) {
        if (named.style == listText) {
            return {Rate(named.lastUnit), Rate(named.largestUnit), named.compound};
        }
    }
    if (listText.starts_with(kInchFraction)) {  // decimals do not apply to a fraction
        const int n = StrToInt0(listText.substr(kInchFraction.size()));
        return {Rate(u"in") / n, Rate(u"ft"), false, false};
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
