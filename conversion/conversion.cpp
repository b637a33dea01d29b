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
// "=", brackets, and the marks that say what a length measures (a radius, a
// diameter, a pitch) before the number, or after it instead.
bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\u3000';
}
bool IsLabelEnd(char16_t c) {
    return c == u'=' || c == u'＝';
}

// The brackets a plan puts around a length, each with what closes it. A
// parenthesis of either width closes one of either width, as plans mix them.
struct Bracket {
    char16_t open;
    std::u16string_view closes;
};
// clang-format off
constexpr Bracket kBrackets[] = {
    {u'(', u")）"}, {u'（', u")）"},
    {u'【', u"】"}, {u'「', u"」"}, {u'『', u"』"}, {u'［', u"］"}, {u'[', u"]"}, {u'〔', u"〕"},
};
// clang-format on
const Bracket* BracketOpenedBy(char16_t c) {
    for (const Bracket& b : kBrackets) {
        if (b.open == c) return &b;
    }
    return nullptr;
}

// What a label may not hold: a label with a digit or a sign of arithmetic is
// a sum, a product or a pitch times a count (‹@455×4=1820›, ‹1820/2=910›,
// ‹X1=500›), whose result is no length of its own.
constexpr std::u16string_view kNotInLabels = u"×*＊/／÷+＋-－−@＠:：";
// The long vowel mark is a minus too, but only where no kana stands before
// it: after one it lengthens the word (カウンター高=850).
constexpr char16_t kLongVowelMark = u'ー';
bool IsKana(char16_t c) {
    return c >= u'\u3041' && c <= u'\u30FA';
}

// Labels that name something other than a length: an angle, a slope, a
// count, a scale, an area, a volume or a weight.
// clang-format off
constexpr std::u16string_view kNotLengthLabels[] = {
    u"θ", u"Θ", u"α", u"β", u"角度", u"角", u"勾配", u"傾斜",
    u"n", u"N", u"ｎ", u"Ｎ", u"数", u"数量", u"個数", u"本数", u"枚数", u"台数", u"箇所", u"段数",
    u"S", u"Ｓ", u"縮尺", u"A", u"Ａ", u"面積", u"体積", u"容積", u"重量", u"荷重",
};
// clang-format on

bool IsDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９');
}

// Whether the part before "=" names a length, the bracket and blanks before
// it set aside.
bool NamesALength(std::u16string_view label) {
    if (label.find_first_of(kDegreeSigns) != std::u16string_view::npos) return false;
    for (size_t i = 0; i < label.size(); ++i) {
        const char16_t c = label[i];
        if (IsDigit(c) || kNotInLabels.find(c) != std::u16string_view::npos) return false;
        if (c == kLongVowelMark && (i == 0 || !IsKana(label[i - 1]))) return false;
    }
    size_t last = label.size();
    while (last > 0 && IsBlank(label[last - 1])) --last;
    const std::u16string_view word = label.substr(0, last);
    for (std::u16string_view notLength : kNotLengthLabels) {
        if (word == notLength) return false;
    }
    return true;
}

constexpr std::u16string_view kLeadingMarks = u"RＲφΦ∅@＠";
constexpr std::u16string_view kTrailingMarks = u"RＲφΦ";

// Whether c is one of marks. Every mark lies above the ASCII digits, which
// begin and end most strings: they are passed over at once.
bool IsMark(char16_t c, std::u16string_view marks) {
    return c >= u'@' && marks.find(c) != std::u16string_view::npos;
}

// A string s read as P + C + Q: the length that C states, and where C lies.
// P and Q stay as they are around the converted value.
struct StatedLength {
    double mm;
    size_t begin;  // of C: the end of P
    size_t end;    // of C: the start of Q
};

// The length s states when it reads wholly as one between what may stand
// around a length; nothing for any other string, which stays as it is: the
// one answer that both the conversion and the test field take.
//   P, from the start: blanks; an opening bracket; blanks; a label,
//   everything up to and including the first "=" or "＝" when something
//   follows it, which must name a length; blanks; an opening bracket when
//   none came before the label; blanks; a leading mark followed by a digit.
//   Q, from the end: blanks; the bracket that closes P's; blanks; when P
//   holds no mark, a trailing mark if what stands before it is wholly a
//   length.
//   C, between them, must be wholly a length (engine::ReadWholeLength, its
//   尺貫 units in the 尺 of module910).
// A host object ("^@…") is never a length, whatever it holds.
// Only the characters at the two ends are looked at, and a search for the
// label's end; the reading of C decides the rest in one walk.
std::optional<StatedLength> FindLength(std::u16string_view s, bool module910) {
    if (s.starts_with(kHostObjectPrefix)) return std::nullopt;
    const size_t n = s.size();
    size_t begin = 0;
    const auto skipBlanks = [&] {
        while (begin < n && IsBlank(s[begin])) ++begin;
    };
    const Bracket* opened = nullptr;
    const auto open = [&] {
        if (opened != nullptr || begin >= n) return;
        opened = BracketOpenedBy(s[begin]);
        if (opened == nullptr) return;
        ++begin;
        skipBlanks();
    };
    skipBlanks();
    open();
    for (size_t i = begin; i + 1 < n; ++i) {
        if (!IsLabelEnd(s[i])) continue;
        if (!NamesALength(s.substr(begin, i - begin))) return std::nullopt;
        begin = i + 1;
        skipBlanks();
        break;
    }
    open();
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
    if (opened != nullptr && end > begin &&
        opened->closes.find(s[end - 1]) != std::u16string_view::npos) {
        --end;
        skipBlanksBack();
    }
    if (!marked && end > begin && IsMark(s[end - 1], kTrailingMarks)) {
        if (const auto mm = engine::ReadWholeLength(s.substr(begin, end - 1 - begin), module910))
            return StatedLength{*mm, begin, end - 1};
        // Not a mark, then: a unit may end in the same letter (5FUR).
    }
    if (const auto mm = engine::ReadWholeLength(s.substr(begin, end - begin), module910))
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
    return kind == nullptr || !kind->statesLength;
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
    const auto length = FindLength(s, unit.module910 != 0);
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
    const auto length = FindLength(s, unit.module910 != 0);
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
        .append(u"）");
    if (unit.module910 != 0) note += u"（910モジュール）";
    note += u"で書き換えました";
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
