// Compound styles: whole counts of the larger units, then the rest, ‹1m 23cm 4.56mm›, ‹3尺 3寸›.
#include <array>

#include "format_steps.h"

namespace engine {
namespace {

// A rounded length taken apart: the whole count of each leading unit, largest
// first, and the last unit's text (empty when it is left out).
struct Counts {
    std::array<double, std::tuple_size_v<decltype(OutputStyle::leading)>> leading{};
    std::u16string last;
};

// Splits v, whole rounding units at the kept decimals, into the leading
// counts; returns what is left, in rounding units.
double SplitLeading(const OutputStyle& style, double v, Counts& counts) {
    size_t i = 0;
    for (const Component& unit : style.Leading()) {
        double& count = counts.leading[i++];
        count = 0;
        // A unit over twice the length holds it less than once whatever the
        // division rounds to; it is passed over without one.
        if (v < unit.divisor * 0.5) continue;
        const long double whole = WholeUnits(v, unit);
        if (whole < 1) continue;
        count = RoundedToDouble(whole);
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

// One more of the smallest leading unit in place of the last: the leading
// counts of Σ n × D + D, which may carry on into the larger units
// (‹9尺 9寸 10分› is ‹10尺›).
void CarryIntoLeading(const OutputStyle& style, Counts& counts) {
    const std::span<const Component> leading = style.Leading();
    long double held = leading.back().divisor;
    for (size_t i = 0; i < leading.size(); ++i) held += counts.leading[i] * leading[i].divisor;
    SplitLeading(style, RoundedToDouble(held), counts);
    counts.last.clear();
}

// The written parts, one blank between two of them and none after the last.
void Join(const OutputStyle& style, const Counts& counts, std::u16string& out) {
    bool written = false;
    const std::span<const Component> leading = style.Leading();
    for (size_t i = 0; i < leading.size(); ++i) {
        if (counts.leading[i] == 0) continue;
        if (written) out += u' ';
        AppendCount(out, counts.leading[i]);
        AppendShort(out, leading[i].text);
        written = true;
    }
    if (counts.last.empty()) return;
    if (written) out += u' ';
    out += counts.last;
    AppendShort(out, style.last.text);
}

}  // namespace

// The rounding acts on the rounding unit before anything is split off, so a
// carry reaches the larger units (999.9996 mm at three decimals is ‹1m›). A
// unit whose count is zero is left out, and so is a last unit that prints as
// zero.
void WriteCompound(const OutputStyle& style, double v, const Format& format, std::u16string& out) {
    Counts counts;
    const double rest = SplitLeading(style, RoundStep(v, format), counts);
    counts.last = Fixed(LastUnit(style, rest, format), format);
    if (ReadsUnitAbove(style, counts.last)) {
        CarryIntoLeading(style, counts);
    } else if (!ShowsNonZero(counts.last)) {
        counts.last.clear();
    }
    Join(style, counts, out);
}

}  // namespace engine
