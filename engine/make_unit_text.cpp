// MakeUnitText: the frame every style shares (options, sign, overflow) around its family's body.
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

}  // namespace

std::u16string MakeUnitText(double mm, const UnitOptions& options) {
    if (!InRange(options.style, kOutputStyleCount) ||
        !InRange(options.decimals, static_cast<int>(kScales.size())) ||
        !InRange(options.rounding, kRoundingModeCount) || !std::isfinite(mm)) {
        return {};
    }
    const OutputStyle& style = kOutputStyles[static_cast<size_t>(options.style)];
    const Format format{options.decimals, options.rounding, options.keepZeros,
                        kScales[static_cast<size_t>(options.decimals)]};

    const bool negative = mm < 0;  // negative zero is not
    const double v = ToUnit(negative ? -mm : mm, style.multiplier);
    if (!std::isfinite(v)) return {};  // beyond the double range in this unit

    std::u16string text;
    text.reserve(32);  // one allocation holds nearly every text
    if (negative) text.push_back(u'-');
    kBodyWriters[static_cast<size_t>(style.family)](style, v, format, text);
    // An empty body (a compound length that rounds to zero) stays empty, sign
    // or not. A number of 16 or more whole digits comes out in exponent form
    // and cannot be written: the caller keeps the text it had.
    if (text.size() == (negative ? 1u : 0u) || text.find(u'E') != std::u16string::npos) return {};
    // A length that rounds to nothing is no negative length: "-.5" is ‹0m›, not ‹-0m›.
    if (negative && !ShowsNonZero(std::u16string_view(text).substr(1))) text.erase(0, 1);
    return text;
}

}  // namespace engine
