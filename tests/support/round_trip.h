// Test helper: a selection converted, written as a command list and read back,
// with each entity described as the command list carries it to the host, so
// that the two models can be compared. The only differences allowed are those
// the writer's rules make, each applied in Describe() with its reason.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "conversion.h"
#include "entity_rules.h"
#include "support/u8.h"

namespace round_trip {
using namespace jww;

inline std::string F(double v) {
    return U8(FloatStr(v));
}
inline std::string I(int v) {
    return std::to_string(v);
}

// The attribute flags as the host lines carry them: "z4" and "z5" exclude each
// other and bits above 16 have no line.
inline int WrittenAttr(int attr) {
    return (attr & (1 | 2 | 4 | 16)) + ((attr & 8) && !(attr & 16) ? 8 : 0);
}
inline int WrittenWidth(const TJGdata& m, int wid) {
    if (!m.WidF) return 0;  // no width line is written, so the reader keeps its default
    if (wid == -1) wid = m.CurWid;
    return wid < 0 || wid > 30000 ? 0 : wid;
}
inline std::string Pen(const TJGdata& m, const TJwwEntAttr& a, bool width) {
    return " col" + I(a.Col) + " ltp" + I(a.Ltp) +
           (width ? " wid" + I(WrittenWidth(m, a.Wid)) : "");
}
inline std::string Layer(const TJwwEntAttr& a) {
    return " lg" + I(a.LGrp) + " ly" + I(a.Lay);
}
// A free text as the host reads it back: control characters never reach a
// line, and the command list's encoding turns what it cannot carry into its
// replacement ("?" in the ANSI code page, U+FFFD for a lone surrogate in UTF-8).
inline std::u16string VisibleText(const TJGdata& m, const std::u16string& s) {
    std::u16string out;
    for (char16_t c : s) {
        if (c >= 0x20) out.push_back(c);
    }
    return m.MojiCode ? platform::DecodeUtf8(platform::EncodeUtf8(out))
                      : platform::DecodeAnsi(platform::EncodeAnsi(out));
}

// A text record as the command list carries it. Sizes and colour of text
// kinds 1-10 live in the header lines, which the command list does not carry.
inline std::string TextPart(const TJGdata& m, const TJwwEntText& t, const std::u16string& st) {
    int cn = t.cn;
    double mw = t.mw, mh = t.mh, md = t.md;
    int col = t.att.Col;
    if (cn < 0 || cn > 10) {  // an unknown kind is sent as the first kind of the file
        cn = m.CurMjs;
        if (cn == 0) mw = m.CurMjsW, mh = m.CurMjsH, md = m.CurMjsD, col = m.CurMjsC;
        if (cn < 0 || cn > 10) cn = 0;  // unknown too: the text's own free size
    }
    std::string s = " cn" + I(cn);
    if (cn == 0) s += " size " + F(mw) + " " + F(mh) + " " + F(md) + " " + I(col);
    const int cc = t.cc < 0 || t.cc > 8 ? 0 : t.cc;
    std::u16string font = t.fo.empty() || t.fo == u"<>" ? m.CurFont : t.fo;
    if (font.empty()) font = TJGdata::kDefaultFont;  // no font named: the host's first
    return s + " cc" + I(cc) + " font\"" + U8(VisibleText(m, font)) + "\" " + F(t.x1) + " " +
           F(t.y1) + " " + F(t.x2) + " " + F(t.y2) + " \"" + U8(VisibleText(m, st)) + "\"";
}

// One entity as it reaches the host, or "" when the writer drops it.
// `original` marks the model that was written (rather than the one read back).
inline std::string Describe(const TJGdata& m, const TJwwEntNo& n, bool original) {
    const size_t i = static_cast<size_t>(n.no);
    switch (n.yn) {
        case 1: {
            const TJwwEntLine& e = m.EntLine[i];
            if (Coincide(e.x1, e.y1, e.x2, e.y2)) return "";
            // S_EntAll sends polyline members as single lines: CrvNo is not compared.
            return "line" + Layer(e.att) + Pen(m, e.att, true) + " z" + I(WrittenAttr(e.att.Attr)) +
                   " " + F(e.x1) + " " + F(e.y1) + " " + F(e.x2) + " " + F(e.y2);
        }
        case 2: {
            const TJwwEntCircle& e = m.EntCirc[i];
            if (!HasRadius(e.cr)) return "";
            return "circle" + Layer(e.att) + Pen(m, e.att, true) + " z" +
                   I(WrittenAttr(e.att.Attr)) + " " + F(e.cx) + " " + F(e.cy) + " " + F(e.cr);
        }
        case 3: {
            const TJwwEntArc& e = m.EntArc[i];
            if (!HasRadius(e.cr) || IsZeroValue(e.he)) return "";
            return "arc" + Layer(e.att) + Pen(m, e.att, true) + " z" + I(WrittenAttr(e.att.Attr)) +
                   " " + F(e.cx) + " " + F(e.cy) + " " + F(e.cr) + " " + F(e.sa) + " " + F(e.ea) +
                   " " + F(e.he) + " " + F(e.ka);
        }
        case 4: {
            const TJwwEntText& e = m.EntText[i];
            if ((e.x2 == 0 && e.y2 == 0) || RemoveSpaces(e.st).empty()) return "";
            const int no = e.no < 0 || e.no > 9 ? 0 : e.no;
            return "text" + Layer(e.att) + " z" + I(WrittenAttr(e.att.Attr)) + " no" + I(no) +
                   TextPart(m, e, e.st);
        }
        case 5: {
            const TJwwEntPnt& e = m.EntPnt[i];
            return "point" + Layer(e.att) + " pcol" + I(e.att.Col) + " wid" +
                   I(WrittenWidth(m, e.att.Wid)) + " z" + I(WrittenAttr(e.att.Attr)) + " " +
                   F(e.px) + " " + F(e.py);
        }
        case 6: {
            const TJwwEntMark& e = m.EntMark[i];
            // S_Mark normalises the scale and the code.
            const double bai = IsZeroValue(e.bai) ? 1.0 : e.bai;
            const int cod = e.cod < -7 || e.cod > 11 ? -3 : e.cod;
            return "mark" + Layer(e.att) + " pcol" + I(e.att.Col) + " wid" +
                   I(WrittenWidth(m, e.att.Wid)) + " z" + I(WrittenAttr(e.att.Attr)) + " " +
                   F(e.px) + " " + F(e.py) + " " + F(bai) + " " + F(e.ang) + " " + I(cod);
        }
        case 7: {
            const TJwwEntDim& e = m.EntDim[i];
            if (Coincide(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2) ||
                (e.txt.x2 == 0 && e.txt.y2 == 0))
                return "";
            // The flags are queued before "msg", so the reader gives them to the
            // dimension line; an empty figure is written as the line's length.
            const int flags = WrittenAttr(original ? e.att.Attr : e.lin.att.Attr);
            const std::u16string figure =
                DimFigure(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.st);
            return "dim" + Layer(e.att) + " z" + I(flags) + Pen(m, e.lin.att, true) + " " +
                   F(e.lin.x1) + " " + F(e.lin.y1) + " " + F(e.lin.x2) + " " + F(e.lin.y2) + " |" +
                   TextPart(m, e.txt, figure);
        }
        case 8:
            return "";  // block references are not written back
        default:
            break;
    }
    // Solids: colour 10 carries the solid's own colour; any other is a pen colour.
    // S_SCol sends a solid colour outside 0-FFFFFF as 0.
    const auto solidColour = [](const TJwwEntAttr& a, int color) {
        return a.Col == 10 ? " solid" + I(ClampOrZero(color, 0, kMaxSolidColour))
                           : " col" + I(a.Col);
    };
    const auto head = [&](const TJwwEntAttr& a, int color, bool width) {
        return Layer(a) + solidColour(a, color) +
               (width ? " wid" + I(WrittenWidth(m, a.Wid)) : "") + " z" + I(WrittenAttr(a.Attr));
    };
    const auto three = [&](const TJwwEntAttr& a, int color, double x1, double y1, double x2,
                           double y2, double x3, double y3) -> std::string {
        if (!ThreePointSolidValid(x1, y1, x2, y2, x3, y3)) return "";
        return "solid3" + head(a, color, false) + " " + F(x1) + " " + F(y1) + " " + F(x2) + " " +
               F(y2) + " " + F(x3) + " " + F(y3);
    };
    switch (n.yn) {
        case 9: {
            const TJwwEntSld2& e = m.EntSld2[i];
            if (Coincide(e.x1, e.y1, e.x2, e.y2)) return "";
            return "solid2" + head(e.att, e.Color, true) + " " + F(e.x1) + " " + F(e.y1) + " " +
                   F(e.x2) + " " + F(e.y2);
        }
        case 10: {
            const TJwwEntSld3& e = m.EntSld3[i];
            return three(e.att, e.Color, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
        }
        case 11: {
            // The writer's corner test (1e-10) can turn a four-point solid into
            // a three-point one, or drop it, where the reader's (1e-12) did not.
            const TJwwEntSld4& e = m.EntSld4[i];
            switch (ClassifySolid4(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4)) {
                case Solid4Shape::WithoutP2:
                    return three(e.att, e.Color, e.x1, e.y1, e.x3, e.y3, e.x4, e.y4);
                case Solid4Shape::WithoutP3:
                    return three(e.att, e.Color, e.x1, e.y1, e.x2, e.y2, e.x4, e.y4);
                case Solid4Shape::WithoutP4:
                    return three(e.att, e.Color, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
                case Solid4Shape::Nothing:
                    return "";
                case Solid4Shape::Four:
                    break;
            }
            return "solid4" + head(e.att, e.Color, false) + " " + F(e.x1) + " " + F(e.y1) + " " +
                   F(e.x2) + " " + F(e.y2) + " " + F(e.x3) + " " + F(e.y3) + " " + F(e.x4) + " " +
                   F(e.y4);
        }
        case 12:
        case 13: {
            const bool d = n.yn == 13;
            const TJwwEntSldC& e = d ? m.EntSldE[i] : m.EntSldC[i];
            if (!(d ? SolidDValid(e.cr, e.he, e.fl) : SolidCValid(e.cr, e.he, e.fl))) return "";
            return (d ? "solidD" : "solidC") + head(e.att, e.Color, d) + " " + F(e.cx) + " " +
                   F(e.cy) + " " + F(e.cr) + " " + F(e.he) + " " + F(e.ka) + " " + F(e.sa) + " " +
                   F(e.da) + " " + I(e.fl);
        }
        case 14:
        case 15: {
            const bool g = n.yn == 15;
            const TJwwEntSldD& e = g ? m.EntSldG[i] : m.EntSldO[i];
            if (!RingSolidValid(e.cr, e.he, e.ri)) return "";
            return (g ? "solidG" : "solidO") + head(e.att, e.Color, false) + " " + F(e.cx) + " " +
                   F(e.cy) + " " + F(e.cr) + " " + F(e.he) + " " + F(e.ka) + " " + F(e.sa) + " " +
                   F(e.da) + " " + F(e.ri);
        }
        default:
            return "";  // unknown kinds are not written
    }
}

inline std::vector<std::string> Entities(const TJGdata& m, bool original) {
    std::vector<std::string> out;
    for (int k = 0; k < m.EntN; ++k) {
        std::string row = Describe(m, m.EntNo[static_cast<size_t>(k)], original);
        if (!row.empty()) out.push_back(std::move(row));
    }
    return out;
}

// The entities of a selection after conversion, and those of its command list
// read back; whether the command list kept the selection's encoding.
struct Result {
    std::vector<std::string> written;
    std::vector<std::string> readBack;
    bool encodingKept = false;
};

inline Result WriteAndReadBack(std::string_view bytes, const ConversionChoices& choices) {
    TJGdata original;
    original.ReadTempBytes(bytes);
    original.S_Init();
    ConvertSelection(original, choices);
    TJGdata back;
    back.ReadTempBytes(original.CommandFileBytes());
    return {Entities(original, true), Entities(back, false), back.MojiCode == original.MojiCode};
}

}  // namespace round_trip
