// Re-emission: every entity of the model written back in file order, each
// preceded by the attribute lines it needs, with the caller asked every 100
// entities whether to stop a long run.
#include <algorithm>
#include <array>

#include "JwwGaibu.h"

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
void SendLayer(TJGdata& jg, const TJwwEntAttr& att, const TJwwOverride& o) {
    jg.S_LGrp(PickLayer(o.a1, att.LGrp));
    jg.S_Lay(PickLayer(o.a2, att.Lay));
}

// Colour, line type and width of line-like entities.
void SendPen(TJGdata& jg, const TJwwEntAttr& att, const TJwwOverride& o) {
    jg.S_Col(Pick(o.a3, att.Col), 0);
    jg.S_Ltp(Pick(o.a4, att.Ltp), 0);
    jg.S_Wid(Pick(o.a5, att.Wid));
}

// Text kind (or a free size in the overriding colour), "cc" and font.
void SendTextGroup(TJGdata& jg, const TJwwEntText& t, const TJwwOverride& o) {
    if (o.a6 == -1) {
        jg.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
    } else {
        jg.S_Mjs(0, t.mw, t.mh, t.md, o.a6, 0);
    }
    jg.S_Mbs(Pick(o.a7, t.cc));
    jg.S_Font(t.fo);
}

// Colour 10 means "the solid's own 24-bit colour"; any other is a pen colour.
void SendSolidColour(TJGdata& jg, const TJwwEntAttr& att, int32_t color, const TJwwOverride& o) {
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

// The attribute flags ("z1" to "z5") hold for the next entity command the
// host reads. When a command finds its entity degenerate and queues nothing,
// the flags are taken back: left in the queue they would fall on the entity
// after it, which would then come back as, say, a dimension text it is not.
template <typename Command>
void FlagsThenCommand(TJGdata& jg, int32_t attr, Command command) {
    const int32_t before = jg.t_MemN;
    jg.S_Attr(attr);
    const int32_t flagsEnd = jg.t_MemN;
    command();
    if (jg.t_MemN == flagsEnd) {
        jg.t_Mem.TakeBack(static_cast<size_t>(before));
        jg.t_MemN = before;
    }
}

// Whether the entity at a position of EntNo is a line of polyline crvNo.
bool IsCurveLine(const TJGdata& jg, int32_t position, int32_t crvNo) {
    if (position < 0 || position >= jg.EntN) return false;
    const TJwwEntNo& n = jg.EntNo[static_cast<size_t>(position)];
    return n.yn == kEntLine && jg.EntLine[static_cast<size_t>(n.no)].CrvNo == crvNo;
}
}  // namespace

void TJGdata::S_EntLine(int32_t i, const TJwwOverride& o) {
    const TJwwEntLine& e = EntLine[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendPen(*this, e.att, o);
    FlagsThenCommand(*this, e.att.Attr, [&] { S_Line(e.x1, e.y1, e.x2, e.y2); });
}

void TJGdata::S_EntCirc(int32_t i, const TJwwOverride& o) {
    const TJwwEntCircle& e = EntCirc[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendPen(*this, e.att, o);
    FlagsThenCommand(*this, e.att.Attr, [&] { S_Circle(e.cx, e.cy, e.cr); });
}

void TJGdata::S_EntArc(int32_t i, const TJwwOverride& o) {
    const TJwwEntArc& e = EntArc[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendPen(*this, e.att, o);
    FlagsThenCommand(*this, e.att.Attr, [&] { S_Arc(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka); });
}

void TJGdata::S_EntText(int32_t i, const TJwwOverride& o) {
    const TJwwEntText& e = EntText[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendTextGroup(*this, e, o);
    FlagsThenCommand(*this, e.att.Attr, [&] { S_Text(e.no, e.x1, e.y1, e.x2, e.y2, e.st); });
}

void TJGdata::S_EntPnt(int32_t i, const TJwwOverride& o) {
    const TJwwEntPnt& e = EntPnt[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    S_PCol(Pick(o.a3, e.att.Col), 0);
    S_Wid(Pick(o.a5, e.att.Wid));
    FlagsThenCommand(*this, e.att.Attr, [&] { S_Ten(e.px, e.py); });
}

void TJGdata::S_EntMark(int32_t i, const TJwwOverride& o) {
    const TJwwEntMark& e = EntMark[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    S_PCol(Pick(o.a3, e.att.Col), 0);
    S_Wid(Pick(o.a5, e.att.Wid));
    FlagsThenCommand(*this, e.att.Attr, [&] { S_Mark(e.px, e.py, e.bai, e.ang, e.cod); });
}

void TJGdata::S_EntDim(int32_t i, const TJwwOverride& o) {
    const TJwwEntDim& e = EntDim[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendPen(*this, e.lin.att, o);
    SendTextGroup(*this, e.txt, o);
    FlagsThenCommand(*this, e.att.Attr, [&] {
        S_DimOfKind(e.txt.no, e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x1, e.txt.y1, e.txt.x2,
                    e.txt.y2, e.txt.st);
    });
}

void TJGdata::S_EntSld2(int32_t i, const TJwwOverride& o) {
    const TJwwEntSld2& e = EntSld2[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendSolidColour(*this, e.att, e.Color, o);
    S_Wid(Pick(o.a5, e.att.Wid));
    FlagsThenCommand(*this, e.att.Attr, [&] { S_Solid2(e.x1, e.y1, e.x2, e.y2); });
}

void TJGdata::S_EntSld3(int32_t i, const TJwwOverride& o) {
    const TJwwEntSld3& e = EntSld3[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendSolidColour(*this, e.att, e.Color, o);
    FlagsThenCommand(*this, e.att.Attr, [&] { S_Solid3(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3); });
}

void TJGdata::S_EntSld4(int32_t i, const TJwwOverride& o) {
    const TJwwEntSld4& e = EntSld4[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendSolidColour(*this, e.att, e.Color, o);
    FlagsThenCommand(*this, e.att.Attr,
                     [&] { S_Solid4(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4); });
}

void TJGdata::S_EntSldC(int32_t i, const TJwwOverride& o) {
    const TJwwEntSldC& e = EntSldC[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendSolidColour(*this, e.att, e.Color, o);
    FlagsThenCommand(*this, e.att.Attr,
                     [&] { S_SolidC(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl); });
}

void TJGdata::S_EntSldE(int32_t i, const TJwwOverride& o) {
    const TJwwEntSldC& e = EntSldE[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendSolidColour(*this, e.att, e.Color, o);
    S_Wid(Pick(o.a5, e.att.Wid));
    FlagsThenCommand(*this, e.att.Attr,
                     [&] { S_SolidD(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl); });
}

void TJGdata::S_EntSldO(int32_t i, const TJwwOverride& o) {
    const TJwwEntSldD& e = EntSldO[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendSolidColour(*this, e.att, e.Color, o);
    FlagsThenCommand(*this, e.att.Attr,
                     [&] { S_SolidO(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri); });
}

void TJGdata::S_EntSldG(int32_t i, const TJwwOverride& o) {
    const TJwwEntSldD& e = EntSldG[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendSolidColour(*this, e.att, e.Color, o);
    FlagsThenCommand(*this, e.att.Attr,
                     [&] { S_SolidG(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri); });
}

void TJGdata::S_EntOne(int32_t yn, int32_t no, const TJwwOverride& o) {
    // Block references (kEntBlk) and unknown kinds are never written back.
    // Plain function pointers rather than pointers to members: GCC's bounds
    // sanitizer misreads a call through a member pointer on a class with a
    // virtual destructor as an index into the virtual table.
    using Emitter = void (*)(TJGdata&, int32_t, const TJwwOverride&);
    // clang-format off
    static constexpr auto kEmitters = [] {
        std::array<Emitter, kEntSldG + 1> by{};  // by kind; kEntBlk and 0 stay empty
        by[kEntLine] = [](TJGdata& jg, int32_t i, const TJwwOverride& a) { jg.S_EntLine(i, a); };
        by[kEntCirc] = [](TJGdata& jg, int32_t i, const TJwwOverride& a) { jg.S_EntCirc(i, a); };
        by[kEntArc]  = [](TJGdata& jg, int32_t i, const TJwwOverride& a) { jg.S_EntArc(i, a); };
        by[kEntText] = [](TJGdata& jg, int32_t i, const TJwwOverride& a) { jg.S_EntText(i, a); };
        by[kEntPnt]  = [](TJGdata& jg, int32_t i, const TJwwOverride& a) { jg.S_EntPnt(i, a); };
        by[kEntMark] = [](TJGdata& jg, int32_t i, const TJwwOverride& a) { jg.S_EntMark(i, a); };
        by[kEntDim]  = [](TJGdata& jg, int32_t i, const TJwwOverride& a) { jg.S_EntDim(i, a); };
        by[kEntSld2] = [](TJGdata& jg, int32_t i, const TJwwOverride& a) { jg.S_EntSld2(i, a); };
        by[kEntSld3] = [](TJGdata& jg, int32_t i, const TJwwOverride& a) { jg.S_EntSld3(i, a); };
        by[kEntSld4] = [](TJGdata& jg, int32_t i, const TJwwOverride& a) { jg.S_EntSld4(i, a); };
        by[kEntSldC] = [](TJGdata& jg, int32_t i, const TJwwOverride& a) { jg.S_EntSldC(i, a); };
        by[kEntSldE] = [](TJGdata& jg, int32_t i, const TJwwOverride& a) { jg.S_EntSldE(i, a); };
        by[kEntSldO] = [](TJGdata& jg, int32_t i, const TJwwOverride& a) { jg.S_EntSldO(i, a); };
        by[kEntSldG] = [](TJGdata& jg, int32_t i, const TJwwOverride& a) { jg.S_EntSldG(i, a); };
        return by;
    }();
    // clang-format on
    const auto kind = static_cast<size_t>(yn);  // a negative kind becomes huge
    if (kind >= kEmitters.size() || kEmitters[kind] == nullptr) return;
    kEmitters[kind](*this, no, o);
}

bool TJGdata::S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                       int32_t a7, int32_t a8, const TJwwStopPoll& stop) {
    const TJwwOverride o{a1, a2, a3, a4, a5, a6, a7, a8};
    if (Zusun) SendMem(u"bz");
    for (int i = 0; i < EntN; ++i) {
        if (StopNow(stop, i)) {
            StopJwwGaibu();
            return false;
        }
        const TJwwEntNo& n = EntNo[static_cast<size_t>(i)];
        S_EntOne(n.yn, n.no, o);
    }
    S_LGrp(CurLGrp);
    S_Lay(CurLay);
    return true;
}

void TJGdata::S_EntLineP(int32_t i, int32_t p, int32_t& cur, const TJwwOverride& o) {
    const TJwwEntLine& e = EntLine[static_cast<size_t>(i)];
    SendLayer(*this, e.att, o);
    SendPen(*this, e.att, o);
    if (e.CrvNo > 0 && e.CrvNo != cur) {
        S_PLineStart();
        cur = e.CrvNo;
    }
    FlagsThenCommand(*this, e.att.Attr, [&] { S_Line(e.x1, e.y1, e.x2, e.y2); });
    const bool goesOn = p + 1 <= EntN - 1 && cur > 0 && IsCurveLine(*this, p + 1, cur);
    if (!goesOn) {
        if (cur > 0) S_PLineEnd();
        cur = 0;
    }
}

bool TJGdata::S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                        int32_t a7, int32_t a8, const TJwwStopPoll& stop) {
    const TJwwOverride o{a1, a2, a3, a4, a5, a6, a7, a8};
    int cur = 0;
    int maxCrv = 0;
    bool stopped = false;
    if (Zusun) SendMem(u"bz");

    // First pass: everything that is not a polyline member, in model order.
    for (int i = 0; i < EntN; ++i) {
        if (StopNow(stop, i)) {
            stopped = true;
            break;
        }
        const TJwwEntNo& n = EntNo[static_cast<size_t>(i)];
        if (n.yn == kEntLine) {
            const int crv = EntLine[static_cast<size_t>(n.no)].CrvNo;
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
        for (int i = 0; i < EntN; ++i) {
            if (!IsCurveLine(*this, i, c)) continue;
            int j = i + 1;
            while (j < EntN && !IsCurveLine(*this, j, c)) ++j;
            const int p = j < EntN ? j - 1 : EntN + 1;
            S_EntLineP(EntNo[static_cast<size_t>(i)].no, p, cur, o);
        }
    }

    if (stopped) {
        StopJwwGaibu();
        return false;
    }
    S_LGrp(CurLGrp);
    S_Lay(CurLay);
    return true;
}
