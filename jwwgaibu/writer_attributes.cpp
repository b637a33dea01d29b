// Attribute commands: each is queued only when its value differs from the one
// last sent or its must-send flag is set, so runs of equal attributes cost one line.
#include <cstdint>

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "entity_rules.h"

using namespace jww;

int32_t TJGdata::GetColNo(int col) const {
    if (col <= 0) return CurCol;
    if (col <= 9) return col;
    return col + 91;
}

int32_t TJGdata::GetLtpNo(int ltp) const {
    if (ltp <= 0) return CurLtp;
    if (ltp <= 9) return ltp;
    if (ltp <= 18) return ltp + 1;
    return ltp + 12;
}

void TJGdata::SendLGrp(int lgrp) {
    SendHex("lg", lgrp);
    w_LGrp = lgrp;
    w_FlgLGrp = false;
    w_FlgLay = true;  // a layer group command is always followed by a layer command
}

void TJGdata::SendLay(int lay) {
    SendHex("ly", lay);
    w_Lay = lay;
    w_FlgLay = false;
}

void TJGdata::SendCol(int col) {
    SendInt("lc", col);
    w_Col = col;
    w_FlgCol = false;
    w_FlgSCol = false;
}

void TJGdata::SendLtp(int ltp) {
    SendInt("lt", ltp);
    w_Ltp = ltp;
    w_FlgLtp = false;
}

void TJGdata::S_Wid(int wid) {
    if (!WidF) return;
    wid = NormalisedWidth(wid, CurWid);
    if (!w_FlgWid && wid == w_Wid) return;
    SendInt("lw", wid);
    w_Wid = wid;
    w_FlgWid = false;
}

void TJGdata::ResolveTextKind(int32_t& mjs, double& mw, double& mh, double& md, int32_t& col,
                              int32_t mode) const {
    if (mode == 1) col = GetColNo(col);
    if (mjs >= 0 && mjs <= 10) return;
    mjs = CurMjs;
    if (mjs == 0) {
        mw = CurMjsW;
        mh = CurMjsH;
        md = CurMjsD;
        col = CurMjsC;
    }
}

void TJGdata::S_Mjs(int mjs, double mw, double mh, double md, int col, int mode) {
    ResolveTextKind(mjs, mw, mh, md, col, mode);
    // The file's first kind can itself be one the host does not know ("cn297"):
    // the text then goes out in the free size it was given, never as a kind
    // number the host would have to guess at.
    if (mjs < 0 || mjs > 10) mjs = 0;
    const bool sizeChanged = mw != w_MjsW || mh != w_MjsH || md != w_MjsD || col != w_MjsC;
    if (!w_FlgMjs && mjs == w_Mjs && !(mjs == 0 && sizeChanged)) return;
    if (mjs == 0) {
        SendValues("cn0 ", {mw, mh, md, static_cast<double>(col)});
        w_MjsW = mw;
        w_MjsH = mh;
        w_MjsD = md;
        w_MjsC = col;
    } else {
        SendInt("cn", mjs);
    }
    w_Mjs = mjs;
    w_FlgMjs = false;
}

void TJGdata::S_Mbs(int mbs) {
    mbs = ClampOrZero(mbs, 0, kMaxCc);
    if (!w_FlgMbs && mbs == w_Mbs) return;
    SendInt("cc", mbs);
    w_Mbs = mbs;
    w_FlgMbs = false;
}

void TJGdata::S_Font(const std::u16string& fnt) {
    std::u16string_view name = (fnt.empty() || fnt == u"<>") ? CurFont : fnt;
    // A selection that never named a font leaves CurFont empty; the text is then
    // in the font the host starts with, never in a font without a name.
    if (name.empty()) name = kDefaultFont;
    if (!w_FlgFont && name == w_Font) return;
    SendText("cn\"$", name);
    w_Font = name;
    w_FlgFont = false;
}

void TJGdata::S_PCol(int col, int mode) {
    if (mode == 1) col = GetColNo(col);
    if (!w_FlgPCol && col == w_PtCol) return;
    SendInt("pn", col);
    w_PtCol = col;
    w_FlgPCol = false;
}

void TJGdata::S_SCol(int col) {
    col = ClampOrZero(col, 0, kMaxSolidColour);
    if (!w_FlgCol && w_Col == 10 && !w_FlgSCol && col == w_SlCol) return;
    SendInt("lc10 ", col);
    w_SlCol = col;
    w_FlgSCol = false;
    // The host now draws in colour 10, so a following S_Col(10) is redundant and
    // any other colour must be sent.
    w_Col = 10;
    w_FlgCol = false;
}

void TJGdata::S_SColRGB(int r, int g, int b) {
    const int v = SolidRgb(r, g, b);
    if (!w_FlgSCol && v == w_SlCol) return;
    SendInt("lc10 ", v);
    w_SlCol = v;
    w_FlgSCol = false;
}

void TJGdata::SendAttr(int att) {
    S_Attr((att & 1) != 0, (att & 2) != 0, (att & 4) != 0, (att & 8) != 0, (att & 16) != 0);
}

void TJGdata::S_Attr(int at1, int at2, int at3, int at4, int at5) {
    S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}

void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
    if (at1) SendValues("z1", {});
    if (at2) SendValues("z2", {});
    if (at3) SendValues("z3", {});
    if (at4 && !at5) SendValues("z4", {});  // "z4" and "z5" exclude each other; "z5" wins
    if (at5) SendValues("z5", {});
}

void TJGdata::S_Area() {
    SendValues("hn ", {AreaX1, AreaY1, AreaX2, AreaY2});
}
