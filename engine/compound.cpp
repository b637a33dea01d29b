// Compound styles: whole counts of the larger units, then the rest, ‹1m 23cm 4.56mm›, ‹3尺 3寸›.
#include "format_steps.h"

namespace engine {
namespace {

// Before each part of the result: one blank, unless it is the first
// of the body, which starts at bodyStart, so no result ends with a blank.
void StartPart(std::u16string& out, size_t bodyStart) {
    if (out.size() > bodyStart) out += u' ';
}

}  // namespace

// Every compound style counts in its last unit: the whole length is rounded
// once, in steps of that unit at the kept decimals and in the chosen mode,
// and only then split into the larger units, largest first. So a carry
// reaches them (999.9996 mm at three decimals is ‹1m›), and since the rest is
// a whole number of steps below the smallest of them, the last unit never
// reads one of the unit above. A unit whose count is zero is left out, and
// so is a last unit that prints as zero.
void WriteCompound(const OutputStyle& style, double v, const Format& format, std::u16string& out) {
    const size_t bodyStart = out.size();
    v = RoundStep(v, format);
    for (const Component& unit : style.Leading()) {
        // A unit over twice the length holds it less than once whatever the
        // division rounds to; it is passed over without one.
        if (v < unit.divisor * 0.5) continue;
        const long double whole = WholeUnits(v, unit);
        if (whole < 1) continue;
        StartPart(out, bodyStart);
        AppendCount(out, RoundedToDouble(whole), format);
        AppendShort(out, unit.text);
        v = RoundedToDouble(v - whole * unit.divisor);
    }
    const size_t lastStart = out.size();
    StartPart(out, bodyStart);
    const size_t numberStart = out.size();
    AppendFixed(out, v, format);
    if (ShowsNonZero(std::u16string_view(out).substr(numberStart))) {
        AppendShort(out, style.lastText);
    } else {
        out.resize(lastStart);
    }
}

}  // namespace engine
