// The conversion of the selection after OK: the chosen texts and dimension
// figures rewritten in the chosen unit, then the whole selection queued again
// as the command list for the host. Shared by the dialog and kw62-cli.
#pragma once

#include <optional>
#include <string>
#include <string_view>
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

// The decimals and rounding lists as the dialog shows them, by their index;
// the note after a conversion names the choices by these texts too.
inline constexpr std::u16string_view kDecimalsItems[] = {u"0桁", u"1桁", u"2桁", u"3桁", u"4桁",
                                                         u"5桁", u"6桁", u"7桁", u"8桁", u"9桁"};
inline constexpr std::u16string_view kRoundingItems[] = {u"切り捨て", u"切り上げ", u"四捨五入"};

// The strings a conversion changes, or would change, by the dialog's two groups.
struct ChangeCount {
    int dims = 0;   // dimension figures
    int texts = 0;  // texts
    bool Any() const { return dims > 0 || texts > 0; }
    friend bool operator==(const ChangeCount&, const ChangeCount&) = default;
};

// What ConvertSelection would change with these choices: the same walk and
// the same rule, on the model as it stands, which stays as it is.
ChangeCount CountChanges(const TJGdata& JG, const ConversionChoices& choices);

// ‹寸法図形 38 個、文字 9 個›: both counts, also when one is 0.
std::u16string CountText(const ChangeCount& count);

// How a run after OK ended, and what it changed.
enum class RunEnd { Converted, NothingChanged, Stopped };
struct RunResult {
    RunEnd end = RunEnd::NothingChanged;
    ChangeCount count;
};

// The host shows the last "h#" line of the file to the user as a note and
// takes an "he" line for an error; these are kw62's, without their keywords.
// The note that closes a command list: what changed, into which style.
std::u16string ConvertedNote(const ChangeCount& count, const engine::UnitOptions& unit);
// The notes alone in a file: nothing changed, the run was stopped; and the
// error for a selection that could not be read.
inline constexpr std::u16string_view kNothingChangedNote =
    u"kw62：書き換える値はありませんでした（図面はそのままです）";
inline constexpr std::u16string_view kStoppedNote =
    u"kw62：変換を中止しました（図面はそのままです）";
inline constexpr std::u16string_view kUnreadableError =
    u"kw62：JWC_TEMP.TXT を読み込めませんでした（図面はそのままです）";

// The run after OK: ConvertStrings, then, when any string changed, the command
// list (QueueCommandList) closed by the note of what changed. When no string
// changed, or stop stopped the run, the queue holds that note alone: without
// "hd" the host erases nothing and draws nothing, since answering with the
// selection again could only lose what the command list cannot carry. The
// queue is then the whole file to write.
RunResult ConvertSelection(TJGdata& JG, const ConversionChoices& choices,
                           const TJwwStopPoll& stop = {});

// The answer to a selection file that is there but could not be read: the
// error line alone, so that the host touches nothing and says why.
void QueueUnreadableSelection(TJGdata& JG);
