// The append interface: program code adds entities to the model with the
// attributes in force (or a given TJwwEntAttr); they are written back with the rest.
#include "JwwGaibu.h"
#include "MyFunc.h"
#include "entity_rules.h"

using namespace jww;

namespace {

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
    const int before = count;
    add();
    if (count > before) array[static_cast<size_t>(count) - 1].att = at;
}
}  // namespace

int32_t TJGdata::GetColorDisp(int32_t col) {
    for (const DisplayColour& c : kDisplayColours) {
        if (c.col == col) return MakeRGB(c.r, c.g, c.b);
    }
    return 0;
}

void TJGdata::A_LGrp(int lgrp) {
    w_LGrp = lgrp;
}
void TJGdata::A_Lay(int lay) {
    w_Lay = lay;
}

void TJGdata::A_Col(int col, int mode) {
    w_Col = mode == 1 ? GetColNo(col) : col;
    aCol = GetColorDisp(w_Col);
}

void TJGdata::A_Ltp(int ltp, int mode) {
    w_Ltp = mode == 1 ? GetLtpNo(ltp) : ltp;
}

void TJGdata::A_Wid(int wid) {
    w_Wid = NormalisedWidth(wid, CurWid);
}

void TJGdata::A_Mjs(int mjs, double mw, double mh, double md, int col, int mode) {
    ResolveTextKind(mjs, mw, mh, md, col, mode);
    w_MjsW = mw;
    w_MjsH = mh;
    w_MjsD = md;
    w_MjsC = col;
    w_Mjs = mjs;
    aCol = GetColorDisp(col);
}

void TJGdata::A_Mbs(int mbs) {
    w_Mbs = ClampOrZero(mbs, 0, kMaxCc);
}

void TJGdata::A_Font(const std::u16string& fnt) {
    w_Font = (fnt.empty() || fnt == u"<>") ? CurFont : fnt;
}

void TJGdata::A_PCol(int col, int mode) {
    w_PtCol = mode == 1 ? GetColNo(col) : col;
    aCol = GetColorDisp(w_PtCol);
}

void TJGdata::A_SCol(int col) {
    w_SlCol = ClampOrZero(col, 0, kMaxSolidColour);
    aSCol = w_SlCol;
}

void TJGdata::A_SColRGB(int r, int g, int b) {
    w_SlCol = SolidRgb(r, g, b);
    aSCol = w_SlCol;
}

void TJGdata::A_Attr(int att) {
    // "z4" (8) and "z5" (16) exclude each other: 16 wins.
    w_Attr = (att & (1 | 2 | 4 | 16)) + ((att & 8) && !(att & 16) ? 8 : 0);
}

void TJGdata::FillText(TJwwEntText& t, int no, double x1, double y1, double x2, double y2,
                       const std::u16string& st) {
    t.no = no < 0 || no > 9 ? 0 : no;
    t.cc = w_Mbs;
    t.cn = w_Mjs;
    if (w_Mjs >= 1 && w_Mjs <= 10) {
        const TJwwMojisyu& kind = Mojisyu[static_cast<size_t>(w_Mjs)];
        t.mw = kind.mw;
        t.mh = kind.mh;
        t.md = kind.md;
        t.att.Col = kind.mc;
    } else {
        t.mw = w_MjsW;
        t.mh = w_MjsH;
        t.md = w_MjsD;
        t.att.Col = w_MjsC;
    }
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    t.fo = w_Font;
    t.st = st;
}

void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
    if (Coincide(ax1, ay1, ax2, ay2)) return;
    TJwwEntLine& e = AppendEnt(kEntLine, EntLine, EntLineN);
    e.CrvNo = 0;
    e.x1 = ax1, e.y1 = ay1, e.x2 = ax2, e.y2 = ay2;
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
    if (!HasRadius(ar)) return;
    TJwwEntCircle& e = AppendEnt(kEntCirc, EntCirc, EntCircN);
    e.cx = ax, e.cy = ay, e.cr = ar;
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) {
    if (!HasRadius(ar)) return;
    TJwwEntArc& e = AppendEnt(kEntArc, EntArc, EntArcN);
    e.cx = ax, e.cy = ay, e.cr = ar, e.sa = asa, e.ea = aea;
    e.he = IsZeroValue(ah) ? 1.0 : ah;
    e.ka = aka;
}

void TJGdata::A_Text(int ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am) {
    if ((ax2 == 0 && ay2 == 0) || IsBlankText(am)) return;
    TJwwEntText& e = AppendEnt(kEntText, EntText, EntTextN);
    FillText(e, ano, ax1, ay1, ax2, ay2, am);
}

void TJGdata::A_Ten(double ax, double ay) {
    TJwwEntPnt& e = AppendEnt(kEntPnt, EntPnt, EntPntN);
    e.att.Col = w_PtCol;
    e.px = ax, e.py = ay;
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, int acod) {
    TJwwEntMark& e = AppendEnt(kEntMark, EntMark, EntMarkN);
    e.att.Col = w_PtCol;
    e.px = ax, e.py = ay;
    e.bai = NormalisedMarkScale(abai);
    e.ang = aang;
    e.cod = NormalisedMarkCode(acod);
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, const std::u16string& m) {
    if (Coincide(lx1, ly1, lx2, ly2) || (tx2 == 0 && ty2 == 0)) return;
    const std::u16string figure = DimFigure(lx1, ly1, lx2, ly2, m);
    TJwwEntDim& e = AppendEnt(kEntDim, EntDim, EntDimN);
    SetEntAttr(e.lin.att);
    SetEntAttr(e.txt.att);
    e.lin.CrvNo = 0;
    e.lin.x1 = lx1, e.lin.y1 = ly1, e.lin.x2 = lx2, e.lin.y2 = ly2;
    FillText(e.txt, 2, tx1, ty1, tx2, ty2, figure);
}

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
    if (Coincide(ax1, ay1, ax2, ay2)) return;
    TJwwEntSld2& e = AppendEnt(kEntSld2, EntSld2, EntSld2N);
    e.Color = w_SlCol;
    e.x1 = ax1, e.y1 = ay1, e.x2 = ax2, e.y2 = ay2;
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
    if (!ThreePointSolidValid(ax1, ay1, ax2, ay2, ax3, ay3)) return;
    TJwwEntSld3& e = AppendEnt(kEntSld3, EntSld3, EntSld3N);
    e.Color = w_SlCol;
    e.x1 = ax1, e.y1 = ay1, e.x2 = ax2, e.y2 = ay2, e.x3 = ax3, e.y3 = ay3;
}

void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                       double ax4, double ay4) {
    const auto three = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
        A_Solid3(x1, y1, x2, y2, x3, y3);
    };
    if (!ReduceSolid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4, three)) return;
    TJwwEntSld4& e = AppendEnt(kEntSld4, EntSld4, EntSld4N);
    e.Color = w_SlCol;
    e.x1 = ax1, e.y1 = ay1, e.x2 = ax2, e.y2 = ay2, e.x3 = ax3, e.y3 = ay3, e.x4 = ax4, e.y4 = ay4;
}

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int acod) {
    if (!SolidCValid(ar, ah, acod)) return;
    TJwwEntSldC& e = AppendEnt(kEntSldC, EntSldC, EntSldCN);
    e.Color = w_SlCol;
    e.cx = ax, e.cy = ay, e.cr = ar, e.he = ah, e.ka = aka, e.sa = asa, e.da = ada, e.fl = acod;
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int acod) {
    if (!SolidDValid(ar, ah, acod)) return;
    TJwwEntSldC& e = AppendEnt(kEntSldE, EntSldE, EntSldEN);
    e.Color = w_SlCol;
    e.cx = ax, e.cy = ay, e.cr = ar, e.he = ah, e.ka = aka, e.sa = asa, e.da = ada, e.fl = acod;
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
    if (!RingSolidValid(ar, ah, ari)) return;
    TJwwEntSldD& e = AppendEnt(kEntSldO, EntSldO, EntSldON);
    e.Color = w_SlCol;
    e.cx = ax, e.cy = ay, e.cr = ar, e.he = ah, e.ka = aka, e.sa = asa, e.da = ada, e.ri = ari;
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
    if (!RingSolidValid(ar, ah, ari)) return;
    TJwwEntSldD& e = AppendEnt(kEntSldG, EntSldG, EntSldGN);
    e.Color = w_SlCol;
    e.cx = ax, e.cy = ay, e.cr = ar, e.he = ah, e.ka = aka, e.sa = asa, e.da = ada, e.ri = ari;
}

// The forms with a given attribute set: add as above, then replace the new
// element's attributes (its point or text colour included).
void TJGdata::A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
    WithAttr(at, EntLineN, EntLine, [&] { A_Line(ax1, ay1, ax2, ay2); });
}
void TJGdata::A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar) {
    WithAttr(at, EntCircN, EntCirc, [&] { A_Circle(ax, ay, ar); });
}
void TJGdata::A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa, double aea,
                    double ah, double aka) {
    WithAttr(at, EntArcN, EntArc, [&] { A_Arc(ax, ay, ar, asa, aea, ah, aka); });
}
void TJGdata::A_Text(const TJwwEntAttr& at, int ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am) {
    WithAttr(at, EntTextN, EntText, [&] { A_Text(ano, ax1, ay1, ax2, ay2, am); });
}
void TJGdata::A_Ten(const TJwwEntAttr& at, double ax, double ay) {
    WithAttr(at, EntPntN, EntPnt, [&] { A_Ten(ax, ay); });
}
void TJGdata::A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang,
                     int acod) {
    WithAttr(at, EntMarkN, EntMark, [&] { A_Mark(ax, ay, abai, aang, acod); });
}
void TJGdata::A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2,
                    double tx1, double ty1, double tx2, double ty2, const std::u16string& m) {
    const int before = EntDimN;
    A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m);
    if (EntDimN == before) return;
    TJwwEntDim& e = EntDim[static_cast<size_t>(EntDimN) - 1];
    e.att = e.lin.att = e.txt.att = at;
    // The figure keeps the colour of its text kind.
    if (e.txt.cn >= 1 && e.txt.cn <= 10) e.txt.att.Col = Mojisyu[static_cast<size_t>(e.txt.cn)].mc;
}
void TJGdata::A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
    WithAttr(at, EntSld2N, EntSld2, [&] { A_Solid2(ax1, ay1, ax2, ay2); });
}
void TJGdata::A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3) {
    WithAttr(at, EntSld3N, EntSld3, [&] { A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3); });
}
void TJGdata::A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3, double ax4, double ay4) {
    // A four-point solid that loses a corner is added as a three-point solid;
    // the caller's attributes belong to it just the same.
    const int before3 = EntSld3N;
    WithAttr(at, EntSld4N, EntSld4, [&] { A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4); });
    if (EntSld3N > before3) EntSld3[static_cast<size_t>(EntSld3N) - 1].att = at;
}
void TJGdata::A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int acod) {
    WithAttr(at, EntSldCN, EntSldC, [&] { A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod); });
}
void TJGdata::A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int acod) {
    WithAttr(at, EntSldEN, EntSldE, [&] { A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod); });
}
void TJGdata::A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
    WithAttr(at, EntSldON, EntSldO, [&] { A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari); });
}
void TJGdata::A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
    WithAttr(at, EntSldGN, EntSldG, [&] { A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari); });
}
