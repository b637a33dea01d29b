// Geometry tests and small rules shared by the entity commands and the append
// interface, so that what the writer drops and what the model refuses agree.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "jwwgaibu/JwwRecords.h"
#include "myfunc/MyFunc.h"

namespace jww {

inline constexpr double kTolerance = 1e-10;

// Normalisations shared by the attribute commands and the append interface, so
// that what is sent and what is stored never disagree.
inline int ClampOrZero(int value, int low, int high) {
    return value < low || value > high ? 0 : value;
}
inline constexpr int kMaxWidth = 30000;
inline constexpr int kMaxSolidColour = 0xFFFFFF;
inline constexpr int kMaxCc = 8;
// A width of -1 stands for the file's first width.
inline int NormalisedWidth(int wid, int curWid) {
    return ClampOrZero(wid == -1 ? curWid : wid, 0, kMaxWidth);
}
// A solid colour from three components, each outside 0-255 taken as 0.
inline int SolidRgb(int r, int g, int b) {
    return MakeRGB(ClampOrZero(r, 0, 255), ClampOrZero(g, 0, 255), ClampOrZero(b, 0, 255));
}
// Mark code and scale as the host accepts them.
inline int NormalisedMarkCode(int cod) {
    return cod < -7 || cod > 11 ? -3 : cod;
}

// Two points coincide when both coordinates differ by less than the tolerance.
inline bool Coincide(double x1, double y1, double x2, double y2) {
    return std::fabs(x1 - x2) < kTolerance && std::fabs(y1 - y2) < kTolerance;
}
inline bool IsZeroValue(double h) {
    return std::fabs(h) <= kTolerance;
}
inline bool HasRadius(double r) {
    return r > kTolerance;
}
inline double NormalisedMarkScale(double bai) {
    return IsZeroValue(bai) ? 1.0 : bai;
}

// The text kind of a command code; unknown codes are plain texts ("ch").
inline const TJwwTextKind& TextKindOf(int no) {
    const TJwwTextKind* kind = ::FindTextKind(no);
    return kind != nullptr ? *kind : ::kTextKinds[0];
}
inline std::u16string_view TextKeyword(int no) {
    return TextKindOf(no).keyword;
}

// A text of nothing but blanks (half or full width) and control characters,
// which RemoveSpaces would leave empty; told without building that text.
inline bool IsBlankText(std::u16string_view s) {
    for (char16_t c : s) {
        if (c != u' ' && c != u'\u3000' && c >= 0x20) return false;
    }
    return true;
}

// A dimension figure that holds nothing visible becomes the length of the
// dimension line, rounded to a multiple of 1e-10, when its kind states a
// length: an angle's or a height's blank figure is no place for one. A line
// of no length has none to give, and a line longer than any double keeps its
// figure too: "INF" is no length the host could show. The reader and the
// append interface fill a figure so when they take the dimension in, before
// any conversion, so that a filled figure is converted like any other.
inline std::u16string DimFigure(int no, double lx1, double ly1, double lx2, double ly2,
                                std::u16string_view m) {
    if (!IsBlankText(m) || !TextKindOf(no).statesLength || Coincide(lx1, ly1, lx2, ly2))
        return std::u16string(m);
    const long double d = PointDist(lx1, ly1, lx2, ly2);
    const double length = static_cast<double>(std::trunc(d / 1e-10L + 0.5L) * 1e-10L);
    return std::isfinite(length) ? FloatStr(length) : std::u16string(m);
}

// Whether a dimension, its figure filled, gives the host anything: its figure
// needs a place (tx2 and ty2 not both 0), and a dimension whose line has no
// length goes back as its figure's text, which a blank figure cannot be. The
// writer sends what this admits and the append interface adds it.
inline bool DimIsWritten(double lx1, double ly1, double lx2, double ly2, double tx2, double ty2,
                         std::u16string_view figure) {
    if (tx2 == 0 && ty2 == 0) return false;
    return !Coincide(lx1, ly1, lx2, ly2) || !IsBlankText(figure);
}

// What a four-point solid becomes once coinciding corners are taken out. The
// corners are compared with the writer's tolerance, the one under which the
// host takes two points for one and would refuse the solid, and the cases
// follow what the host accepts. The reader reduces an "sl" line by a rule of
// its own (reader_entities.cpp), which only undoes a corner the host wrote
// twice; the two cannot be one, or a solid read as four corners would be
// stored as another than the file gave.
enum class Solid4Shape { Four, WithoutP2, WithoutP3, WithoutP4, Nothing };

inline Solid4Shape ClassifySolid4(double x1, double y1, double x2, double y2, double x3, double y3,
                                  double x4, double y4) {
    if (Coincide(x1, y1, x2, y2)) return Solid4Shape::WithoutP2;
    if (Coincide(x3, y3, x1, y1)) return Solid4Shape::Nothing;
    if (Coincide(x4, y4, x1, y1)) return Solid4Shape::WithoutP4;
    if (Coincide(x3, y3, x2, y2)) return Solid4Shape::WithoutP3;
    if (Coincide(x4, y4, x2, y2)) return Solid4Shape::Nothing;
    if (Coincide(x4, y4, x3, y3)) return Solid4Shape::WithoutP4;
    return Solid4Shape::Four;
}

// Runs a four-point solid through its decision list: a solid that loses a
// corner goes to three(x1, y1, x2, y2, x3, y3); true when it stays a
// four-point solid, false when it became three points or nothing.
template <typename Three>
bool ReduceSolid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4, Three three) {
    switch (ClassifySolid4(x1, y1, x2, y2, x3, y3, x4, y4)) {
        case Solid4Shape::WithoutP2:
            three(x1, y1, x3, y3, x4, y4);
            return false;
        case Solid4Shape::WithoutP3:
            three(x1, y1, x2, y2, x4, y4);
            return false;
        case Solid4Shape::WithoutP4:
            three(x1, y1, x2, y2, x3, y3);
            return false;
        case Solid4Shape::Nothing:
            return false;
        case Solid4Shape::Four:
            break;
    }
    return true;
}

inline bool ThreePointSolidValid(double x1, double y1, double x2, double y2, double x3, double y3) {
    return !Coincide(x1, y1, x2, y2) && !Coincide(x1, y1, x3, y3) && !Coincide(x2, y2, x3, y3);
}

// Circular solids C and D accept only the fill codes the host knows.
inline bool SolidCValid(double r, double h, int cod) {
    return HasRadius(r) && !IsZeroValue(h) && (cod == -1 || cod == 0 || cod == 5 || cod == 100);
}
inline bool SolidDValid(double r, double h, int cod) {
    return HasRadius(r) && !IsZeroValue(h) && (cod == 0 || cod == 100);
}
// Ring solids O and G need an inner radius strictly inside the outer one.
inline bool RingSolidValid(double r, double h, double ri) {
    return HasRadius(r) && ri > kTolerance && ri < r - kTolerance && !IsZeroValue(h);
}

}  // namespace jww
