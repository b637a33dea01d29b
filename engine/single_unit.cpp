// Single-unit styles: the rounded value and the unit, ‹1.23m›, ‹3.3尺›, or the value alone.
#include "format_steps.h"

namespace engine {

void WriteSingleUnit(const OutputStyle& style, double v, const Format& format,
                     std::u16string& out) {
    AppendFixed(out, RoundStep(v, format), format);
    if (!format.noUnit) AppendShort(out, style.lastText);
}

}  // namespace engine
