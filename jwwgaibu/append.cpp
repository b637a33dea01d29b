// The append interface: program code adds entities to the model with the
// append interface's attributes in force (or a given TJwwEntAttr); they are
// written back with the rest.
#include "jwwgaibu/append.h"

#include "entity_rules.h"
#include "myfunc/MyFunc.h"

using namespace jww;

namespace {

// Each entry pairs a colour number with the red, green and blue parts that GetColorDisp packs
// through MakeRGB. The table covers the numbers 1 to 9 and 101 to 116.
struct DisplayColour {
    int col, r, g, b;
};
// clang-format off
constexpr DisplayColour kDisplayColours[] = {
    {1, 0, 192, 192},   {2, 0, 0, 0},       {3, 0, 192, 0},     {4, 192, 192, 0},
    {5, 192, 0, 192},   {6, 0, 0, 255},     {7, 0, 128, 128},   {8, 255, 0, 128},
    {9, 255, 128, 255},
    {101, 0, 0, 0},     {102, 255, 0, 0},   {103, 0, 255, 0},   {104, 0, 0, 255},
    {105, 255, 255, 0}, {106, 255, 0, 255}, {107, 0, 255, 255}, {108, 0, 0, 0},
    {109, 192, 0, 128}, {110, 192, 128, 64},{111, 255, 128, 0}, {112, 128, 192, 128},
    {113, 0, 128, 255}, {114, 128, 64, 255},{115, 192, 192, 192},{116, 128, 128, 128},
};
// clang-format on

// Runs add() and, when it added an element to array, gives it the attributes at.
template <typename T, typename Add>
void WithAttr(const TJwwEntAttr& at, const int32_t& count, TJwwArray<T>& array, Add add) {
    // The count is a reference to the model's own counter, so comparing it before and after add()
    // shows whether the add passed its checks and appended. Only then is the element at count - 1,
    // the newest, given the caller's attributes. A rejected add leaves every element alone.
    const int before = count;
    add();
    if (count > before) array[static_cast<size_t>(count) - 1].att = at;
}
}  // namespace

// Only the in-force attribute set goes back to its defaults; w_Attr, aCol and aSCol keep their
// values. TJGdata::S_Init calls this after the writer's own S_Init.
void TJwwAppender::ResetAttributes() {
    inForce_ = TJwwAttributes{};
}

// Unlike ResetAttributes, this also zeroes the attribute bits and the two display colours.
// DataInit runs it with the model and writer clears.
void TJwwAppender::ClearAppender() {
    inForce_ = TJwwAttributes{};
    w_Attr = 0;
    aCol = 0;
    aSCol = 0;
}

// A linear scan that returns the first matching entry. Any number not in the table, such as 0 or
// 10, gives 0, so callers can't tell a missing number from a colour packed as 0.
int32_t TJwwAppender::GetColorDisp(int32_t col) {
    for (const DisplayColour& c : kDisplayColours) {
        if (c.col == col) return MakeRGB(c.r, c.g, c.b);
    }
    return 0;
}

// Fills at with the same attributes that every A_ call without a given TJwwEntAttr applies to what
// it appends.
void TJwwAppender::SetEntAttr(TJwwEntAttr& at) const {
    at = AppendAttr();
}

void TJwwAppender::A_LGrp(int lgrp) {
    inForce_.w_LGrp = lgrp;
}
void TJwwAppender::A_Lay(int lay) {
    inForce_.w_Lay = lay;
}

// With mode 1 the number goes through the model's GetColNo first; any other mode stores col
// unchanged. aCol then follows the stored number, not the one passed in.
void TJwwAppender::A_Col(int col, int mode) {
    inForce_.w_Col = mode == 1 ? m_.GetColNo(col) : col;
    aCol = GetColorDisp(inForce_.w_Col);
}

void TJwwAppender::A_Ltp(int ltp, int mode) {
    inForce_.w_Ltp = mode == 1 ? m_.GetLtpNo(ltp) : ltp;
}

// The width goes through NormalisedWidth, which also receives the model's CurWid.
void TJwwAppender::A_Wid(int wid) {
    inForce_.w_Wid = NormalisedWidth(wid, m_.CurWid);
}

// The model resolves the text kind from these arguments before the five values are stored. aCol
// follows the text colour col here, not w_Col.
void TJwwAppender::A_Mjs(int mjs, double mw, double mh, double md, int col, int mode) {
    m_.ResolveTextKind(mjs, mw, mh, md, col, mode);
    inForce_.w_MjsW = mw;
    inForce_.w_MjsH = mh;
    inForce_.w_MjsD = md;
    inForce_.w_MjsC = col;
    inForce_.w_Mjs = mjs;
    aCol = GetColorDisp(col);
}

// The value goes through ClampOrZero with the bounds 0 and kMaxCc before it is stored.
void TJwwAppender::A_Mbs(int mbs) {
    inForce_.w_Mbs = ClampOrZero(mbs, 0, kMaxCc);
}

// An empty name and the literal "<>" both select the model's current font.
void TJwwAppender::A_Font(const std::u16string& fnt) {
    inForce_.w_Font = (fnt.empty() || fnt == u"<>") ? m_.CurFont : fnt;
}

// This colour is the one A_Ten and A_Mark write over the colour that AppendAttr gives their
// entities.
void TJwwAppender::A_PCol(int col, int mode) {
    inForce_.w_PtCol = mode == 1 ? m_.GetColNo(col) : col;
    aCol = GetColorDisp(inForce_.w_PtCol);
}

// aSCol mirrors the stored solid colour, so it shows the value after ClampOrZero, not the raw
// argument.
void TJwwAppender::A_SCol(int col) {
    inForce_.w_SlCol = ClampOrZero(col, 0, kMaxSolidColour);
    aSCol = inForce_.w_SlCol;
}

// The three parts are combined by SolidRgb and stored in the same field as A_SCol, so whichever of
// the two runs last decides the colour.
void TJwwAppender::A_SColRGB(int r, int g, int b) {
    inForce_.w_SlCol = SolidRgb(r, g, b);
    aSCol = inForce_.w_SlCol;
}

// Bits 1, 2, 4 and 16 pass as given, and bit 8 is kept only when 16 is clear. For example, 24
// gives 16, 9 gives 9, and 32 gives 0. The result goes to w_Attr, outside inForce_.
void TJwwAppender::A_Attr(int att) {
    // "z4" (8) and "z5" (16) exclude each other: 16 wins.
    w_Attr = (att & (1 | 2 | 4 | 16)) + ((att & 8) && !(att & 16) ? 8 : 0);
}

// A line whose two ends Coincide adds nothing and leaves EntLineN as it was. WithAttr relies on
// this.
void TJwwAppender::A_Line(double ax1, double ay1, double ax2, double ay2) {
    if (Coincide(ax1, ay1, ax2, ay2)) return;
    TJwwEntLine& e = m_.AppendEnt(kEntLine, m_.EntLine, m_.EntLineN, AppendAttr());
    e.CrvNo = 0;
    e.x1 = ax1, e.y1 = ay1, e.x2 = ax2, e.y2 = ay2;
}

// A circle that fails HasRadius is dropped before anything is appended.
void TJwwAppender::A_Circle(double ax, double ay, double ar) {
    if (!HasRadius(ar)) return;
    TJwwEntCircle& e = m_.AppendEnt(kEntCirc, m_.EntCirc, m_.EntCircN, AppendAttr());
    e.cx = ax, e.cy = ay, e.cr = ar;
}

// A height of zero, as IsZeroValue judges it, is stored as 1.0. Every other height is kept.
void TJwwAppender::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                         double aka) {
    if (!HasRadius(ar)) return;
    TJwwEntArc& e = m_.AppendEnt(kEntArc, m_.EntArc, m_.EntArcN, AppendAttr());
    e.cx = ax, e.cy = ay, e.cr = ar, e.sa = asa, e.ea = aea;
    e.he = IsZeroValue(ah) ? 1.0 : ah;
    e.ka = aka;
}

// Nothing is added when the second point is exactly (0, 0) or when the text is blank. FillText
// then lays out the text from the in-force attributes.
void TJwwAppender::A_Text(int ano, double ax1, double ay1, double ax2, double ay2,
                          const std::u16string& am) {
    if ((ax2 == 0 && ay2 == 0) || IsBlankText(am)) return;
    TJwwEntText& e = m_.AppendEnt(kEntText, m_.EntText, m_.EntTextN, AppendAttr());
    m_.FillText(e, inForce_, ano, ax1, ay1, ax2, ay2, am);
}

// AppendAttr sets the point's attributes first, and then its colour is replaced by the point
// colour from A_PCol.
void TJwwAppender::A_Ten(double ax, double ay) {
    TJwwEntPnt& e = m_.AppendEnt(kEntPnt, m_.EntPnt, m_.EntPntN, AppendAttr());
    e.att.Col = inForce_.w_PtCol;
    e.px = ax, e.py = ay;
}

// The scale and the code are normalised before they are stored. The colour comes from the point
// colour, as in A_Ten.
void TJwwAppender::A_Mark(double ax, double ay, double abai, double aang, int acod) {
    TJwwEntMark& e = m_.AppendEnt(kEntMark, m_.EntMark, m_.EntMarkN, AppendAttr());
    e.att.Col = inForce_.w_PtCol;
    e.px = ax, e.py = ay;
    e.bai = NormalisedMarkScale(abai);
    e.ang = aang;
    e.cod = NormalisedMarkCode(acod);
}

// The figure is built first because DimIsWritten judges it together with the line and text points.
// If the check fails, no dimension is added. The line and the text each get the in-force
// attributes, and the text is filled as kind 2.
void TJwwAppender::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                         double tx2, double ty2, const std::u16string& m) {
    const std::u16string figure = DimFigure(kDimTextNo, lx1, ly1, lx2, ly2, m);
    if (!DimIsWritten(lx1, ly1, lx2, ly2, tx2, ty2, figure)) return;
    TJwwEntDim& e = m_.AppendEnt(kEntDim, m_.EntDim, m_.EntDimN, AppendAttr());
    e.lin.att = e.txt.att = AppendAttr();
    e.lin.CrvNo = 0;
    e.lin.x1 = lx1, e.lin.y1 = ly1, e.lin.x2 = lx2, e.lin.y2 = ly2;
    m_.FillText(e.txt, inForce_, 2, tx1, ty1, tx2, ty2, figure);
}

void TJwwAppender::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
    if (Coincide(ax1, ay1, ax2, ay2)) return;
    TJwwEntSld2& e = m_.AppendEnt(kEntSld2, m_.EntSld2, m_.EntSld2N, AppendAttr());
    e.Color = inForce_.w_SlCol;
    e.x1 = ax1, e.y1 = ay1, e.x2 = ax2, e.y2 = ay2;
}

void TJwwAppender::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3,
                            double ay3) {
    if (!ThreePointSolidValid(ax1, ay1, ax2, ay2, ax3, ay3)) return;
    TJwwEntSld3& e = m_.AppendEnt(kEntSld3, m_.EntSld3, m_.EntSld3N, AppendAttr());
    e.Color = inForce_.w_SlCol;
    e.x1 = ax1, e.y1 = ay1, e.x2 = ax2, e.y2 = ay2, e.x3 = ax3, e.y3 = ay3;
}

// ReduceSolid4 may add a three-point solid through the lambda and return false. In that case no
// four-point solid is appended.
void TJwwAppender::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                            double ax4, double ay4) {
    const auto three = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
        A_Solid3(x1, y1, x2, y2, x3, y3);
    };
    if (!ReduceSolid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4, three)) return;
    TJwwEntSld4& e = m_.AppendEnt(kEntSld4, m_.EntSld4, m_.EntSld4N, AppendAttr());
    e.Color = inForce_.w_SlCol;
    e.x1 = ax1, e.y1 = ay1, e.x2 = ax2, e.y2 = ay2, e.x3 = ax3, e.y3 = ay3, e.x4 = ax4, e.y4 = ay4;
}

// This is valid only when SolidCValid accepts the radius, height and code.
void TJwwAppender::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                            double ada, int acod) {
    if (!SolidCValid(ar, ah, acod)) return;
    TJwwEntSldC& e = m_.AppendEnt(kEntSldC, m_.EntSldC, m_.EntSldCN, AppendAttr());
    e.Color = inForce_.w_SlCol;
    e.cx = ax, e.cy = ay, e.cr = ar, e.he = ah, e.ka = aka, e.sa = asa, e.da = ada, e.fl = acod;
}

// This stores into the EntSldE array under kEntSldE, using the same element type as A_SolidC but
// its own validity check.
void TJwwAppender::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                            double ada, int acod) {
    if (!SolidDValid(ar, ah, acod)) return;
    TJwwEntSldC& e = m_.AppendEnt(kEntSldE, m_.EntSldE, m_.EntSldEN, AppendAttr());
    e.Color = inForce_.w_SlCol;
    e.cx = ax, e.cy = ay, e.cr = ar, e.he = ah, e.ka = aka, e.sa = asa, e.da = ada, e.fl = acod;
}

// Ring solids are accepted only when RingSolidValid passes for the radius, height and ri.
void TJwwAppender::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                            double ada, double ari) {
    if (!RingSolidValid(ar, ah, ari)) return;
    TJwwEntSldO& e = m_.AppendEnt(kEntSldO, m_.EntSldO, m_.EntSldON, AppendAttr());
    e.Color = inForce_.w_SlCol;
    e.cx = ax, e.cy = ay, e.cr = ar, e.he = ah, e.ka = aka, e.sa = asa, e.da = ada, e.ri = ari;
}

// This shares TJwwEntSldO and the ring check with A_SolidO, but appends to EntSldG under kEntSldG.
void TJwwAppender::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                            double ada, double ari) {
    if (!RingSolidValid(ar, ah, ari)) return;
    TJwwEntSldO& e = m_.AppendEnt(kEntSldG, m_.EntSldG, m_.EntSldGN, AppendAttr());
    e.Color = inForce_.w_SlCol;
    e.cx = ax, e.cy = ay, e.cr = ar, e.he = ah, e.ka = aka, e.sa = asa, e.da = ada, e.ri = ari;
}

// The forms with a given attribute set: add as above, then replace the new
// element's attributes (its point or text colour included).
void TJwwAppender::A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
    WithAttr(at, m_.EntLineN, m_.EntLine, [&] { A_Line(ax1, ay1, ax2, ay2); });
}
void TJwwAppender::A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar) {
    WithAttr(at, m_.EntCircN, m_.EntCirc, [&] { A_Circle(ax, ay, ar); });
}
void TJwwAppender::A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa,
                         double aea, double ah, double aka) {
    WithAttr(at, m_.EntArcN, m_.EntArc, [&] { A_Arc(ax, ay, ar, asa, aea, ah, aka); });
}
void TJwwAppender::A_Text(const TJwwEntAttr& at, int ano, double ax1, double ay1, double ax2,
                          double ay2, const std::u16string& am) {
    WithAttr(at, m_.EntTextN, m_.EntText, [&] { A_Text(ano, ax1, ay1, ax2, ay2, am); });
}
void TJwwAppender::A_Ten(const TJwwEntAttr& at, double ax, double ay) {
    WithAttr(at, m_.EntPntN, m_.EntPnt, [&] { A_Ten(ax, ay); });
}
void TJwwAppender::A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang,
                          int acod) {
    WithAttr(at, m_.EntMarkN, m_.EntMark, [&] { A_Mark(ax, ay, abai, aang, acod); });
}
void TJwwAppender::A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2,
                         double tx1, double ty1, double tx2, double ty2, const std::u16string& m) {
    // WithAttr is not used here, because the dimension, its line and its text all take the
    // caller's attributes. Afterwards the text's colour is taken back from its text kind in
    // Mojisyu, but only when cn is 1 to 10.
    const int before = m_.EntDimN;
    A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m);
    if (m_.EntDimN == before) return;
    TJwwEntDim& e = m_.EntDim[static_cast<size_t>(m_.EntDimN) - 1];
    e.att = e.lin.att = e.txt.att = at;
    // The figure keeps the colour of its text kind.
    if (e.txt.cn >= 1 && e.txt.cn <= 10)
        e.txt.att.Col = m_.Mojisyu[static_cast<size_t>(e.txt.cn)].mc;
}
void TJwwAppender::A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
    WithAttr(at, m_.EntSld2N, m_.EntSld2, [&] { A_Solid2(ax1, ay1, ax2, ay2); });
}
void TJwwAppender::A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                            double ax3, double ay3) {
    WithAttr(at, m_.EntSld3N, m_.EntSld3, [&] { A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3); });
}
void TJwwAppender::A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                            double ax3, double ay3, double ax4, double ay4) {
    // A four-point solid that loses a corner is added as a three-point solid;
    // the caller's attributes belong to it just the same.
    const int before3 = m_.EntSld3N;
    // This covers the case where the four-point solid is added as one.
    WithAttr(at, m_.EntSld4N, m_.EntSld4,
             [&] { A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4); });
    // This covers the case where the solid was reduced and a three-point solid was appended
    // instead, so it receives the caller's attributes too.
    if (m_.EntSld3N > before3) m_.EntSld3[static_cast<size_t>(m_.EntSld3N) - 1].att = at;
}
void TJwwAppender::A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                            double aka, double asa, double ada, int acod) {
    WithAttr(at, m_.EntSldCN, m_.EntSldC, [&] { A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod); });
}
void TJwwAppender::A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                            double aka, double asa, double ada, int acod) {
    WithAttr(at, m_.EntSldEN, m_.EntSldE, [&] { A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod); });
}
void TJwwAppender::A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                            double aka, double asa, double ada, double ari) {
    WithAttr(at, m_.EntSldON, m_.EntSldO, [&] { A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari); });
}
void TJwwAppender::A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                            double aka, double asa, double ada, double ari) {
    WithAttr(at, m_.EntSldGN, m_.EntSldG, [&] { A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari); });
}
