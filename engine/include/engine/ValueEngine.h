// The value engine: lengths read from drawing texts and written in the 52 output styles.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The dialog's choices that shape an output text (JWWset elements 3 to 6).
struct UnitOptions {
    int style = 0;      // 0..kOutputStyleCount-1, the index into the unit list
    int decimals = 0;   // 0..9
    int rounding = 0;   // 0 truncate, 1 round up, 2 round half up
    int keepZeros = 0;  // non-zero keeps the zeros after the decimal point
    // The host's form of a number: whole parts of more than three digits
    // grouped by "," (‹1,820mm›), and a single-unit style written without its
    // unit (‹1820›). Compound and feet-inch styles always write their units.
    int grouping = 0;
    int noUnit = 0;
    // The 尺貫 units on the 910 module (1尺 = 910/3 mm, 1間 = 1820 mm) instead
    // of the legal 尺 of 10/33 m; metric and imperial units stay as they are.
    int module910 = 0;
};

// Millimetres per unit for a unit text ("mm", "ｃｍ", "′", "尺" ...), matched
// exactly; 1 for any other text, the empty text included.
double GetUnitRate(std::u16string_view unit);

// The length of a text that reads wholly as one, in millimetres; no value for
// any other text. Wholly a length is, after an optional leading "-" (or "－",
// "ー", "−"): a single number (millimetres), or one or more measures, each a
// number, optionally a fraction ("/" and a number, or a blank, a number, "/"
// and a number, neither part 0), then a unit of the unit table; between two
// measures nothing or one blank, or one "-" after a foot (5′-6″). Every number
// has a digit and is well formed: at most one point, group commas only before
// it and every three digits, the first group not a lone 0. So ‹1,820›,
// ‹1m20cm›, ‹5′-6 1/2″› and ‹3尺 2寸› are lengths; ‹X1›, ‹5 m›, ‹1/2›,
// ‹0/5m›, ‹100 200›, ‹100-200›, ‹2×3›, ‹1.2.3›, ‹.›, ‹0,100› and ‹100 › are
// not. A number too large for a double gives an infinite length, which
// MakeUnitText refuses like any other it cannot write. The shape and the
// value come from one walk over the pieces, which stops at the first piece
// that does not fit. The 尺貫 units read in the 910 module's 尺 (‹3尺› is
// 910 mm) when module910 is set, else in the legal one (‹3尺› is 909.09 mm).
std::optional<double> ReadWholeLength(std::u16string_view text, bool module910 = false);

// The length that ReadWholeLength reads, or 0 for a text that is not wholly a
// length: 0 tells the caller that the text states none.
double GetMmValue(std::u16string_view text, bool module910 = false);

// Whether a length could be written in a style, and if not, why.
enum class LengthFit : unsigned char {
    Written,
    TooLong,          // cannot be written: a number of 16 or more whole digits, a
                      // non-finite length, 0 in a compound style (which has no
                      // form of it), or options out of range
    RoundsToNothing,  // a length other than 0 that would read as none (‹0m›,
                      // ‹0′-0″›, a compound style with no part left)
};

// The text of a length in a style, empty unless it fits.
struct UnitText {
    std::u16string text;
    LengthFit fit = LengthFit::Written;
};

// The text of a length in the chosen output style. A length of exactly 0 is
// written as the style's 0 (‹0mm›, ‹0′-0″›); a compound style has no form of
// 0 and cannot write it.
UnitText WriteUnitText(double mm, const UnitOptions& options);

// WriteUnitText's text; empty when the length does not fit.
std::u16string MakeUnitText(double mm, const UnitOptions& options);

// A text of WriteUnitText in full-width form, for a length whose digits were
// typed full-width: digits and ".", ",", "-", "/" become full-width, and so do
// the Latin letters of a unit wherever GetUnitRate reads that spelling
// (‹1.82m› is ‹１．８２ｍ›); kanji units, primes and blanks stay as they are.
std::u16string WidenLengthText(std::u16string_view text);

inline constexpr int kOutputStyleCount = 52;

// The unit list item of a style, exactly as the dialog shows it, with its
// leading full-width space (U+3000); empty for an index out of range.
std::u16string_view OutputStyleItem(int index);

// Whether a style writes one number and its unit, the unit that
// UnitOptions::noUnit leaves out (styles 0-10, 16-24 and 36-44).
bool IsSingleUnitStyle(int index);

// The index of the style whose item, without its leading U+3000, is
// listText ("m", "m・cm・mm", "′-″1/16", "尺寸"); -1 when there is none.
int FindOutputStyle(std::u16string_view listText);

}  // namespace engine
