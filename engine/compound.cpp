// Compound styles: whole counts of the larger units, then the rest, ‹1m 23cm 4.56mm›, ‹3尺 3寸›.
#include "format_steps.h"

namespace engine {
// The rounding acts on the rounding unit before anything is split off, so a
// carry reaches the larger units (999.9996 mm at three decimals is ‹1m ›). A
// unit whose count is zero is left out, and so is a last unit that prints as
// zero; every written count keeps its blank, so ‹1m › ends in one.
void WriteCompound(const OutputStyle& style, double v, const Format& format, std::u16string& out) {
    v = RoundStep(v, format);
    for (const Component& unit : style.Leading()) {
        // A unit over twice the length holds it less than once whatever the
        // division rounds to; it is passed over without one.
        if (v < unit.divisor * 0.5) continue;
        const long double whole = WholeUnits(v, unit);
        if (whole < 1) continue;
        AppendCount(out, RoundedToDouble(whole));
        AppendShort(out, unit.text);
        v = RoundedToDouble(v - whole * unit.divisor);
    }
    // Most styles end in their rounding unit, where the division is by 1.
    const double last = style.last.divisor == 1
                            ? v
                            : RoundedToDouble(v / static_cast<long double>(style.last.divisor));
    const std::u16string rest = Fixed(last, format);
    if (ShowsNonZero(rest)) {
        out += rest;
        AppendShort(out, style.last.text);
    }
}

}  // namespace engine
