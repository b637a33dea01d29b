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

// The whole length is rounded in inches before the feet are taken off, so a
// rounding that reaches 12 inches carries into the feet (304.79 mm at no
// decimals is ‹1′-0″›), and the tie of the inches is judged on the length as
// it reads, not on what is left of its double after the feet.
void WriteFeetDecimalInches(const OutputStyle&, double v, const Format& format,
                            std::u16string& out) {
    const long double steps = RoundedSteps(v, format);  // whole 1/q inches
    const long double stepsPerFoot = 12 * static_cast<long double>(format.scale);
    long double feet = Trunc(steps / stepsPerFoot);
    long double inches = steps - feet * stepsPerFoot;
    // Only where the steps outgrow the 64-bit significand can the quotient
    // land a foot off; the inches are kept within one foot all the same.
    if (inches < 0) {
        feet -= 1;
        inches += stepsPerFoot;
    } else if (inches >= stepsPerFoot) {
        feet += 1;
        inches -= stepsPerFoot;
    }
    AppendCount(out, RoundedToDouble(feet));
    AppendShort(out, kFootMark);
    out += Fixed(RoundedToDouble(inches / static_cast<long double>(format.scale)), format);
    AppendShort(out, kInchMark);
}

// Rounded half up to 1/n inch, as the inches read, before anything is split off, whatever the
// dialog's rounding mode and decimals; the fraction is reduced (4/8 is 1/2).
void WriteFeetInchFraction(const OutputStyle& style, double v, const Format&, std::u16string& out) {
    const int n = style.fraction;
    v = RoundedToDouble(RoundingCount(v, static_cast<uint64_t>(n), 0, kHalfUp) / n);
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
