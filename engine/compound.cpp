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
        const long double count = v / static_cast<long double>(unit.divisor);
        if (count < 1) continue;
        const long double whole = std::trunc(count);
        out += FloatStr(Stored(whole));
        out += unit.text;
        v = Stored(v - whole * unit.divisor);
    }
    const std::u16string rest =
        Fixed(Stored(v / static_cast<long double>(style.last.divisor)), format);
    if (StrToFloat0(rest) != 0) {
        out += rest;
        out += style.last.text;
    }
}

}  // namespace engine
