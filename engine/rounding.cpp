// The rounding step R(v) = Int(v × q + addend) / q in extended precision.
#include <array>

#include "format_steps.h"

namespace engine {
namespace {

// What is added below the last kept place before truncating, by rounding mode.
// Truncation adds a thousandth, so a value a hair short of the next step
// (0.29999... written as 0.3) still reaches it; rounding up adds nine tenths,
// so a first dropped digit of 1 to 9 counts; half up adds one half.
constexpr std::array<long double, kRoundingModeCount> kAddend = {0.001L, 0.9L, 0.5L};

}  // namespace

double RoundStep(double v, const Format& format) {
    const long double q = format.scale;
    return RoundedToDouble(Trunc(v * q + kAddend[static_cast<size_t>(format.rounding)]) / q);
}

}  // namespace engine
