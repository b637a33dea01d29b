// Selection reader: attribute lines, the one-shot attributes and the markers of
// polylines, dimensions and indicated points.
#include <array>
#include <string>

#include "myfunc/MyFunc.h"
#include "reader.h"

namespace {
// The first value of an attribute is also kept as the file's starting value.
void TakeFirst(bool& notYetSeen, int32_t& first, int32_t v) {
    if (!notYetSeen) return;
    first = v;
    notYetSeen = false;
}
}  // namespace

int32_t TJwwReader::HexDigitAfterKeyword() const {
    std::u16string hex = u"$";
    hex += After(2).substr(0, 1);
    const int32_t v = StrToInt0(hex);
    return v >= 0 && v <= 15 ? v : 0;
}

void TJwwReader::LGrp(int32_t) {
    const int32_t v = HexDigitAfterKeyword();
    s_.w_LGrp = v;
    TakeFirst(s_.w_LGrpUnseen, m_.CurLGrp, v);
    if (FieldCount() >= 2) m_.LGrpStat[static_cast<size_t>(v)] = I(1);
    s_.w_CrvFl = false;
}

void TJwwReader::Lay(int32_t) {
    const int32_t v = HexDigitAfterKeyword();
    s_.w_Lay = v;
    TakeFirst(s_.w_LayUnseen, m_.CurLay, v);
    // Both are single hexadecimal digits, so the index stays in the table.
    if (FieldCount() >= 2) m_.LayStat[static_cast<size_t>(s_.w_LGrp * 16 + v)] = I(1);
    s_.w_CrvFl = false;
}

void TJwwReader::Col(int32_t) {
    const int32_t v = StrToInt0(After(2));
    s_.w_Col = v;
    TakeFirst(s_.w_ColUnseen, m_.CurCol, v);
    if (v == 10 && FieldCount() >= 2) s_.w_SlCol = I(1);  // "lc10 <solid colour>"
    s_.w_CrvFl = false;
}

void TJwwReader::Ltp(int32_t) {
    const int32_t v = StrToInt0(After(2));
    s_.w_Ltp = v;
    TakeFirst(s_.w_LtpUnseen, m_.CurLtp, v);
    s_.w_CrvFl = false;
}

void TJwwReader::Wid(int32_t) {
    const int32_t v = StrToInt0(After(2));
    s_.w_Wid = v;
    TakeFirst(s_.w_WidUnseen, m_.CurWid, v);
    m_.WidF = true;
    s_.w_CrvFl = false;
}

void TJwwReader::Font(int32_t) {
    s_.w_Font = After(3);
    if (m_.CurFont.empty()) m_.CurFont = s_.w_Font;
    s_.w_CrvFl = false;
}

// "cn<kind>", or "cn0 <width> <height> <spacing> <colour>" for a free size.
void TJwwReader::Mjs(int32_t) {
    const int32_t v = StrToInt0(After(2));
    const bool first = s_.w_MjsUnseen;
    s_.w_Mjs = v;
    TakeFirst(s_.w_MjsUnseen, m_.CurMjs, v);
    if (v == 0 && FieldCount() >= 5) {
        s_.w_MjsW = N(1);
        s_.w_MjsH = N(2);
        s_.w_MjsD = N(3);
        s_.w_MjsC = I(4);
        if (first) {
            m_.CurMjsW = s_.w_MjsW;
            m_.CurMjsH = s_.w_MjsH;
            m_.CurMjsD = s_.w_MjsD;
            m_.CurMjsC = s_.w_MjsC;
        }
    }
    s_.w_CrvFl = false;
}

void TJwwReader::Mbs(int32_t) {
    const int32_t v = StrToInt0(After(2).substr(0, 1));
    s_.w_Mbs = v >= 0 && v <= 8 ? v : 0;
    s_.w_CrvFl = false;
}

void TJwwReader::AttrBit(int32_t bit) {
    s_.w_Attr |= bit;
}

void TJwwReader::PtCol(int32_t) {
    s_.w_PtCol = StrToInt0(After(2));
    s_.w_CrvFl = false;
}

void TJwwReader::PLine(int32_t) {
    s_.dim.End(m_);
    ++s_.w_CrvNo;
    s_.w_CrvFl = true;
}

void TJwwReader::Msg(int32_t) {
    s_.dim.Msg();
    s_.w_CrvFl = false;
}

void TJwwReader::EndSequence(int32_t) {
    s_.dim.End(m_);
    s_.w_CrvFl = false;
}

namespace {
struct Marker {
    std::u16string_view text;
    int32_t sta;
};

// Looks for each marker in turn from the start of field 0; where one is found
// at `from` or later, the number ends before it and the last one found wins.
template <size_t N>
std::u16string_view NumberBeforeMarker(std::u16string_view f0, size_t from,
                                       const std::array<Marker, N>& markers, int32_t& sta) {
    std::u16string_view number = f0.substr(std::min(from, f0.size()));
    sta = 0;
    for (const Marker& marker : markers) {
        const size_t at = f0.find(marker.text);
        if (at == std::u16string_view::npos || at < from) continue;
        number = f0.substr(from, at - from);
        sta = marker.sta;
    }
    return number;
}
}  // namespace

// "hp<number>[marker] x y": an indicated point.
void TJwwReader::IndPoint(int32_t) {
    static constexpr std::array<Marker, 4> kMarkers{
        {{u"-", 1}, {u"ln", 2}, {u"ci", 3}, {u"ch", 4}}};
    int32_t sta = 0;
    const int32_t k = StrToInt0(NumberBeforeMarker(F(0), 2, kMarkers, sta));
    if (k < 1 || k > 99) return;
    m_.IPoints[static_cast<size_t>(k)] = TJwwIndPoint{true, N(1), N(2), sta};
    ++m_.IPointN;
}

// "hhp<number>[marker]": the indicated point of the next entity.
void TJwwReader::IPNo(int32_t) {
    static constexpr std::array<Marker, 3> kMarkers{{{u"ln", 0}, {u"ci", 0}, {u"ch", 0}}};
    int32_t ignored = 0;
    s_.w_IPNo = StrToInt0(NumberBeforeMarker(F(0), 3, kMarkers, ignored));
}
