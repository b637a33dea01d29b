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
    bool decimalsApply = true;
};

// The styles whose last place or largest unit is not their list text, by
// that text: the units of the last place and of the largest count.
struct NamedShape {
    std::u16string_view style, lastUnit, largestUnit;
};
// clang-format off
inline constexpr NamedShape kNamedShapes[] = {
    {u"km・m・cm・mm", u"mm", u"km"},
    {u"km・m・mm", u"mm", u"km"},
    {u"m・cm・mm", u"mm", u"m"},
    {u"m・mm", u"mm", u"m"},
    {u"cm・mm", u"mm", u"cm"},
    {u"ヤード・ポンド法", u"in", u"mi"},
    {u"′-″(.)", u"in", u"ft"},
    {u"尺寸", u"寸", u"尺"},
    {u"尺寸分", u"分", u"尺"},
    {u"尺寸分厘", u"厘", u"尺"},
    {u"尺寸分厘毛", u"毛", u"尺"},
    {u"丈尺寸分厘毛", u"毛", u"丈"},
    {u"里町間尺", u"尺", u"里"},
    {u"里町間尺寸分厘毛", u"毛", u"里"},
};
// clang-format on
// The feet and inch fraction styles are this text and n, for 1/n inch.
inline constexpr std::u16string_view kInchFraction = u"′-″1/";

inline Shape ShapeOf(int style) {
    const std::u16string_view listText = engine::OutputStyleItem(style).substr(1);
    for (const NamedShape& named : kNamedShapes) {
        if (named.style == listText) {
            return {Rate(named.lastUnit), Rate(named.largestUnit)};
        }
    }
    if (listText.starts_with(kInchFraction)) {  // decimals do not apply to a fraction
        const int n = StrToInt0(listText.substr(kInchFraction.size()));
        return {Rate(u"in") / n, Rate(u"ft"), false};
    }
    return {Rate(listText), Rate(listText)};  // single unit: the list text is the unit
}

// Why the text MakeUnitText wrote for mm with these options is wrong, or ""
// when it is right: written although the count of the largest unit reaches
// 10^15, empty although it could be written, reading as no length although
// mm is one, or not reading back within one rounding step. Near the overflow
// boundary either outcome is accepted, and so is either below one step,
// where a length may round to nothing.
inline std::string ReadBackFault(double mm, const engine::UnitOptions& options,
                                 const std::u16string& text) {
    const Shape shape = ShapeOf(options.style);
    const double step =
        shape.decimalsApply ? shape.lastUnit / std::pow(10.0, options.decimals) : shape.lastUnit;
    const double largestCount = std::fabs(mm) / shape.largestUnit;
    const bool mayOverflow = !(largestCount < 0.999999e15);  // NaN and infinity included
    const bool mustOverflow = !(largestCount <= 1.000001e15);
    const bool mayRoundToNothing = std::fabs(mm) < step;
    if (text.empty()) return mayOverflow || mayRoundToNothing ? "" : "empty";
    if (mustOverflow) return "written although its count reaches 10^15";
    const double back = engine::GetMmValue(text);
    if (back == 0 && mm != 0) return "reads as no length";
    if (std::fabs(back - mm) > step + 1e-12 * std::fabs(mm)) {
        return "reads back as " + std::to_string(back);
    }
    return "";
}

}  // namespace style_shape
