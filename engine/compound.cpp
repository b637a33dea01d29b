// Compound styles: whole counts of the larger units, then the rest, ‹1m 23cm 4.56mm›, ‹3尺 3寸›.
#include "format_steps.h"

namespace engine {
namespace {

// Before each part of the result: one blank, unless it is the first
// of the body, which starts at bodyStart, so no result ends with a blank.
void StartPart(std::u16string& out, size_t bodyStart) {
    if (out.size() > bodyStart) out += u' ';
}

// Writes the whole count of each leading unit in v (rounding units at the kept
// decimals), largest first, leaving out a unit whose count is zero; returns
// what is left, in rounding units.
double WriteLeading(const OutputStyle& style, double v, std::u16string& out, size_t bodyStart) {
    for (const Component& unit : style.Leading()) {
        // A unit over twice the length holds it less than once whatever the
        // division rounds to; it is passed over without one.
        if (v < unit.divisor * 0.5) continue;
        const long double whole = WholeUnits(v, unit);
        if (whole < 1) continue;
        StartPart(out, bodyStart);
        AppendCount(out, RoundedToDouble(whole));
        AppendShort(out, unit.text);
        v = RoundedToDouble(v - whole * unit.divisor);
    }
    return v;
}

// The last unit's value at the kept decimals. Most styles end in their
// rounding unit, which is rounded already. 尺寸 to 尺寸分厘 end in a coarser
// unit, whose last decimal is rounded half up whatever the mode, on its digits
// as FixedStr would write them: 0.825寸 is held as 0.82499..., and reads 0.83.
double LastUnit(const OutputStyle& style, double rest, const Format& format) {
    if (style.last.divisor == 1) return rest;
    const double value = RoundedToDouble(rest / static_cast<long double>(style.last.divisor));
    return RoundedToDouble(RoundingCount(value, 1, format.decimals, kHalfUp) /
                           static_cast<long double>(format.scale));
}

// Whether the last unit's text reads one whole of the smallest leading unit
// or more. The rest is below that unit, but 尺寸 to 尺寸分厘 round in 毛 and
// write 寸, 分 or 厘 half up, so 9.97寸 reads ‹10寸› at no decimals.
bool ReadsUnitAbove(const OutputStyle& style, std::u16string_view last) {
    const double whole = style.Leading().back().divisor / style.last.divisor;
    double read = 0;
    for (const char16_t c : last) {
        if (c < u'0' || c > u'9') break;
        read = read * 10 + (c - u'0');
    }
    return read >= whole;
}

}  // namespace

// The rounding acts on the rounding unit before anything is split off, so a
// carry reaches the larger units (999.9996 mm at three decimals is ‹1m›). A
// unit whose count is zero is left out, and so is a last unit that prints as
// zero. A last unit that reads a whole unit above it is one more of that
// unit: the leading units are written again from what they held plus one of
// the smallest (Σ n × D + D, whole rounding units), and the carry may run on
// (‹9尺 9寸 10分› is ‹10尺›).
void WriteCompound(const OutputStyle& style, double v, const Format& format, std::u16string& out) {
    const size_t bodyStart = out.size();
    const double rounded = RoundStep(v, format);
    const double rest = WriteLeading(style, rounded, out, bodyStart);
    const std::u16string last = Fixed(LastUnit(style, rest, format), format);
    if (ReadsUnitAbove(style, last)) {
        const long double held = static_cast<long double>(rounded) - rest;
        out.resize(bodyStart);
        WriteLeading(style, RoundedToDouble(held + style.Leading().back().divisor), out, bodyStart);
    } else if (ShowsNonZero(last)) {
        StartPart(out, bodyStart);
        out += last;
        AppendShort(out, style.last.text);
    }
}

}  // namespace engine
