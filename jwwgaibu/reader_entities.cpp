// Selection reader: entity lines, dimensions and coordinate lines, and the
// reduction of solids whose corners repeat.
#include <cmath>
#include <string>

#include "entity_rules.h"
#include "myfunc/MyFunc.h"
#include "reader.h"

void TJwwReader::EndEntity() {
    s_.w_Attr = 0;
    s_.w_IPNo = 0;
    s_.w_CrvFl = false;
    s_.dim.End(m_);
}

void TJwwReader::Circle(int32_t) {
    TJwwEntCircle& e = Append(kEntCirc, m_.EntCirc, m_.EntCircN);
    e.cx = N(1);
    e.cy = N(2);
    e.cr = N(3);
    EndEntity();
}

void TJwwReader::Arc(int32_t) {
    TJwwEntArc& e = Append(kEntArc, m_.EntArc, m_.EntArcN);
    e.cx = N(1);
    e.cy = N(2);
    e.cr = N(3);
    e.sa = N(4);
    e.ea = N(5);
    e.he = N(6);
    e.ka = N(7);
    EndEntity();
}

// Size and colour come from the text kind in force, as for a text that
// program code adds. The text, field 5, goes from the line straight into the
// record rather than through a string of its own.
void TJwwReader::FillText(TJwwEntText& t, int32_t code) const {
    static const std::u16string kNoText;
    m_.FillText(t, s_, code, N(1), N(2), N(3), N(4), kNoText);
    t.st = F(5);
}

void TJwwDimensionGroup::Msg() {
    if (lineWaits_) {
        msgWhileWaiting_ = true;
    } else {
        open_ = true;
    }
}

void TJwwDimensionGroup::KeepWaitingLine(TJwwModel& m) {
    if (!lineWaits_) return;
    lineWaits_ = false;
    msgWhileWaiting_ = false;
    keptAsLineAt_ = m.EntN;
    m.AppendEnt(kEntLine, m.EntLine, m.EntLineN, lastLine_->att) = *lastLine_;
}

void TJwwDimensionGroup::End(TJwwModel& m) {
    KeepWaitingLine(m);
    open_ = false;
}

// A second line after a waiting one ends its group: both are ordinary lines,
// unless a "msg" came between them, which makes the second the line of a new
// group.
bool TJwwDimensionGroup::TakeLine(TJwwModel& m, const TJwwEntLine& line) {
    if (lineWaits_) {
        const bool newGroup = msgWhileWaiting_;
        KeepWaitingLine(m);
        open_ = newGroup;
    }
    if (!open_) return false;
    lastLine_ = line;
    lastLine_->CrvNo = 0;
    lineWaits_ = true;
    keptAsLineAt_ = -1;
    return true;
}

std::optional<TJwwEntLine> TJwwDimensionGroup::TakeFigure(TJwwModel& m, int32_t textKind) {
    if (!open_ || (!lineWaits_ && textKind != kDimTextNo)) return std::nullopt;
    if (!lineWaits_) {
        if (!lastLine_) return std::nullopt;
        // The line went back as an ordinary line when its group ended; now
        // that a figure claims it, it goes back as this dimension's only.
        if (keptAsLineAt_ >= 0) m.TakeBackLine(keptAsLineAt_);
        keptAsLineAt_ = -1;
    }
    open_ = false;
    lineWaits_ = false;
    msgWhileWaiting_ = false;
    return lastLine_;
}

// A text line: the figure of the dimension being read when the group claims
// it, an ordinary text otherwise. A blank figure takes its line's length now,
// as a string like any other, so that the conversion reads it with the rest.
void TJwwReader::Text(int32_t code) {
    if (const auto line = s_.dim.TakeFigure(m_, code)) {
        TJwwEntDim& d = m_.AppendEnt(kEntDim, m_.EntDim, m_.EntDimN, EntAttr());
        d.lin = *line;
        d.txt.att = EntAttr();
        FillText(d.txt, code);
        d.txt.st = jww::DimFigure(code, d.lin.x1, d.lin.y1, d.lin.x2, d.lin.y2, d.txt.st);
    } else {
        FillText(Append(kEntText, m_.EntText, m_.EntTextN), code);
    }
    EndEntity();
}

void TJwwReader::Point(int32_t) {
    TJwwEntPnt& e = Append(kEntPnt, m_.EntPnt, m_.EntPntN);
    e.px = N(1);
    e.py = N(2);
    e.att.Col = s_.w_PtCol;
    EndEntity();
}

void TJwwReader::Mark(int32_t) {
    TJwwEntMark& e = Append(kEntMark, m_.EntMark, m_.EntMarkN);
    e.px = N(1);
    e.py = N(2);
    e.bai = N(3);
    e.ang = N(4);
    e.cod = I(5);
    e.att.Col = s_.w_PtCol;
    EndEntity();
}

void TJwwReader::Block(int32_t) {
    TJwwEntBlk& e = Append(kEntBlk, m_.EntBlk, m_.EntBlkN);
    e.px = N(1);
    e.py = N(2);
    e.nam = F(3);
    EndEntity();
}

void TJwwReader::AddSolid2(double x1, double y1, double x2, double y2) {
    TJwwEntSld2& e = Append(kEntSld2, m_.EntSld2, m_.EntSld2N);
    e.Color = s_.w_SlCol;
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
}

void TJwwReader::AddSolid3(double x1, double y1, double x2, double y2, double x3, double y3) {
    TJwwEntSld3& e = Append(kEntSld3, m_.EntSld3, m_.EntSld3N);
    e.Color = s_.w_SlCol;
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
    e.x3 = x3;
    e.y3 = y3;
}

void TJwwReader::Solid2(int32_t) {
    AddSolid2(N(1), N(2), N(3), N(4));
    EndEntity();
}

namespace {
struct Pt {
    double x, y;
};

// A corner the host repeated on purpose: it writes a solid of fewer corners
// as an "sl" line with a corner given twice, the same number both times, so
// only a repeat within the last digits of a decimal text counts here, and the
// reader takes back the kind the host meant. Corners merely close together are
// a real, if tiny, edge the model keeps as read. The writer's test
// (entity_rules.h) is another rule: what the host refuses to draw.
bool Same(Pt a, Pt b) {
    return std::fabs(a.x - b.x) <= 1e-12 && std::fabs(a.y - b.y) <= 1e-12;
}
}  // namespace

// "sl" with three points: a repeated corner leaves a two-point solid.
void TJwwReader::Solid3Points(int32_t) {
    const Pt p1{N(1), N(2)}, p2{N(3), N(4)}, p3{N(5), N(6)};
    if (Same(p1, p2)) {
        AddSolid2(p1.x, p1.y, p3.x, p3.y);
    } else if (Same(p2, p3)) {
        AddSolid2(p1.x, p1.y, p2.x, p2.y);
    } else {
        AddSolid3(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    }
    EndEntity();
}

// "sl" with four points: repeated corners leave the smaller solid that
// remains; the first case that applies wins.
void TJwwReader::Solid4Points(int32_t) {
    const Pt p1{N(1), N(2)}, p2{N(3), N(4)}, p3{N(5), N(6)}, p4{N(7), N(8)};
    if (Same(p1, p2) && Same(p1, p3)) {
        AddSolid2(p1.x, p1.y, p4.x, p4.y);
    } else if (Same(p2, p3) && Same(p2, p4)) {
        AddSolid2(p1.x, p1.y, p2.x, p2.y);
    } else if (Same(p1, p2) && Same(p3, p4)) {
        AddSolid2(p1.x, p1.y, p3.x, p3.y);
    } else if (Same(p4, p1) || Same(p4, p2) || Same(p4, p3)) {
        AddSolid3(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    } else if (Same(p3, p1) || Same(p3, p2)) {
        AddSolid3(p1.x, p1.y, p2.x, p2.y, p4.x, p4.y);
    } else if (Same(p2, p1)) {
        AddSolid3(p1.x, p1.y, p3.x, p3.y, p4.x, p4.y);
    } else {
        TJwwEntSld4& e = Append(kEntSld4, m_.EntSld4, m_.EntSld4N);
        e.Color = s_.w_SlCol;
        e.x1 = p1.x;
        e.y1 = p1.y;
        e.x2 = p2.x;
        e.y2 = p2.y;
        e.x3 = p3.x;
        e.y3 = p3.y;
        e.x4 = p4.x;
        e.y4 = p4.y;
    }
    EndEntity();
}

// The seven values that every circular solid begins with, and its colour.
template <typename T>
T& TJwwReader::AddRound(int32_t kind, TJwwArray<T>& items, int32_t& count) {
    T& e = Append(kind, items, count);
    e.Color = s_.w_SlCol;
    e.cx = N(1);
    e.cy = N(2);
    e.cr = N(3);
    e.he = N(4);
    e.ka = N(5);
    e.sa = N(6);
    e.da = N(7);
    return e;
}

// Circular solids C and D, whose last value is a whole-number flag.
void TJwwReader::SolidC(int32_t kind) {
    TJwwEntSldC& e = kind == kEntSldC ? AddRound(kEntSldC, m_.EntSldC, m_.EntSldCN)
                                      : AddRound(kEntSldE, m_.EntSldE, m_.EntSldEN);
    e.fl = I(8);
    EndEntity();
}

// Circular solids O and G, with an inner radius.
void TJwwReader::SolidO(int32_t kind) {
    TJwwEntSldO& e = kind == kEntSldO ? AddRound(kEntSldO, m_.EntSldO, m_.EntSldON)
                                      : AddRound(kEntSldG, m_.EntSldG, m_.EntSldGN);
    e.ri = N(8);
    EndEntity();
}

// Four fields that no keyword took: a line, a polyline member, or the line of
// a pending dimension. A keyword in field 0 reads as 0 like any other text.
void TJwwReader::Coordinates(int32_t) {
    TJwwEntLine line{EntAttr(), 0, N(0), N(1), N(2), N(3)};
    if (!s_.dim.TakeLine(m_, line)) {
        line.CrvNo = s_.w_CrvFl ? s_.w_CrvNo : 0;
        Append(kEntLine, m_.EntLine, m_.EntLineN) = line;
    }
    s_.w_Attr = 0;
    s_.w_IPNo = 0;
}
