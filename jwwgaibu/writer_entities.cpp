// Entity commands: each tests its geometry first and queues nothing for a
// degenerate element; values are separated by one blank.
#include "entity_kinds.h"
#include "entity_rules.h"
#include "jwwgaibu/writer.h"
#include "myfunc/MyFunc.h"

using namespace jww;

namespace {
// A kind's keyword as the command line opens with it: with its blank when
// values follow.
template <TJwwKind K>
constexpr TJwwKeyword kEntityLine{EntityKeyword(K),
                                  !EntityKeyword(K).empty() && EntityValues(K) > 0};
}  // namespace

// The static_assert turns a count that does not match the kind's line into a compile error, so
// each entity line carries exactly EntityValues(K) numbers after its keyword.
template <TJwwKind K, size_t N>
void TJwwCommandWriter::SendEntity(const double (&values)[N]) {
    static_assert(N == EntityValues(K), "as many values as the kind's line takes");
    SendValues(kEntityLine<K>, values);
}

// The trailing integer counts as one of the kind's values, hence N + 1; it is written as a whole
// number after the doubles rather than as a real.
template <TJwwKind K, size_t N>
void TJwwCommandWriter::SendEntityThenInt(const double (&values)[N], int32_t last) {
    static_assert(N + 1 == EntityValues(K), "as many values as the kind's line takes");
    SendValuesThenInt(kEntityLine<K>, values, last);
}

void TJwwCommandWriter::S_Line(double x1, double y1, double x2, double y2) {
    if (Coincide(x1, y1, x2, y2)) return;
    SendEntity<kEntLine>({x1, y1, x2, y2});
}

void TJwwCommandWriter::S_PLineStart() {
    SendValues("pl", {});
}
void TJwwCommandWriter::S_PLineEnd() {
    SendValues("#", {});
}

// Must run before each new polyline's segments are set, since S_PLineSet only appends and earlier
// segments would otherwise be sent again.
void TJwwCommandWriter::S_PLineReset() {
    t_PLineN = 0;
    t_PLine.clear();
}

// Grows the array by one for each call, so t_PLineN and t_PLine.size() stay equal.
void TJwwCommandWriter::S_PLineSet(double px1, double py1, double px2, double py2) {
    ++t_PLineN;
    t_PLine.resize(static_cast<size_t>(t_PLineN));
    t_PLine.back() = TJwwPLine{px1, py1, px2, py2};
}

// With no segments nothing is queued, and a single segment goes as a plain line without the
// "pl"/"#" wrapper. Three segments queue "pl", three line commands and "#". A segment that S_Line
// drops for Coincide still leaves its wrapper in place.
void TJwwCommandWriter::S_PLine() {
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

// A point has no degenerate form, so no test comes first.
void TJwwCommandWriter::S_Ten(double x, double y) {
    SendEntity<kEntPnt>({x, y});
}

// The code and scale are normalised before sending, and the code goes last as an integer after x,
// y, scale and angle.
void TJwwCommandWriter::S_Mark(double x, double y, double bai, double ang, int cod) {
    cod = NormalisedMarkCode(cod);
    bai = NormalisedMarkScale(bai);
    SendEntityThenInt<kEntMark>({x, y, bai, ang}, cod);
}

void TJwwCommandWriter::S_Circle(double x, double y, double r) {
    if (!HasRadius(r)) return;
    SendEntity<kEntCirc>({x, y, r});
}

void TJwwCommandWriter::S_Arc(double x, double y, double r, double sa, double ea, double h,
                              double ka) {
    // The arc is dropped when its radius fails HasRadius or when h is zero by IsZeroValue.
    if (!HasRadius(r) || IsZeroValue(h)) return;
    SendEntity<kEntArc>({x, y, r, sa, ea, h, ka});
}

void TJwwCommandWriter::S_Text(int no, double x1, double y1, double x2, double y2,
                               const std::u16string& m) {
    // The test is exact: only a second point of exactly (0, 0) or a text that IsBlankText accepts
    // skips the line. The keyword comes from TextKeyword(no).
    if ((x2 == 0 && y2 == 0) || IsBlankText(m)) return;
    SendValuesThenText(TextKeyword(no), {x1, y1, x2, y2}, m);
}

void TJwwCommandWriter::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1,
                              double ty1, double tx2, double ty2, const std::u16string& m) {
    // A plain dimension uses the kDimTextNo text kind, with its figure produced by DimFigure from
    // the line's points and m.
    S_DimOfKind(kDimTextNo, lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2,
                DimFigure(kDimTextNo, lx1, ly1, lx2, ly2, m));
}

// A dimension whose line has no length cannot go back as a dimension; its
// figure goes back as the text it reads as, since the host erases the
// dimension and a figure not written would be lost.
void TJwwCommandWriter::S_DimOfKind(int no, double lx1, double ly1, double lx2, double ly2,
                                    double tx1, double ty1, double tx2, double ty2,
                                    const std::u16string& figure) {
    if (!DimIsWritten(lx1, ly1, lx2, ly2, tx2, ty2, figure)) return;
    if (Coincide(lx1, ly1, lx2, ly2)) {
        S_Text(no, tx1, ty1, tx2, ty2, figure);
        return;
    }
    // The dimension is queued as three lines in this order: the kind's keyword with no values, its
    // line, and then its text.
    SendValues(kEntityLine<kEntDim>, {});
    SendEntity<kEntLine>({lx1, ly1, lx2, ly2});
    SendValuesThenText(TextKeyword(no), {tx1, ty1, tx2, ty2}, figure);
}

void TJwwCommandWriter::S_Solid2(double x1, double y1, double x2, double y2) {
    if (Coincide(x1, y1, x2, y2)) return;
    SendEntity<kEntSld2>({x1, y1, x2, y2});
}

void TJwwCommandWriter::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
    if (!ThreePointSolidValid(x1, y1, x2, y2, x3, y3)) return;
    SendEntity<kEntSld3>({x1, y1, x2, y2, x3, y3});
}

void TJwwCommandWriter::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3,
                                 double x4, double y4) {
    const auto three = [&](double ax, double ay, double bx, double by, double cx, double cy) {
        S_Solid3(ax, ay, bx, by, cx, cy);
    };
    // ReduceSolid4 receives S_Solid3 as a callback, so any triangle it hands over passes
    // S_Solid3's own check. When it returns false, no four-point line is queued.
    if (!ReduceSolid4(x1, y1, x2, y2, x3, y3, x4, y4, three)) return;
    SendEntity<kEntSld4>({x1, y1, x2, y2, x3, y3, x4, y4});
}

void TJwwCommandWriter::S_SolidC(double x, double y, double r, double h, double ka, double sa,
                                 double da, int cod) {
    if (!SolidCValid(r, h, cod)) return;
    // The code is checked with r and h by SolidCValid and written last as an integer.
    SendEntityThenInt<kEntSldC>({x, y, r, h, ka, sa, da}, cod);
}

void TJwwCommandWriter::S_SolidD(double x, double y, double r, double h, double ka, double sa,
                                 double da, int cod) {
    if (!SolidDValid(r, h, cod)) return;
    // SolidDValid guards this one, and the line goes out under the kEntSldE kind.
    SendEntityThenInt<kEntSldE>({x, y, r, h, ka, sa, da}, cod);
}

void TJwwCommandWriter::S_SolidO(double x, double y, double r, double h, double ka, double sa,
                                 double da, double ri) {
    if (!RingSolidValid(r, h, ri)) return;
    // Ring solids take the inner radius ri as an eighth real value, and RingSolidValid judges r, h
    // and ri together.
    SendEntity<kEntSldO>({x, y, r, h, ka, sa, da, ri});
}

void TJwwCommandWriter::S_SolidG(double x, double y, double r, double h, double ka, double sa,
                                 double da, double ri) {
    if (!RingSolidValid(r, h, ri)) return;
    SendEntity<kEntSldG>({x, y, r, h, ka, sa, da, ri});
}
