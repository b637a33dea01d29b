// The 52 output styles of the unit list: item text, family, multiplier and compound components.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/ValueEngine.h"
#include "unit_table.h"

namespace engine {

enum class Family : unsigned char {
    SingleUnit,         // one number and the unit: ‹1.23m›
    Compound,           // whole counts of larger units, then the rest: ‹1m 23cm 4.56mm›
    FeetDecimalInches,  // ‹3′-3.37″›
    FeetInchFraction,   // ‹3′-3 3/8″›
};

// A leading unit of a compound style.
struct Component {
    double divisor = 0;          // rounding units in one of this unit
    std::u16string_view text;    // the unit written after its count
    long double reciprocal = 0;  // 1 / divisor, for counting whole units
};

struct OutputStyle {
    std::u16string_view item;  // the unit list item, with its leading U+3000
    Family family = Family::SingleUnit;
    double multiplier = 0;  // rounding units per millimetre
    // The same with the 910 module's 尺; the multiplier itself for a style of
    // metric or imperial units, which the module leaves alone.
    double moduleMultiplier = 0;
    std::array<Component, 7> leading{};
    size_t leadingCount = 0;
    // The unit the style rounds in, written after the last number (the suffix
    // of a single unit); the feet-inch styles write marks of their own.
    std::u16string_view lastText{};
    int fraction = 0;  // n of the 1/n inch styles

    constexpr std::u16string_view ListText() const { return item.substr(1); }
    constexpr std::span<const Component> Leading() const { return {leading.data(), leadingCount}; }
};

namespace styles {

// A style that rounds in unit: its multipliers are the doubles nearest to
// units per millimetre, with the legal 尺 and with the 910 module's (the same
// for a unit that is no 尺貫 unit).
constexpr OutputStyle RoundingIn(std::u16string_view unit, OutputStyle style) {
    const UnitSpelling& spelling = SpellingNamed(unit);
    style.multiplier = spelling.SizeIn(false).PerMillimetre();
    style.moduleMultiplier = spelling.SizeIn(true).PerMillimetre();
    return style;
}

// The list text is the unit.
constexpr OutputStyle SingleUnit(std::u16string_view item) {
    const std::u16string_view unit = item.substr(1);
    return RoundingIn(unit, {.item = item, .lastText = unit});
}

// Rounds in lastUnit, then writes one whole count per leading unit ("km",
// "m" ...) and the rest in the last unit. Every divisor comes from the unit
// table and must be a whole number of the last unit.
constexpr OutputStyle Compound(std::u16string_view item,
                               std::initializer_list<std::u16string_view> leadingUnits,
                               std::u16string_view lastUnit) {
    OutputStyle style =
        RoundingIn(lastUnit, {.item = item, .family = Family::Compound, .lastText = lastUnit});
    for (std::u16string_view name : leadingUnits) {
        const double divisor = WholeCount(UnitNamed(name), UnitNamed(lastUnit));
        style.leading[style.leadingCount++] = {divisor, name, 1.0L / divisor};
    }
    return style;
}

constexpr OutputStyle FeetDecimalInches(std::u16string_view item) {
    return RoundingIn(u"in", {.item = item, .family = Family::FeetDecimalInches});
}

constexpr OutputStyle FeetInchFraction(std::u16string_view item, int n) {
    return RoundingIn(u"in", {.item = item, .family = Family::FeetInchFraction, .fraction = n});
}

}  // namespace styles

// The index is the style code the dialog stores; the item texts are output
// (the single-unit suffix is the item), so they must stay exactly as they are.
// clang-format off
inline constexpr std::array<OutputStyle, kOutputStyleCount> kOutputStyles = {
    styles::SingleUnit(u"　mm"),
    styles::SingleUnit(u"　cm"),
    styles::SingleUnit(u"　dm"),
    styles::SingleUnit(u"　m"),
    styles::SingleUnit(u"　km"),
    styles::SingleUnit(u"　Mm"),
    styles::SingleUnit(u"　Gm"),
    styles::SingleUnit(u"　Tm"),
    styles::SingleUnit(u"　μm"),
    styles::SingleUnit(u"　nm"),
    styles::SingleUnit(u"　pm"),
    styles::Compound(u"　km・m・cm・mm", {u"km", u"m", u"cm"}, u"mm"),
    styles::Compound(u"　km・m・mm", {u"km", u"m"}, u"mm"),
    styles::Compound(u"　m・cm・mm", {u"m", u"cm"}, u"mm"),
    styles::Compound(u"　m・mm", {u"m"}, u"mm"),
    styles::Compound(u"　cm・mm", {u"cm"}, u"mm"),
    styles::SingleUnit(u"　\u212B"),  // the angstrom sign, not U+00C5
    styles::SingleUnit(u"　Ｍ"),
    styles::SingleUnit(u"　in"),
    styles::SingleUnit(u"　ft"),
    styles::SingleUnit(u"　yd"),
    styles::SingleUnit(u"　rd"),
    styles::SingleUnit(u"　ch"),
    styles::SingleUnit(u"　fur"),
    styles::SingleUnit(u"　mi"),
    styles::Compound(u"　ヤード・ポンド法", {u"mi", u"fur", u"ch", u"rd", u"yd", u"ft"}, u"in"),
    styles::FeetDecimalInches(u"　′-″(.)"),
    styles::FeetInchFraction(u"　′-″1/1", 1),
    styles::FeetInchFraction(u"　′-″1/2", 2),
    styles::FeetInchFraction(u"　′-″1/4", 4),
    styles::FeetInchFraction(u"　′-″1/8", 8),
    styles::FeetInchFraction(u"　′-″1/16", 16),
    styles::FeetInchFraction(u"　′-″1/32", 32),
    styles::FeetInchFraction(u"　′-″1/64", 64),
    styles::FeetInchFraction(u"　′-″1/128", 128),
    styles::FeetInchFraction(u"　′-″1/256", 256),
    styles::SingleUnit(u"　尺"),
    styles::SingleUnit(u"　寸"),
    styles::SingleUnit(u"　分"),
    styles::SingleUnit(u"　厘"),
    styles::SingleUnit(u"　毛"),
    styles::SingleUnit(u"　丈"),
    styles::SingleUnit(u"　間"),
    styles::SingleUnit(u"　町"),
    styles::SingleUnit(u"　里"),
    styles::Compound(u"　尺寸", {u"尺"}, u"寸"),
    styles::Compound(u"　尺寸分", {u"尺", u"寸"}, u"分"),
    styles::Compound(u"　尺寸分厘", {u"尺", u"寸", u"分"}, u"厘"),
    styles::Compound(u"　尺寸分厘毛", {u"尺", u"寸", u"分", u"厘"}, u"毛"),
    styles::Compound(u"　丈尺寸分厘毛", {u"丈", u"尺", u"寸", u"分", u"厘"}, u"毛"),
    styles::Compound(u"　里町間尺", {u"里", u"町", u"間"}, u"尺"),
    styles::Compound(u"　里町間尺寸分厘毛", {u"里", u"町", u"間", u"尺", u"寸", u"分", u"厘"}, u"毛"),
};
// clang-format on

// The table against the figures the styles are known by.
static_assert(kOutputStyles[18].multiplier == 0.03937007874015748);     // in
static_assert(kOutputStyles[17].multiplier == 5.399568034557235e-07);   // nautical mile
static_assert(kOutputStyles[43].multiplier == 9.166666666666666e-06);   // 町
static_assert(kOutputStyles[44].multiplier == 2.5462962962962963e-07);  // 里
static_assert(kOutputStyles[25].leading[0].divisor == 63360);           // inches in a mile
static_assert(kOutputStyles[50].multiplier == 0.0033 &&
              kOutputStyles[50].leading[0].divisor == 12960);
static_assert(kOutputStyles[51].multiplier == 33 &&
              kOutputStyles[51].leading[0].divisor == 129600000);
static_assert(kOutputStyles[45].multiplier == 0.033 &&  // 尺寸 counts in 寸
              kOutputStyles[45].leading[0].divisor == 10);
// The 910 module moves only the 尺貫 styles: 3/910 尺 and 3/91 寸 per millimetre.
static_assert(kOutputStyles[36].moduleMultiplier == 3.0 / 910 &&
              kOutputStyles[45].moduleMultiplier == 30.0 / 910);
static_assert(kOutputStyles[3].moduleMultiplier == kOutputStyles[3].multiplier &&
              kOutputStyles[35].moduleMultiplier == kOutputStyles[35].multiplier);

}  // namespace engine
