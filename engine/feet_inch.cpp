// Feet-and-inch styles: decimal inches ‹3′-3.37″› and inch fractions ‹3′-3 3/8″›.
#include "format_steps.h"

namespace engine {
namespace {

constexpr std::u16string_view kFootMark = u"\u2032-";  // prime and hyphen
constexpr std::u16string_view kInchMark = u"\u2033";   // double prime

// Takes the whole feet off v (inches) and writes them, also when there are none.
double WriteFeet(double v, std::u16string& out) {
    const long double feet = Trunc(v / 12.0L);
    AppendCount(out, RoundedToDouble(feet));
    AppendShort(out, kFootMark);
    return RoundedToDouble(v - feet * 12);
}

}  // namespace

// The rounding acts on the inches left after the feet, so they can read 12
// (‹0′-12″›): the host's users know this form and their drawings hold it.
void WriteFeetDecimalInches(const OutputStyle&, double v, const Format& format,
                            std::u16string& out) {
    v = WriteFeet(v, out);
    out += Fixed(RoundStep(v, format), format);
    AppendShort(out, kInchMark);
}

// Rounded half up to 1/n inch, as the inches read, before anything is split off, whatever the
// dialog's rounding mode and decimals; the fraction is reduced (4/8 is 1/2).
void WriteFeetInchFraction(const OutputStyle& style, double v, const Format&, std::u16string& out) {
    const int n = style.fraction;
    v = RoundedToDouble(HalfUpCount(v, static_cast<uint64_t>(n), 0) / n);
    v = WriteFeet(v, out);
    const long double inches = Trunc(v);
    AppendCount(out, RoundedToDouble(inches));
    v = RoundedToDouble(v - inches);
    // v is a whole number of 1/n steps below one inch (1/n is a power of two,
    // so v × n is exact). Only an unwritable foot count, whose text the frame
    // drops, leaves anything else here.
    const long double steps = Trunc(v * static_cast<long double>(n));
    if (steps >= 1 && steps < n) {
        int count = static_cast<int>(steps);
        int denominator = n;
        while (count % 2 == 0) {
            count /= 2;
            denominator /= 2;
        }
        out += u' ';
        out += IntStr(count);
        out += u'/';
        out += IntStr(denominator);
    }
    AppendShort(out, kInchMark);
}

}  // namespace engine
