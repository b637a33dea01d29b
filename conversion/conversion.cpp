// The conversion of the selection: strings first, then the command list.
#include "conversion/conversion.h"

#include <string_view>

#include "myfunc/MyFunc.h"

namespace {
// The longest string the host keeps, in display width; a string of exactly
// this many units is cut to it so that full-width characters still fit.
constexpr int kHostStringWidth = 255;

// The host's own objects stored as texts (a pasted image is "^@BM<file>,…")
// begin with this; any change to the string destroys the object.
constexpr std::u16string_view kHostObjectPrefix = u"^@";

// A degree sign, or the host's own degree mark (the kana sound mark ゜), makes
// a text an angle: no unit holds one, so no angle reads as a length, and a
// label that holds one (角度(°)=45) names an angle too.
constexpr std::u16string_view kDegreeSigns = u"\u00B0\u309C";

// What stands around a length and stays with it: blanks, a label ending in
// "=", parentheses, and the marks that say what a length measures (a radius,
// a diameter, a pitch) before the number, or after it instead.
bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\u3000';
}
bool IsLabelEnd(char16_t c) {
    return c == u'=' || c == u'＝';
}
constexpr std::u16string_view kOpenings = u"(（";
bool IsOpening(char16_t c) {
    return kOpenings.find(c) != std::u16string_view::npos;
}
bool IsClosing(char16_t c) {
    return c == u')' || c == u'）';
}
constexpr std::u16string_view kLeadingMarks = u"RＲφΦ∅@＠";
constexpr std::u16string_view kTrailingMarks = u"RＲφΦ";

// Whether c is one of marks. Every mark lies above the ASCII digits, which
// begin and end most strings: they are passed over at once.
bool IsMark(char16_t c, std::u16string_view marks) {
    return c >= u'@' && marks.find(c) != std::u16string_view::npos;
}

bool IsDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９');
}

// A string s read as P + C + Q: the length that C states, and where C lies.
// P and Q stay as they are around the converted value.
struct StatedLength {
    double mm;
    size_t begin;  // of C: the end of P
    size_t end;    // of C: the start of Q
};

// The length s states when it reads wholly as one between what may stand
// around a length; nothing for any other string, which stays as it is.
//   P, from the start: blanks; a label, everything up to and including the
//   first "=" or "＝" when something follows it; blanks; "(" or "（"; blanks;
//   a leading mark followed by a digit.
//   Q, from the end: blanks; ")" or "）" when P holds "(" or "（"; blanks;
//   when P holds no mark, a trailing mark if what stands before it is
//   wholly a length.
//   C, between them, must be wholly a length (engine::ReadWholeLength).
// Only the characters at the two ends are looked at, and a search for the
// label's end; the reading of C decides the rest in one walk.
std::optional<StatedLength> FindLength(std::u16string_view s) {
    const size_t n = s.size();
    size_t begin = 0;
    const auto skipBlanks = [&] {
        while (begin < n && IsBlank(s[begin])) ++begin;
    };
    skipBlanks();
    bool opened = false;
    for (size_t i = begin; i + 1 < n; ++i) {
        if (!IsLabelEnd(s[i])) continue;
        const std::u16string_view label = s.substr(0, i + 1);
        if (label.find_first_of(kDegreeSigns) != std::u16string_view::npos) return std::nullopt;
        opened = label.find_first_of(kOpenings) != std::u16string_view::npos;
        begin = i + 1;
        skipBlanks();
        break;
    }
    if (begin < n && IsOpening(s[begin])) {
        opened = true;
        ++begin;
        skipBlanks();
    }
    bool marked = false;
    if (begin + 1 < n && IsMark(s[begin], kLeadingMarks) && IsDigit(s[begin + 1])) {
        marked = true;
        ++begin;
    }

    size_t end = n;
    const auto skipBlanksBack = [&] {
        while (end > begin && IsBlank(s[end - 1])) --end;
    };
    skipBlanksBack();
    if (opened && end > begin && IsClosing(s[end - 1])) {
        --end;
        skipBlanksBack();
    }
    if (!marked && end > begin && IsMark(s[end - 1], kTrailingMarks)) {
        if (const auto mm = engine::ReadWholeLength(s.substr(begin, end - 1 - begin)))
            return StatedLength{*mm, begin, end - 1};
        // Not a mark, then: a unit may end in the same letter (5FUR).
    }
    if (const auto mm = engine::ReadWholeLength(s.substr(begin, end - begin)))
        return StatedLength{*mm, begin, end};
    return std::nullopt;
}

// P + value + Q: what stood around the length stays around its new text.
void PutAround(std::u16string& value, std::u16string_view s, const StatedLength& length) {
    if (length.begin == 0 && length.end == s.size()) return;
    value.insert(0, s.substr(0, length.begin)).append(s.substr(length.end));
}

// Whether every digit of a length's text is full-width, as the host writes
// ‹１，８２０›: its new text is then written full-width too.
bool DigitsAllFullWidth(std::u16string_view length) {
    for (const char16_t c : length) {
        if (c >= u'0' && c <= u'9') return false;
    }
    return true;
}

// The text that takes the place of the length s states: in the chosen style,
// in the width of the digits it replaces, between what stood around it.
engine::UnitText Rewritten(std::u16string_view s, const StatedLength& length,
                           const engine::UnitOptions& unit) {
    engine::UnitText value = engine::WriteUnitText(length.mm, unit);
    if (value.fit != engine::LengthFit::Written) return value;
    if (DigitsAllFullWidth(s.substr(length.begin, length.end - length.begin)))
        value.text = engine::WidenLengthText(value.text);
    PutAround(value.text, s, length);
    return value;
}

bool HoldsNoLength(const TJwwEntText& text) {
    const TJwwTextKind* kind = FindTextKind(text.no);
    return kind == nullptr || !kind->statesLength || text.st.starts_with(kHostObjectPrefix);
}

// Under 「寸法属性の文字データだけを変換」: a text with the dimension attribute,
// or of a kind the host keeps dimension values in, with or without it.
bool IsDimensionText(const TJwwEntText& text) {
    const TJwwTextKind* kind = FindTextKind(text.no);
    return (text.att.Attr & kDimensionAttr) != 0 || (kind != nullptr && kind->dimensionValue);
}

// The 255-unit rule: a string of exactly that many units is cut to a display
// width of 255.
void FitHostWidth(std::u16string& s) {
    if (LenOf(s) != kHostStringWidth) return;
    int next = 0;
    s = CopyByWidth(s, 0, kHostStringWidth, next);
}

// What s becomes; nothing when it stays exactly as it is. A string that is
// no length is never touched; one whose length is 0, cannot be written or
// rounds to nothing stays, but for the 255-unit rule.
std::optional<std::u16string> Converted(std::u16string_view s, const engine::UnitOptions& unit) {
    const auto length = FindLength(s);
    if (!length) return std::nullopt;
    std::u16string result;
    if (length->mm != 0) result = std::move(Rewritten(s, *length, unit).text);
    if (result.empty()) {
        if (LenOf(s) != kHostStringWidth) return std::nullopt;
        result = s;
    }
    FitHostWidth(result);
    if (result == s) return std::nullopt;
    return result;
}
}  // namespace

std::u16string ConvertString(const std::u16string& s, const engine::UnitOptions& unit) {
    auto converted = Converted(s, unit);
    return converted ? std::move(*converted) : s;
}

std::u16string PreviewString(const std::u16string& s, const engine::UnitOptions& unit) {
    const auto length = FindLength(s);
    if (!length) return s;
    engine::UnitText value = Rewritten(s, *length, unit);
    switch (value.fit) {
        case engine::LengthFit::Written:
            return std::move(value.text);
        case engine::LengthFit::TooLong:
            return std::u16string(kTooLongText);
        case engine::LengthFit::RoundsToNothing:
            break;
    }
    return std::u16string(kRoundsToNothingText);
}

namespace {
// The strings the choices convert, in the order OK converts them: visit(text,
// dimension, index) for each, with text const when JG is. One walk for the
// conversion and for its count, so that the count is OK's own answer.
template <typename Model, typename Visit>
void ForEachChosen(Model& JG, const ConversionChoices& choices, Visit visit) {
    if (choices.texts > 0) {
        for (int i = 0; i < JG.EntTextN; ++i) {
            auto& text = JG.EntText[static_cast<size_t>(i)];
            if (choices.texts == 1 && !IsDimensionText(text)) continue;
            if (!HoldsNoLength(text)) visit(text, false, i);
        }
    }
    if (choices.dims > 0) {
        for (int i = 0; i < JG.EntDimN; ++i) {
            auto& text = JG.EntDim[static_cast<size_t>(i)].txt;
            if (!HoldsNoLength(text)) visit(text, true, i);
        }
    }
}

// Converts the chosen strings in place and tells changed(dimension, index,
// before, after) of each that changed.
template <typename Changed>
void ConvertInPlace(TJGdata& JG, const ConversionChoices& choices, Changed changed) {
    ForEachChosen(JG, choices, [&](TJwwEntText& text, bool dimension, int index) {
        auto after = Converted(text.st, choices.unit);
        if (!after) return;
        changed(dimension, index, text.st, *after);
        text.st = std::move(*after);
    });
}

void Count(ChangeCount& count, bool dimension) {
    ++(dimension ? count.dims : count.texts);
}

// The item of a list by its index; nothing for an index outside it.
template <size_t N>
std::u16string_view ItemOf(const std::u16string_view (&items)[N], int index) {
    return index >= 0 && static_cast<size_t>(index) < N ? items[index] : std::u16string_view();
}
}  // namespace

std::vector<StringChange> ConvertStrings(TJGdata& JG, const ConversionChoices& choices) {
    std::vector<StringChange> changes;
    ConvertInPlace(
        JG, choices,
        [&](bool dimension, int index, const std::u16string& before, const std::u16string& after) {
            changes.push_back({dimension, index, before, after});
        });
    return changes;
}

ChangeCount CountChanges(const TJGdata& JG, const ConversionChoices& choices) {
    ChangeCount count;
    ForEachChosen(JG, choices, [&](const TJwwEntText& text, bool dimension, int) {
        if (Converted(text.st, choices.unit)) Count(count, dimension);
    });
    return count;
}

std::u16string CountText(const ChangeCount& count) {
    return u"寸法図形 " + IntStr(count.dims) + u" 個、文字 " + IntStr(count.texts) + u" 個";
}

std::u16string ConvertedNote(const ChangeCount& count, const engine::UnitOptions& unit) {
    std::u16string note = u"kw62：" + CountText(count) + u"を ";
    const std::u16string_view style = engine::OutputStyleItem(unit.style);
    if (!style.empty()) note += style.substr(1);
    note.append(u"（")
        .append(ItemOf(kDecimalsItems, unit.decimals))
        .append(u"・")
        .append(ItemOf(kRoundingItems, unit.rounding))
        .append(u"）で書き換えました");
    return note;
}

RunResult ConvertSelection(TJGdata& JG, const ConversionChoices& choices,
                           const TJwwStopPoll& stop) {
    RunResult result;
    ConvertInPlace(JG, choices,
                   [&](bool dimension, int, const std::u16string&, const std::u16string&) {
                       Count(result.count, dimension);
                   });
    if (!result.count.Any()) {
        JG.S_Comment(std::u16string(kNothingChangedNote));
    } else if (!QueueCommandList(JG, stop)) {
        result.end = RunEnd::Stopped;
        JG.S_Comment(std::u16string(kStoppedNote));
    } else {
        result.end = RunEnd::Converted;
        JG.S_Comment(ConvertedNote(result.count, choices.unit));
    }
    return result;
}

void QueueUnreadableSelection(TJGdata& JG) {
    JG.S_Error(std::u16string(kUnreadableError));
}

bool QueueCommandList(TJGdata& JG, const TJwwStopPoll& stop) {
    JG.SendMem(u"hd");
    return JG.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0, stop);
}
