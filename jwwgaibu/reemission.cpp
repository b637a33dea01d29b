// Re-emission: every entity of the model written back in file order, each
// preceded by the attribute lines it needs, with the caller asked every 100
// entities whether to stop a long run.
#include <algorithm>
#include <array>

#include "jwwgaibu/writer.h"

namespace {
constexpr int kStopPollInterval = 100;

bool StopNow(const TJwwStopPoll& stop, int entity) {
    return entity % kStopPollInterval == 0 && stop && stop();
}

// An override applies unless it holds its "keep the entity's own" value.
int Pick(int override, int own) {
    return override == -1 ? own : override;
}
int PickLayer(int override, int own) {
    return override < 0 || override > 15 ? own : override;
}

// Layer group and layer, the first lines of every entity.
void SendLayer(TJwwCommandWriter& jg, const TJwwEntAttr& att, const TJwwOverride& o) {
    jg.S_LGrp(PickLayer(o.a1, att.LGrp));
    jg.S_Lay(PickLayer(o.a2, att.Lay));
}

// Colour, line type and width of line-like entities.
void SendPen(TJwwCommandWriter& jg, const TJwwEntAttr& att, const TJwwOverride& o) {
    jg.S_Col(Pick(o.a3, att.Col), 0);
    jg.S_Ltp(Pick(o.a4, att.Ltp), 0);
    jg.S_Wid(Pick(o.a5, att.Wid));
}

// Text kind (or a free size in the overriding colour), "cc" and font.
void SendTextGroup(TJwwCommandWriter& jg, const TJwwEntText& t, const TJwwOverride& o) {
    if (o.a6 == -1) {
        jg.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
    } else {
        jg.S_Mjs(0, t.mw, t.mh, t.md, o.a6, 0);
    }
    jg.S_Mbs(Pick(o.a7, t.cc));
    jg.S_Font(t.fo);
}

// Colour 10 means "the solid's own 24-bit colour"; any other is a pen colour.
void SendSolidColour(TJwwCommandWriter& jg, const TJwwEntAttr& att, int32_t color,
                     const TJwwOverride& o) {
    if (o.a3 == -1) {
        if (att.Col == 10) {
            jg.S_SCol(color);
        } else {
            jg.S_Col(att.Col, 0);
        }
    } else if (o.a3 == 10) {
        jg.S_SCol(o.a8);
    } else {
        jg.S_Col(o.a3, 0);
    }
}

// Whether the entity at a position of EntNo is a line of polyline crvNo.
bool IsCurveLine(const TJwwModel& m, int32_t position, int32_t crvNo) {
    if (position < 0 || position >= m.EntN) return false;
    const TJwwEntNo& n = m.EntNo[static_cast<size_t>(position)];
    return n.yn == kEntLine && m.EntLine[static_cast<size_t>(n.no)].CrvNo == crvNo;
}
}  // namespace

// The attribute flags ("z1" to "z5") hold for the next entity command the
// host reads. When a command finds its entity degenerate and queues nothing,
// the flags are taken back: left in the queue they would fall on the entity
// after it, which would then come back as, say, a dimension text it is not.
template <typename Command>
void TJwwCommandWriter::FlagsThenCommand(int32_t attr, Command command) {
    const size_t before = queue_.count();
    S_Attr(attr);
    const size_t flagsEnd = queue_.count();
    command();
    if (queue_.count() == flagsEnd) queue_.TakeBack(before);
}

void TJwwCommandWriter::S_EntLine(int32_t i, const TJwwOverride& o) {
    const TJwwEntLine& e = m_.EntLine[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendPen(*this, e.att, o);
    FlagsThenCommand(e.att.Attr, [&] { S_Line(e.x1, e.y1, e.x2, e.y2); });
}

void TJwwCommandWriter::S_EntCirc(int32_t i, const TJwwOverride& o) {
    const TJwwEntCircle& e = m_.EntCirc[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendPen(*this, e.att, o);
    FlagsThenCommand(e.att.Attr, [&] { S_Circle(e.cx, e.cy, e.cr); });
}

void TJwwCommandWriter::S_EntArc(int32_t i, const TJwwOverride& o) {
    const TJwwEntArc& e = m_.EntArc[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendPen(*this, e.att, o);
    FlagsThenCommand(e.att.Attr, [&] { S_Arc(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka); });
}

void TJwwCommandWriter::S_EntText(int32_t i, const TJwwOverride& o) {
    const TJwwEntText& e = m_.EntText[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendTextGroup(*this, e, o);
    FlagsThenCommand(e.att.Attr, [&] { S_Text(e.no, e.x1, e.y1, e.x2, e.y2, e.st); });
}

void TJwwCommandWriter::S_EntPnt(int32_t i, const TJwwOverride& o) {
    const TJwwEntPnt& e = m_.EntPnt[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    S_PCol(Pick(o.a3, e.att.Col), 0);
    S_Wid(Pick(o.a5, e.att.Wid));
    FlagsThenCommand(e.att.Attr, [&] { S_Ten(e.px, e.py); });
}

void TJwwCommandWriter::S_EntMark(int32_t i, const TJwwOverride& o) {
    const TJwwEntMark& e = m_.EntMark[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    S_PCol(Pick(o.a3, e.att.Col), 0);
    S_Wid(Pick(o.a5, e.att.Wid));
    FlagsThenCommand(e.att.Attr, [&] { S_Mark(e.px, e.py, e.bai, e.ang, e.cod); });
}

void TJwwCommandWriter::S_EntDim(int32_t i, const TJwwOverride& o) {
    const TJwwEntDim& e = m_.EntDim[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendPen(*this, e.lin.att, o);
    SendTextGroup(*this, e.txt, o);
    FlagsThenCommand(e.att.Attr, [&] {
        S_DimOfKind(e.txt.no, e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x1, e.txt.y1, e.txt.x2,
                    e.txt.y2, e.txt.st);
    });
}

void TJwwCommandWriter::S_EntSld2(int32_t i, const TJwwOverride& o) {
    const TJwwEntSld2& e = m_.EntSld2[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendSolidColour(*this, e.att, e.Color, o);
    S_Wid(Pick(o.a5, e.att.Wid));
    FlagsThenCommand(e.att.Attr, [&] { S_Solid2(e.x1, e.y1, e.x2, e.y2); });
}

void TJwwCommandWriter::S_EntSld3(int32_t i, const TJwwOverride& o) {
    const TJwwEntSld3& e = m_.EntSld3[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendSolidColour(*this, e.att, e.Color, o);
    FlagsThenCommand(e.att.Attr, [&] { S_Solid3(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3); });
}

void TJwwCommandWriter::S_EntSld4(int32_t i, const TJwwOverride& o) {
    const TJwwEntSld4& e = m_.EntSld4[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendSolidColour(*this, e.att, e.Color, o);
    FlagsThenCommand(e.att.Attr, [&] { S_Solid4(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4); });
}

void TJwwCommandWriter::S_EntSldC(int32_t i, const TJwwOverride& o) {
    const TJwwEntSldC& e = m_.EntSldC[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendSolidColour(*this, e.att, e.Color, o);
    FlagsThenCommand(e.att.Attr, [&] { S_SolidC(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl); });
}

void TJwwCommandWriter::S_EntSldE(int32_t i, const TJwwOverride& o) {
    const TJwwEntSldC& e = m_.EntSldE[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendSolidColour(*this, e.att, e.Color, o);
    S_Wid(Pick(o.a5, e.att.Wid));
    FlagsThenCommand(e.att.Attr, [&] { S_SolidD(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl); });
}

void TJwwCommandWriter::S_EntSldO(int32_t i, const TJwwOverride& o) {
    const TJwwEntSldO& e = m_.EntSldO[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendSolidColour(*this, e.att, e.Color, o);
    FlagsThenCommand(e.att.Attr, [&] { S_SolidO(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri); });
}

void TJwwCommandWriter::S_EntSldG(int32_t i, const TJwwOverride& o) {
    const TJwwEntSldO& e = m_.EntSldG[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendSolidColour(*this, e.att, e.Color, o);
    FlagsThenCommand(e.att.Attr, [&] { S_SolidG(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri); });
}

void TJwwCommandWriter::S_EntOne(int32_t yn, int32_t no, const TJwwOverride& o) {
    // Block references (kEntBlk) and unknown kinds are never written back.
    // Plain function pointers rather than pointers to members: GCC's bounds
    // sanitizer misreads a call through a member pointer on a class with a
    // virtual destructor (as TJGdata, which derives from the writer, has) as
    // an index into the virtual table.
    using Emitter = void (*)(TJwwCommandWriter&, int32_t, const TJwwOverride&);
    // clang-format off
    static constexpr auto kEmitters = [] {
        std::array<Emitter, kEntSldG + 1> by{};  // by kind; kEntBlk and 0 stay empty
        by[kEntLine] = [](TJwwCommandWriter& jg, int32_t i, const TJwwOverride& a) { jg.S_EntLine(i, a); };
        by[kEntCirc] = [](TJwwCommandWriter& jg, int32_t i, const TJwwOverride& a) { jg.S_EntCirc(i, a); };
        by[kEntArc]  = [](TJwwCommandWriter& jg, int32_t i, const TJwwOverride& a) { jg.S_EntArc(i, a); };
        by[kEntText] = [](TJwwCommandWriter& jg, int32_t i, const TJwwOverride& a) { jg.S_EntText(i, a); };
        by[kEntPnt]  = [](TJwwCommandWriter& jg, int32_t i, const TJwwOverride& a) { jg.S_EntPnt(i, a); };
        by[kEntMark] = [](TJwwCommandWriter& jg, int32_t i, const TJwwOverride& a) { jg.S_EntMark(i, a); };
        by[kEntDim]  = [](TJwwCommandWriter& jg, int32_t i, const TJwwOverride& a) { jg.S_EntDim(i, a); };
        by[kEntSld2] = [](TJwwCommandWriter& jg, int32_t i, const TJwwOverride& a) { jg.S_EntSld2(i, a); };
        by[kEntSld3] = [](TJwwCommandWriter& jg, int32_t i, const TJwwOverride& a) { jg.S_EntSld3(i, a); };
        by[kEntSld4] = [](TJwwCommandWriter& jg, int32_t i, const TJwwOverride& a) { jg.S_EntSld4(i, a); };
        by[kEntSldC] = [](TJwwCommandWriter& jg, int32_t i, const TJwwOverride& a) { jg.S_EntSldC(i, a); };
        by[kEntSldE] = [](TJwwCommandWriter& jg, int32_t i, const TJwwOverride& a) { jg.S_EntSldE(i, a); };
        by[kEntSldO] = [](TJwwCommandWriter& jg, int32_t i, const TJwwOverride& a) { jg.S_EntSldO(i, a); };
        by[kEntSldG] = [](TJwwCommandWriter& jg, int32_t i, const TJwwOverride& a) { jg.S_EntSldG(i, a); };
        return by;
    }();
    // clang-format on
    const auto kind = static_cast<size_t>(yn);  // a negative kind becomes huge
    if (kind >= kEmitters.size() || kEmitters[kind] == nullptr) return;
    kEmitters[kind](*this, no, o);
}

bool TJwwCommandWriter::S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                                 int32_t a6, int32_t a7, int32_t a8, const TJwwStopPoll& stop) {
    const TJwwOverride o{a1, a2, a3, a4, a5, a6, a7, a8};
    if (m_.Zusun) SendMem(u"bz");
    for (int i = 0; i < m_.EntN; ++i) {
        if (StopNow(stop, i)) {
            StopJwwGaibu();
            return false;
        }
        const TJwwEntNo& n = m_.EntNo[static_cast<size_t>(i)];
        S_EntOne(n.yn, n.no, o);
    }
    S_LGrp(m_.CurLGrp);
    S_Lay(m_.CurLay);
    return true;
}

void TJwwCommandWriter::S_EntLineP(int32_t i, int32_t p, int32_t& cur, const TJwwOverride& o) {
    const TJwwEntLine& e = m_.EntLine[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendPen(*this, e.att, o);
    if (e.CrvNo > 0 && e.CrvNo != cur) {
        S_PLineStart();
        cur = e.CrvNo;
    }
    FlagsThenCommand(e.att.Attr, [&] { S_Line(e.x1, e.y1, e.x2, e.y2); });
    const bool goesOn = p + 1 <= m_.EntN - 1 && cur > 0 && IsCurveLine(m_, p + 1, cur);
    if (!goesOn) {
        if (cur > 0) S_PLineEnd();
        cur = 0;
    }
}

bool TJwwCommandWriter::S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                                  int32_t a6, int32_t a7, int32_t a8, const TJwwStopPoll& stop) {
    const TJwwOverride o{a1, a2, a3, a4, a5, a6, a7, a8};
    int cur = 0;
    int maxCrv = 0;
    bool stopped = false;
    if (m_.Zusun) SendMem(u"bz");

    // First pass: everything that is not a polyline member, in model order.
    for (int i = 0; i < m_.EntN; ++i) {
        if (StopNow(stop, i)) {
            stopped = true;
            break;
        }
        const TJwwEntNo& n = m_.EntNo[static_cast<size_t>(i)];
        if (n.yn == kEntLine) {
            const int crv = m_.EntLine[static_cast<size_t>(n.no)].CrvNo;
            if (crv > 0) {
                maxCrv = std::max(maxCrv, crv);
            } else {
                S_EntLineP(n.no, i, cur, o);
            }
        } else {
            S_EntOne(n.yn, n.no, o);
        }
    }

    // Second pass: each polyline as one block. This scans the model once per
    // polyline number and looks ahead from every member, so its cost grows
    // with polylines times entities; the routine is kept for callers that want
    // polylines regrouped and is not used by the conversion.
    for (int c = 1; !stopped && c <= maxCrv; ++c) {
        if (StopNow(stop, 0)) {
            stopped = true;
            break;
        }
        cur = 0;
        for (int i = 0; i < m_.EntN; ++i) {
            if (!IsCurveLine(m_, i, c)) continue;
            int j = i + 1;
            while (j < m_.EntN && !IsCurveLine(m_, j, c)) ++j;
            const int p = j < m_.EntN ? j - 1 : m_.EntN + 1;
            S_EntLineP(m_.EntNo[static_cast<size_t>(i)].no, p, cur, o);
        }
    }

    if (stopped) {
        StopJwwGaibu();
        return false;
    }
    S_LGrp(m_.CurLGrp);
    S_Lay(m_.CurLay);
    return true;
}
