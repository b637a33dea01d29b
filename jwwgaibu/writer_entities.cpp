// Entity commands: each tests its geometry first and queues nothing for a
// degenerate element; values are separated by one blank.
#include <initializer_list>

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "entity_rules.h"

using namespace jww;

namespace {
// keyword (ending in its blank, or empty) followed by the values.
std::u16string Command(std::u16string_view keyword, std::initializer_list<double> values) {
    std::u16string line(keyword);
    bool first = true;
    for (double v : values) {
        if (!first) line += u' ';
        line += FloatStr(v);
        first = false;
    }
    return line;
}
}  // namespace

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
    if (Coincide(x1, y1, x2, y2)) return;
    SendMem(Command(u"", {x1, y1, x2, y2}));
}

void TJGdata::S_PLineStart() {
    SendMem(u"pl");
}
void TJGdata::S_PLineEnd() {
    SendMem(u"#");
}

void TJGdata::S_PLineReset() {
    t_PLineN = 0;
    t_PLine.clear();
}

void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) {
    ++t_PLineN;
    t_PLine.resize(static_cast<size_t>(t_PLineN));
    t_PLine.back() = TJwwPLine{px1, py1, px2, py2};
}

void TJGdata::S_PLine() {
    if (t_PLineN <= 0) return;
    if (t_PLineN == 1) {
        const TJwwPLine& s = t_PLine[0];
        S_Line(s.x1, s.y1, s.x2, s.y2);
        return;
    }
    S_PLineStart();
    for (int i = 0; i < t_PLineN; ++i) {
        const TJwwPLine& s = t_PLine[static_cast<size_t>(i)];
        S_Line(s.x1, s.y1, s.x2, s.y2);
    }
    S_PLineEnd();
}

void TJGdata::S_Ten(double x, double y) {
    SendMem(Command(u"pt ", {x, y}));
}

void TJGdata::S_Mark(double x, double y, double bai, double ang, int cod) {
    cod = NormalisedMarkCode(cod);
    bai = NormalisedMarkScale(bai);
    SendMem(Command(u"pt ", {x, y, bai, ang}) + u" " + IntStr(cod));
}

void TJGdata::S_Circle(double x, double y, double r) {
    if (!HasRadius(r)) return;
    SendMem(Command(u"ci ", {x, y, r}));
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
    if (!HasRadius(r) || IsZeroValue(h)) return;
    SendMem(Command(u"ci ", {x, y, r, sa, ea, h, ka}));
}

void TJGdata::S_Text(int no, double x1, double y1, double x2, double y2, const std::u16string& m) {
    if ((x2 == 0 && y2 == 0) || RemoveSpaces(m).empty()) return;
    std::u16string line(TextKeyword(no));
    line += u' ';
    line += Command(u"", {x1, y1, x2, y2});
    line += u" \"";
    line += m;
    SendMem(line);
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, const std::u16string& m) {
    if (Coincide(lx1, ly1, lx2, ly2) || (tx2 == 0 && ty2 == 0)) return;
    const std::u16string figure = DimFigure(lx1, ly1, lx2, ly2, m);
    SendMem(u"msg");
    SendMem(Command(u"", {lx1, ly1, lx2, ly2}));
    SendMem(Command(u"cs ", {tx1, ty1, tx2, ty2}) + u" \"" + figure);
}

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
    if (Coincide(x1, y1, x2, y2)) return;
    SendMem(Command(u"sl ", {x1, y1, x2, y2}));
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
    if (!ThreePointSolidValid(x1, y1, x2, y2, x3, y3)) return;
    SendMem(Command(u"sl ", {x1, y1, x2, y2, x3, y3}));
}

void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
    const auto three = [&](double ax, double ay, double bx, double by, double cx, double cy) {
        S_Solid3(ax, ay, bx, by, cx, cy);
    };
    if (!ReduceSolid4(x1, y1, x2, y2, x3, y3, x4, y4, three)) return;
    SendMem(Command(u"sl ", {x1, y1, x2, y2, x3, y3, x4, y4}));
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       int cod) {
    if (!SolidCValid(r, h, cod)) return;
    SendMem(Command(u"sc ", {x, y, r, h, ka, sa, da}) + u" " + IntStr(cod));
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       int cod) {
    if (!SolidDValid(r, h, cod)) return;
    SendMem(Command(u"se ", {x, y, r, h, ka, sa, da}) + u" " + IntStr(cod));
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
    if (!RingSolidValid(r, h, ri)) return;
    SendMem(Command(u"so ", {x, y, r, h, ka, sa, da, ri}));
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
    if (!RingSolidValid(r, h, ri)) return;
    SendMem(Command(u"sg ", {x, y, r, h, ka, sa, da, ri}));
}
