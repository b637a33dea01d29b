// The conversion of the selection: strings first, then the command list.
#include "conversion.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "MyFunc.h"

namespace {
// The longest string the host keeps, in display width; a string of exactly
// this many units is cut to it so that full-width characters still fit.
constexpr int kHostStringWidth = 255;

// Text kinds whose numbers are not lengths: angle dimension values, the true
// north, the building heights of the host's sun-shadow diagrams and its 2.5D
// data. Read as lengths they would come back as nonsense ("45°" as 0.04m).
constexpr std::array<std::u16string_view, 4> kNotLengthKeywords = {u"cp", u"ck", u"cz", u"c2"};

// The host's own objects stored as texts (a pasted image is "^@BM<file>,…")
// begin with this; any change to the string destroys the object.
constexpr std::u16string_view kHostObjectPrefix = u"^@";

bool IsHostObject(const std::u16string& st) {
    return st.starts_with(kHostObjectPrefix);
}

bool HoldsNoLength(const TJwwEntText& text) {
    const auto code = static_cast<size_t>(text.no);
    const bool notLengthKind = code < kTextKeywords.size() &&
                               std::find(kNotLengthKeywords.begin(), kNotLengthKeywords.end(),
                                         kTextKeywords[code]) != kNotLengthKeywords.end();
    return notLengthKind || IsHostObject(text.st);
}
}  // namespace

std::u16string ConvertString(const std::u16string& s, const engine::UnitOptions& unit) {
    const double mm = engine::GetMmValue(s);
    std::u16string result = mm != 0 ? engine::MakeUnitText(mm, unit) : std::u16string();
    if (result.empty()) result = s;
    if (LenOf(result) == kHostStringWidth) {
        int next = 0;
        result = CopyByWidth(result, 0, kHostStringWidth, next);
    }
    return result;
}

namespace {
// Converts the chosen strings in place and tells changed(dimension, index,
// before, after) of each that changed.
template <typename Changed>
void ConvertInPlace(TJGdata& JG, const ConversionChoices& choices, Changed changed) {
    const auto convert = [&](std::u16string& st, bool dimension, int index) {
        std::u16string after = ConvertString(st, choices.unit);
        if (after == st) return;
        changed(dimension, index, st, after);
        st = std::move(after);
    };
    if (choices.texts > 0) {
        for (int i = 0; i < JG.EntTextN; ++i) {
            TJwwEntText& text = JG.EntText[static_cast<size_t>(i)];
            if (choices.texts == 1 && (text.att.Attr & kDimensionAttr) == 0) continue;
            if (HoldsNoLength(text)) continue;
            convert(text.st, false, i);
        }
    }
    if (choices.dims > 0) {
        for (int i = 0; i < JG.EntDimN; ++i) {
            std::u16string& figure = JG.EntDim[static_cast<size_t>(i)].txt.st;
            if (!IsHostObject(figure)) convert(figure, true, i);
        }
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

void ConvertSelection(TJGdata& JG, const ConversionChoices& choices) {
    // Only the converted model is needed here, not a record of the changes.
    ConvertInPlace(JG, choices, [](bool, int, const std::u16string&, const std::u16string&) {});
    JG.SendMem(u"hd");
    JG.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    JG.S_LGrp(JG.CurLGrp);
    JG.S_Lay(JG.CurLay);
}
