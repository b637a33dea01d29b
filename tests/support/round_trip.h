// Test helper: a selection converted, written as a command list and read back,
// with each entity described as the command list carries it to the host, so
// that the two models can be compared.
//
// The model that was written is described through the writer's rules for what
// the host cannot take as it is; the model read back is described as it stands,
// since it holds what the command list carried. A writer that skips or bends
// one of those rules therefore shows as a difference (described through the
// rules on both sides, the read-back values would be normalised again and the
// fault would pass). Each rule is derived here or shared with the product:
//  - Derived from the statement of the rule: the attribute flags (a line for
//    each of z1-z5, "z5" in place of "z4"), the text kind and font fallbacks,
//    and the control characters that never reach a line. Each is written from
//    the rule as stated rather than copied from the product's code, so that a
//    fault in that code is not repeated here.
//  - Shared (entity_rules.h, the platform's encoders): the clamps of the width,
//    the mark scale and code, the "cc" value and the solid colour, the keyword
//    of a text number, the figure of an empty dimension, and what the command
//    list's encoding turns into a replacement. A clamp to a range stated again
//    is the same comparison again, a copy rather than a check; these values are
//    pinned by cases written out in tests/jwwgaibu (writer_attributes_test,
//    writer_entities_test, append_test) and tests/platform, and here they only
//    say what to expect. The round trip still fails when the writer leaves one out.
//  - Shared and applied to both models: the geometry tests that decide whether
//    an entity is written at all (Coincide, HasRadius, the solid tests and
//    ClassifySolid4). They decide which entities exist rather than what they
//    hold, the reader has a tolerance of its own, and writer_entities_test and
//    append_test hold their cases.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "conversion/conversion.h"
#include "entity_rules.h"
#include "jwwgaibu/JwwGaibu.h"
#include "myfunc/MyFunc.h"
#include "support/u8.h"

namespace round_trip {
using namespace jww;

inline std::string F(double v) {
    return U8(FloatStr(v));
}
inline std::string I(int v) {
    return std::to_string(v);
}

// The attribute flags as the host lines carry them: one line for each of the
// bits 1 to 16, except that "z5" (16) takes the place of "z4" (8).
inline int WrittenAttr(int attr) {
    int flags = attr & (1 | 2 | 4 | 8 | 16);
    if (flags & 16) flags &= ~8;
    return flags;
}
// A model's description of the values the writer changes: the written model's
// through the writer's rules, the model read back's as they stand.
struct Side {
    const TJGdata& m;
    bool written;

    int Attr(int attr) const { return written ? WrittenAttr(attr) : attr; }
    int Width(int wid) const {
        if (!written) return wid;
        if (!m.WidF) return 0;  // no width line is written, so the reader keeps its default
        return NormalisedWidth(wid, m.CurWid);
    }
    std::u16string Visible(const std::u16string& s) const;
};
inline std::string Pen(const Side& side, const TJwwEntAttr& a, bool width) {
    return " col" + I(a.Col) + " ltp" + I(a.Ltp) + (width ? " wid" + I(side.Width(a.Wid)) : "");
}
inline std::string Layer(const TJwwEntAttr& a) {
    return " lg" + I(a.LGrp) + " ly" + I(a.Lay);
}
// A free text as the host reads it back: control characters never reach a
// line, and the command list's encoding turns what it cannot carry into its
// replacement ("?" in the ANSI code page, U+FFFD for a lone surrogate in UTF-8).
inline std::u16string Side::Visible(const std::u16string& s) const {
    if (!written) return s;
    std::u16string out;
    for (char16_t c : s) {
        if (c >= 0x20) out.push_back(c);
    }
    return m.MojiCode ? platform::DecodeUtf8(platform::EncodeUtf8(out))
                      : platform::DecodeAnsi(platform::EncodeAnsi(out));
}

// A text record as the command list carries it. Sizes and colour of text
// kinds 1-10 live in the header lines, which the command list does not carry.
inline std::string TextPart(const Side& side, const TJwwEntText& t, const std::u16string& st) {
    const TJGdata& m = side.m;
    int cn = t.cn;
    double mw = t.mw, mh = t.mh, md = t.md;
    int col = t.att.Col;
    std::u16string font = t.fo;
    int cc = t.cc;
    if (side.written) {
        // A kind the host does not know is sent as the file's first kind, in
        // the file's free size when that is the free kind; when the file's first
        // kind is unknown too, the text keeps its own free size.
        if (cn < 0 || cn > 10) {
            cn = m.CurMjs;
            if (cn == 0) mw = m.CurMjsW, mh = m.CurMjsH, md = m.CurMjsD, col = m.CurMjsC;
            if (cn < 0 || cn > 10) cn = 0;
        }
        // No font, or "<>", is the file's first font; no font in the file
        // either, the font the host starts with.
        if (font.empty() || font == u"<>") font = m.CurFont;
        if (font.empty()) font = TJGdata::kDefaultFont;
        cc = ClampOrZero(cc, 0, kMaxCc);
    }
    std::string s = " cn" + I(cn);
    if (cn == 0) s += " size " + F(mw) + " " + F(mh) + " " + F(md) + " " + I(col);
    return s + " cc" + I(cc) + " font\"" + U8(side.Visible(font)) + "\" " + F(t.x1) + " " +
           F(t.y1) + " " + F(t.x2) + " " + F(t.y2) + " \"" + U8(side.Visible(st)) + "\"";
}

// One entity as it reaches the host, or "" when the writer drops it.
// `original` marks the model that was written (rather than the one read back).
inline std::string Describe(const TJGdata& m, const TJwwEntNo& n, bool original) {
    const Side side{m, original};
    const size_t i = static_cast<size_t>(n.no);
    const auto z = [&](const TJwwEntAttr& a) { return " z" + I(side.Attr(a.Attr)); };
    switch (n.yn) {
        case kEntLine: {
            const TJwwEntLine& e = m.EntLine[i];
            if (Coincide(e.x1, e.y1, e.x2, e.y2)) return "";
            // S_EntAll sends polyline members as single lines: CrvNo is not compared.
            return "line" + Layer(e.att) + Pen(side, e.att, true) + z(e.att) + " " + F(e.x1) + " " +
                   F(e.y1) + " " + F(e.x2) + " " + F(e.y2);
        }
        case kEntCirc: {
            const TJwwEntCircle& e = m.EntCirc[i];
            if (!HasRadius(e.cr)) return "";
            return "circle" + Layer(e.att) + Pen(side, e.att, true) + z(e.att) + " " + F(e.cx) +
                   " " + F(e.cy) + " " + F(e.cr);
        }
        case kEntArc: {
            const TJwwEntArc& e = m.EntArc[i];
            if (!HasRadius(e.cr) || IsZeroValue(e.he)) return "";
            return "arc" + Layer(e.att) + Pen(side, e.att, true) + z(e.att) + " " + F(e.cx) + " " +
                   F(e.cy) + " " + F(e.cr) + " " + F(e.sa) + " " + F(e.ea) + " " + F(e.he) + " " +
                   F(e.ka);
        }
        case kEntText: {
            const TJwwEntText& e = m.EntText[i];
            if ((e.x2 == 0 && e.y2 == 0) || RemoveSpaces(e.st).empty()) return "";
            // The number as its keyword: a number without one is sent as a plain text.
            return "text" + Layer(e.att) + z(e.att) + " " + U8(TextKeyword(e.no)) +
                   TextPart(side, e, e.st);
        }
        case kEntPnt: {
            const TJwwEntPnt& e = m.EntPnt[i];
            return "point" + Layer(e.att) + " pcol" + I(e.att.Col) + " wid" +
                   I(side.Width(e.att.Wid)) + z(e.att) + " " + F(e.px) + " " + F(e.py);
        }
        case kEntMark: {
            const TJwwEntMark& e = m.EntMark[i];
            // S_Mark normalises the scale and the code.
            const double bai = original ? NormalisedMarkScale(e.bai) : e.bai;
            const int cod = original ? NormalisedMarkCode(e.cod) : e.cod;
            return "mark" + Layer(e.att) + " pcol" + I(e.att.Col) + " wid" +
                   I(side.Width(e.att.Wid)) + z(e.att) + " " + F(e.px) + " " + F(e.py) + " " +
                   F(bai) + " " + F(e.ang) + " " + I(cod);
        }
        case kEntDim: {
            const TJwwEntDim& e = m.EntDim[i];
            if (Coincide(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2)) {
                // A line of no length: only the figure goes back, as a text
                // of its kind, written as it stands.
                if ((e.txt.x2 == 0 && e.txt.y2 == 0) || RemoveSpaces(e.txt.st).empty()) return "";
                return "text" + Layer(e.att) + z(e.att) + " " + U8(TextKeyword(e.txt.no)) +
                       TextPart(side, e.txt, e.txt.st);
            }
            if (e.txt.x2 == 0 && e.txt.y2 == 0) return "";
            // The flags are queued before "msg", so the reader gives them to the
            // dimension line; an empty figure of a kind that states a length is
            // written as the line's length.
            const int flags = original ? WrittenAttr(e.att.Attr) : e.lin.att.Attr;
            const std::u16string figure =
                original ? DimFigure(e.txt.no, e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.st)
                         : e.txt.st;
            return "dim" + Layer(e.att) + " z" + I(flags) + Pen(side, e.lin.att, true) + " " +
                   F(e.lin.x1) + " " + F(e.lin.y1) + " " + F(e.lin.x2) + " " + F(e.lin.y2) + " |" +
                   TextPart(side, e.txt, figure);
        }
        case kEntBlk:
            return "";  // block references are not written back
        default:
            break;
    }
    // Solids: colour 10 carries the solid's own colour; any other is a pen colour.
    // S_SCol sends a solid colour outside 0-FFFFFF as 0.
    const auto solidColour = [&](const TJwwEntAttr& a, int color) {
        return a.Col == 10 ? " solid" + I(original ? ClampOrZero(color, 0, kMaxSolidColour) : color)
                           : " col" + I(a.Col);
    };
    const auto head = [&](const TJwwEntAttr& a, int color, bool width) {
        return Layer(a) + solidColour(a, color) + (width ? " wid" + I(side.Width(a.Wid)) : "") +
               z(a);
    };
    const auto three = [&](const TJwwEntAttr& a, int color, double x1, double y1, double x2,
                           double y2, double x3, double y3) -> std::string {
        if (!ThreePointSolidValid(x1, y1, x2, y2, x3, y3)) return "";
        return "solid3" + head(a, color, false) + " " + F(x1) + " " + F(y1) + " " + F(x2) + " " +
               F(y2) + " " + F(x3) + " " + F(y3);
    };
    switch (n.yn) {
        case kEntSld2: {
            const TJwwEntSld2& e = m.EntSld2[i];
            if (Coincide(e.x1, e.y1, e.x2, e.y2)) return "";
            return "solid2" + head(e.att, e.Color, true) + " " + F(e.x1) + " " + F(e.y1) + " " +
                   F(e.x2) + " " + F(e.y2);
        }
        case kEntSld3: {
            const TJwwEntSld3& e = m.EntSld3[i];
            return three(e.att, e.Color, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
        }
        case kEntSld4: {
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
        case kEntSldC:
        case kEntSldE: {
            const bool d = n.yn == kEntSldE;
            const TJwwEntSldC& e = d ? m.EntSldE[i] : m.EntSldC[i];
            if (!(d ? SolidDValid(e.cr, e.he, e.fl) : SolidCValid(e.cr, e.he, e.fl))) return "";
            return (d ? "solidD" : "solidC") + head(e.att, e.Color, d) + " " + F(e.cx) + " " +
                   F(e.cy) + " " + F(e.cr) + " " + F(e.he) + " " + F(e.ka) + " " + F(e.sa) + " " +
                   F(e.da) + " " + I(e.fl);
        }
        case kEntSldO:
        case kEntSldG: {
            const bool g = n.yn == kEntSldG;
            const TJwwEntSldO& e = g ? m.EntSldG[i] : m.EntSldO[i];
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
    ConvertStrings(original, choices);
    QueueCommandList(original);
    TJGdata back;
    back.ReadTempBytes(original.CommandFileBytes());
    return {Entities(original, true), Entities(back, false), back.MojiCode == original.MojiCode};
}

}  // namespace round_trip
