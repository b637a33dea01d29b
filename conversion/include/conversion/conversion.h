// The conversion of the selection after OK: the chosen texts and dimension
// figures rewritten in the chosen unit, then the whole selection queued again
// as the command list for the host. Shared by the dialog and kw62-cli.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ValueEngine.h"
#include "jwwgaibu/JwwGaibu.h"

// JWWset elements 1 to 6: which texts (0 none, 1 those with the dimension
// attribute, 2 all), dimension figures (0 or 1), and the unit options.
struct ConversionChoices {
    int texts = 0;
    int dims = 0;
    engine::UnitOptions unit;
};

// One string as the conversion leaves it. Only a string that reads wholly as
// a length is rewritten: s = P + C + Q, where P (blanks, a label up to "=",
// "(", a leading R, φ or @ mark) and Q (blanks, ")", a trailing R or φ mark)
// stay, and C is wholly a length (engine::ReadWholeLength), rewritten in the
// chosen style: ‹L=500› → ‹L=0.5m›, ‹(1,820)› → ‹(1.82m)›, ‹R500› → ‹R0.5m›.
// Any other string (‹X1›, ‹(7.85㎡)›, ‹45°›, ‹100-200›) stays exactly as it
// is. A length of 0, one that cannot be written and one that would read as
// none (‹1› at m, no decimals) leave s as it is too; a result (or such an
// s) of exactly 255 units is cut to a display width of 255. Where every digit
// of C is full-width the new text is written full-width (‹（１，８２０）› →
// ‹（１．８２ｍ）›).
std::u16string ConvertString(const std::u16string& s, const engine::UnitOptions& unit);

// What the test field and kw62-cli value show for a length that has no text.
inline constexpr std::u16string_view kTooLongText = u"(桁数オーバー)";
inline constexpr std::u16string_view kRoundsToNothingText = u"(桁数不足)";

// What the test field and kw62-cli value show for s: a string that is not a
// length as it is (the empty string too); a length, 0 included, in the
// chosen style between what stood around it, as the conversion writes it;
// kTooLongText when that length cannot be written, kRoundsToNothingText when
// it would read as none.
std::u16string PreviewString(const std::u16string& s, const engine::UnitOptions& unit);

// A string the conversion changed.
struct StringChange {
    bool dimension = false;  // a dimension figure, else a text
    int index = 0;           // in EntDim or EntText
    std::u16string before;
    std::u16string after;
};

// Rewrites the chosen strings in the model by ConvertString; returns those
// that changed. Texts and dimension figures whose numbers are not lengths
// (the text kinds that hold none and the host's objects stored as texts,
// "^@…") are never chosen, whatever the choices. With choices.texts 1 a text
// is chosen when it has the dimension attribute or is of a kind that holds
// the host's dimension values (cs, cr, co, ct).
std::vector<StringChange> ConvertStrings(TJGdata& JG, const ConversionChoices& choices);

// The command list of the model as it stands: "hd", every entity in model
// order with its own attributes, and the first layer group and layer of the
// file. False, with the queue empty, when stop stopped it.
bool QueueCommandList(TJGdata& JG, const TJwwStopPoll& stop = {});

// ConvertStrings, then, when any string changed, QueueCommandList. True when
// there is a command list to write; false, with nothing queued, when no
// string changed or stop stopped the run. The caller then leaves the
// selection file as the host wrote it: the host finds its own "hq" and
// changes nothing, while rewriting the file could only lose what the command
// list cannot carry.
bool ConvertSelection(TJGdata& JG, const ConversionChoices& choices, const TJwwStopPoll& stop = {});
