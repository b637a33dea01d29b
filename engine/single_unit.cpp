// Single-unit styles: the rounded value and the unit, ‹1.23m›, ‹3.3尺›.
#include "format_steps.h"

namespace engine {

void WriteSingleUnit(const OutputStyle& style, double v, const Format& format,
                     std::u16string& out) {
    out += Fixed(RoundStep(v, format), format);
    AppendShort(out, style.last.text);
}

}  // namespace engine
