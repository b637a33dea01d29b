// Attribute commands: each is queued only when its value differs from the one
// last sent or its must-send flag is set, so runs of equal attributes cost one line.
#include <cstdint>

#include "entity_rules.h"
#include "jwwgaibu/writer.h"
#include "myfunc/MyFunc.h"

using namespace jww;

void TJwwCommandWriter::SendLGrp(int lgrp) {
    SendHex("lg", lgrp);
    sent_.w_LGrp = lgrp;
    sent_.w_LGrpMustSend = false;
    sent_.w_LayMustSend = true;  // a layer group command is always followed by a layer command
}

void TJwwCommandWriter::SendLay(int lay) {
    SendHex("ly", lay);
    sent_.w_Lay = lay;
    sent_.w_LayMustSend = false;
}

void TJwwCommandWriter::SendCol(int col) {
    SendInt("lc", col);
    sent_.w_Col = col;
    sent_.w_ColMustSend = false;
    sent_.w_SColMustSend = false;
}

void TJwwCommandWriter::SendLtp(int ltp) {
    SendInt("lt", ltp);
    sent_.w_Ltp = ltp;
    sent_.w_LtpMustSend = false;
}

void TJwwCommandWriter::S_Wid(int wid) {
    if (!m_.WidF) return;
    wid = NormalisedWidth(wid, m_.CurWid);
    if (!sent_.w_WidMustSend && wid == sent_.w_Wid) return;
    SendInt("lw", wid);
    sent_.w_Wid = wid;
    sent_.w_WidMustSend = false;
}

void TJwwCommandWriter::S_Mjs(int mjs, double mw, double mh, double md, int col, int mode) {
    m_.ResolveTextKind(mjs, mw, mh, md, col, mode);
    // The file's first kind can itself be one the host does not know ("cn297"):
    // the text then goes out in the free size it was given, never as a kind
    // number the host would have to guess at.
    if (mjs < 0 || mjs > 10) mjs = 0;
    const bool sizeChanged =
        mw != sent_.w_MjsW || mh != sent_.w_MjsH || md != sent_.w_MjsD || col != sent_.w_MjsC;
    if (!sent_.w_MjsMustSend && mjs == sent_.w_Mjs && !(mjs == 0 && sizeChanged)) return;
    if (mjs == 0) {
        SendValues("cn0 ", {mw, mh, md, static_cast<double>(col)});
        sent_.w_MjsW = mw;
        sent_.w_MjsH = mh;
        sent_.w_MjsD = md;
        sent_.w_MjsC = col;
    } else {
        SendInt("cn", mjs);
    }
    sent_.w_Mjs = mjs;
    sent_.w_MjsMustSend = false;
}

void TJwwCommandWriter::S_Mbs(int mbs) {
    mbs = ClampOrZero(mbs, 0, kMaxCc);
    if (!sent_.w_MbsMustSend && mbs == sent_.w_Mbs) return;
    SendInt("cc", mbs);
    sent_.w_Mbs = mbs;
    sent_.w_MbsMustSend = false;
}

void TJwwCommandWriter::S_Font(const std::u16string& fnt) {
    std::u16string_view name = (fnt.empty() || fnt == u"<>") ? m_.CurFont : fnt;
    // A selection that never named a font leaves CurFont empty; the text is then
    // in the font the host starts with, never in a font without a name.
    if (name.empty()) name = kJwwDefaultFont;
    if (!sent_.w_FontMustSend && name == sent_.w_Font) return;
    SendText("cn\"$", name);
    sent_.w_Font = name;
    sent_.w_FontMustSend = false;
}

void TJwwCommandWriter::S_PCol(int col, int mode) {
    if (mode == 1) col = m_.GetColNo(col);
    if (!sent_.w_PColMustSend && col == sent_.w_PtCol) return;
    SendInt("pn", col);
    sent_.w_PtCol = col;
    sent_.w_PColMustSend = false;
}

void TJwwCommandWriter::S_SCol(int col) {
    col = ClampOrZero(col, 0, kMaxSolidColour);
    if (!sent_.w_ColMustSend && sent_.w_Col == 10 && !sent_.w_SColMustSend && col == sent_.w_SlCol)
        return;
    SendInt("lc10 ", col);
    sent_.w_SlCol = col;
    sent_.w_SColMustSend = false;
    // The host now draws in colour 10, so a following S_Col(10) is redundant and
    // any other colour must be sent.
    sent_.w_Col = 10;
    sent_.w_ColMustSend = false;
}

void TJwwCommandWriter::S_SColRGB(int r, int g, int b) {
    const int v = SolidRgb(r, g, b);
    if (!sent_.w_SColMustSend && v == sent_.w_SlCol) return;
    SendInt("lc10 ", v);
    sent_.w_SlCol = v;
    sent_.w_SColMustSend = false;
}

void TJwwCommandWriter::SendAttr(int att) {
    S_Attr((att & 1) != 0, (att & 2) != 0, (att & 4) != 0, (att & 8) != 0, (att & 16) != 0);
}

void TJwwCommandWriter::S_Attr(int at1, int at2, int at3, int at4, int at5) {
    S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}

void TJwwCommandWriter::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
    if (at1) SendValues("z1", {});
    if (at2) SendValues("z2", {});
    if (at3) SendValues("z3", {});
    if (at4 && !at5) SendValues("z4", {});  // "z4" and "z5" exclude each other; "z5" wins
    if (at5) SendValues("z5", {});
}

void TJwwCommandWriter::S_Area() {
    SendValues("hn ", {m_.AreaX1, m_.AreaY1, m_.AreaX2, m_.AreaY2});
}
