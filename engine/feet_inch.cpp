// Feet-and-inch styles: decimal inches ‹3′-3.37″› and inch fractions ‹3′-3 3/8″›.
#include "format_steps.h"

namespace engine {
namespace {

constexpr std::u16string_view kFootMark = u"\u2032-";  // prime and hyphen
constexpr std::u16string_view kInchMark = u"\u2033";   // double prime

// Writes the whole feet of a length rounded to `steps` of 1/stepsPerInch inch,
// also when there are none, and returns the steps left below one foot. The
// rounding came first, so a length that rounds up to a whole foot carries
// into the feet (304.79 mm at no decimals is ‹1′-0″›).
long double WriteFeet(long double steps, long double stepsPerInch, const Format& format,
                      std::u16string& out) {
    const long double stepsPerFoot = 12 * stepsPerInch;
    long double feet = Trunc(steps / stepsPerFoot);
    long double rest = steps - feet * stepsPerFoot;
    // Only where the steps outgrow the 64-bit significand can the quotient
    // land a foot off; the rest is kept within one foot all the same.
    if (rest < 0) {
        feet -= 1;
        rest += stepsPerFoot;
    } else if (rest >= stepsPerFoot) {
        feet += 1;
        rest -= stepsPerFoot;
    }
    AppendCount(out, RoundedToDouble(feet), format);
    AppendShort(out, kFootMark);
    return rest;
}

}  // namespace

// The whole length is rounded in inches with the dialog's decimals and mode
// before the feet are taken off, so the tie of the inches is judged on the
// length as it reads, not on what is left of its double after the feet.
void WriteFeetDecimalInches(const OutputStyle&, double v, const Format& format,
                            std::u16string& out) {
    const long double q = format.scale;
    const long double rest = WriteFeet(RoundedSteps(v, format), q, format, out);
    AppendFixed(out, RoundedToDouble(rest / q), format);
    AppendShort(out, kInchMark);
}

// Rounded half up to 1/n inch, as the inches read, before anything is split off, whatever the
// dialog's rounding mode and decimals; the fraction is reduced (4/8 is 1/2).
void WriteFeetInchFraction(const OutputStyle& style, double v, const Format& format,
                           std::u16string& out) {
    const int n = style.fraction;
    const long double steps =
        WriteFeet(RoundingCount(v, static_cast<uint64_t>(n), 0, kHalfUp), n, format, out);
    const long double inches = Trunc(steps / n);
    AppendCount(out, RoundedToDouble(inches), format);
    // The 1/n steps below one inch, reduced. Only an unwritable foot count,
    // whose text the frame drops, leaves a rest outside 0 to n - 1.
    const long double fraction = steps - inches * n;
    if (fraction >= 1 && fraction < n) {
        int count = static_cast<int>(fraction);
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
