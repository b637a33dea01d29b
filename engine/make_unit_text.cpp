// WriteUnitText: the frame of every style (options, sign, what cannot be written) around a body.
#include <array>
#include <cmath>

#include "format_steps.h"

namespace engine {
namespace {

using BodyWriter = void (*)(const OutputStyle&, double, const Format&, std::u16string&);

// Indexed by Family.
constexpr std::array<BodyWriter, 4> kBodyWriters = {
    WriteSingleUnit,
    WriteCompound,
    WriteFeetDecimalInches,
    WriteFeetInchFraction,
};
static_assert(static_cast<size_t>(Family::FeetInchFraction) == kBodyWriters.size() - 1);

// q = 10^decimals; all ten are exact doubles.
constexpr std::array<double, 10> kScales = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

bool InRange(int value, int count) {
    return value >= 0 && value < count;
}

// The text of a length in text, empty unless it fits, and whether it does.
LengthFit Write(double mm, const UnitOptions& options, std::u16string& text) {
    if (!InRange(options.style, kOutputStyleCount) ||
        !InRange(options.decimals, static_cast<int>(kScales.size())) ||
        !InRange(options.rounding, kRoundingModeCount) || !std::isfinite(mm)) {
        return LengthFit::TooLong;
    }
    const OutputStyle& style = kOutputStyles[static_cast<size_t>(options.style)];
    const Format format{options.decimals,    options.rounding,
                        options.keepZeros,   options.grouping != 0,
                        options.noUnit != 0, kScales[static_cast<size_t>(options.decimals)]};

    const bool negative = mm < 0;  // negative zero is not
    const double v = ToUnit(negative ? -mm : mm,
                            options.module910 != 0 ? style.moduleMultiplier : style.multiplier);
    if (!std::isfinite(v)) return LengthFit::TooLong;  // beyond the double range in this unit

    text.reserve(32);  // one allocation holds nearly every text
    if (negative) text.push_back(u'-');
    kBodyWriters[static_cast<size_t>(style.family)](style, v, format, text);
    // A number of 16 or more whole digits comes out in exponent form and
    // cannot be written, and neither can 0 in a compound style, which has no
    // form of it. A length that reads as none would destroy the value it
    // stood for; only a length of 0 is written as 0. Each leaves the caller's
    // text as it was. (No unit's text holds a digit or an "E".)
    const std::u16string_view body = std::u16string_view(text).substr(negative ? 1 : 0);
    LengthFit fit = LengthFit::Written;
    if (body.find(u'E') != std::u16string_view::npos) {
        fit = LengthFit::TooLong;
    } else if (!ShowsNonZero(body) && mm != 0) {
        fit = LengthFit::RoundsToNothing;
    } else if (body.empty()) {
        fit = LengthFit::TooLong;
    }
    if (fit != LengthFit::Written) text.clear();
    return fit;
}

}  // namespace

UnitText WriteUnitText(double mm, const UnitOptions& options) {
    UnitText result;
    result.fit = Write(mm, options, result.text);
    return result;
}

std::u16string MakeUnitText(double mm, const UnitOptions& options) {
    std::u16string text;
    Write(mm, options, text);
    return text;
}

}  // namespace engine
