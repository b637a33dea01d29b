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
// a text an angle, whatever its kind: "45°" read as a length is 0.04m.
constexpr std::u16string_view kDegreeSigns = u"\u00B0\u309C";

// The marks that say what a length measures (a radius, a diameter, a pitch)
// before the number, and those the host may write after it instead.
constexpr std::u16string_view kLeadingMarks = u"RＲφΦ∅@＠";
constexpr std::u16string_view kTrailingMarks = u"RＲφΦ";

bool IsAngle(std::u16string_view s) {
    return s.find_first_of(kDegreeSigns) != std::u16string_view::npos;
}

bool IsDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９');
}

// Whether c is one of marks. Every mark lies above the ASCII digits, so the
// digits that begin and end most strings are passed over at once.
bool IsMark(char16_t c, std::u16string_view marks) {
    return c >= u'@' && marks.find(c) != std::u16string_view::npos;
}

// Puts the mark of s around value where s has it: "R500" gives "R" + value,
// "500R" value + "R". One mark at most; one in front wins.
void KeepMark(std::u16string_view s, std::u16string& value) {
    if (s.size() < 2) return;
    if (IsMark(s[0], kLeadingMarks) && IsDigit(s[1])) {
        value.insert(value.begin(), s[0]);
    } else if (IsMark(s.back(), kTrailingMarks) && IsDigit(s[s.size() - 2])) {
        value.push_back(s.back());
    }
}

bool HoldsNoLength(const TJwwEntText& text) {
    const auto code = static_cast<size_t>(text.no);
    const bool lengthKind = code < kTextKinds.size() && kTextKinds[code].statesLength;
    return !lengthKind || text.st.starts_with(kHostObjectPrefix) || IsAngle(text.st);
}

// ConvertString of a string already known to be no angle.
std::u16string ConvertLength(const std::u16string& s, const engine::UnitOptions& unit) {
    const double mm = engine::GetMmValue(s);
    std::u16string result = mm != 0 ? engine::MakeUnitText(mm, unit) : std::u16string();
    if (result.empty()) {
        result = s;
    } else {
        KeepMark(s, result);
    }
    if (LenOf(result) == kHostStringWidth) {
        int next = 0;
        result = CopyByWidth(result, 0, kHostStringWidth, next);
    }
    return result;
}
}  // namespace

std::u16string ConvertString(const std::u16string& s, const engine::UnitOptions& unit) {
    return IsAngle(s) ? s : ConvertLength(s, unit);
}

std::u16string PreviewString(const std::u16string& s, const engine::UnitOptions& unit) {
    if (IsAngle(s)) return s;
    std::u16string result = engine::MakeUnitText(engine::GetMmValue(s), unit);
    if (!result.empty()) KeepMark(s, result);
    return result;
}

namespace {
// Converts the chosen strings in place and tells changed(dimension, index,
// before, after) of each that changed.
template <typename Changed>
void ConvertInPlace(TJGdata& JG, const ConversionChoices& choices, Changed changed) {
    const auto convert = [&](TJwwEntText& text, bool dimension, int index) {
        if (HoldsNoLength(text)) return;  // angles included
        std::u16string after = ConvertLength(text.st, choices.unit);
        if (after == text.st) return;
        changed(dimension, index, text.st, after);
        text.st = std::move(after);
    };
    if (choices.texts > 0) {
        for (int i = 0; i < JG.EntTextN; ++i) {
            TJwwEntText& text = JG.EntText[static_cast<size_t>(i)];
            if (choices.texts == 1 && (text.att.Attr & kDimensionAttr) == 0) continue;
            convert(text, false, i);
        }
    }
    if (choices.dims > 0) {
        for (int i = 0; i < JG.EntDimN; ++i)
            convert(JG.EntDim[static_cast<size_t>(i)].txt, true, i);
    }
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

bool ConvertSelection(TJGdata& JG, const ConversionChoices& choices, const TJwwStopPoll& stop) {
    // Only whether anything changed is needed here, not a record of it.
    bool changed = false;
    ConvertInPlace(JG, choices, [&](bool, int, const std::u16string&, const std::u16string&) {
        changed = true;
    });
    return changed && QueueCommandList(JG, stop);
}

bool QueueCommandList(TJGdata& JG, const TJwwStopPoll& stop) {
    JG.SendMem(u"hd");
    return JG.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0, stop);
}
