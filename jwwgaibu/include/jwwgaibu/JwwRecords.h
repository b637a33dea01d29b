// The plain records of the drawing model: entity kinds, their fields and the codes they use.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jwwgaibu/block_array.h"

// Attributes that head every entity record.
struct TJwwEntAttr {
    int32_t IPNo = 0;  // indicated point (1-99) the entity is bound to; 0 = none
    int32_t LGrp = 0;  // layer group 0-15
    int32_t Lay = 0;   // layer within the group 0-15
    int32_t Col = 0;   // colour; of the text kind for a text, the point colour for a point
    int32_t Ltp = 0;   // line type
    int32_t Wid = 0;   // line width
    int32_t Attr = 0;  // bit set of the host's "z1".."z5" lines (1, 2, 4, 8, 16)
};

// Attr bit that marks a text as a dimension figure.
inline constexpr int32_t kDimensionAttr = 4;

struct TJwwEntLine {
    TJwwEntAttr att;
    int32_t CrvNo = 0;  // polyline number, 1 and up; 0 for a single line
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TJwwEntCircle {
    TJwwEntAttr att;
    double cx = 0, cy = 0, cr = 0;
};

// The seven numbers of the host's arc line, kept as read.
struct TJwwEntArc {
    TJwwEntAttr att;
    double cx = 0, cy = 0, cr = 0, sa = 0, ea = 0, he = 0, ka = 0;
};

struct TJwwEntText {
    TJwwEntAttr att;
    int32_t no = 0;                         // text command code: index into kTextKinds
    int32_t cc = 0;                         // "cc" value in force, 0-8
    int32_t cn = 0;                         // text kind number in force
    double mw = 0, mh = 0, md = 0;          // character width, height, spacing
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the four numbers of the text line
    std::u16string fo;                      // font name
    std::u16string st;                      // the text
};

struct TJwwEntPnt {
    TJwwEntAttr att;
    double px = 0, py = 0;
};

struct TJwwEntMark {
    TJwwEntAttr att;
    double px = 0, py = 0, bai = 0, ang = 0;
    int32_t cod = 0;
};

struct TJwwEntDim {
    TJwwEntAttr att;
    TJwwEntLine lin;  // the dimension line; its CrvNo is always 0
    TJwwEntText txt;  // the dimension figure, of the text kind it was read with
};

struct TJwwEntBlk {
    TJwwEntAttr att;
    double px = 0, py = 0;
    std::u16string nam;  // block name
};

struct TJwwEntSld2 {
    TJwwEntAttr att;
    int32_t Color = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TJwwEntSld3 {
    TJwwEntAttr att;
    int32_t Color = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

struct TJwwEntSld4 {
    TJwwEntAttr att;
    int32_t Color = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
};

// The record of the circular solids C and D (kinds kEntSldC, kEntSldE); the
// values are kept as read.
struct TJwwEntSldC {
    TJwwEntAttr att;
    int32_t Color = 0;
    double cx = 0, cy = 0, cr = 0, he = 0, ka = 0, sa = 0, da = 0;
    int32_t fl = 0;
};

// The record of the circular solids O and G (kinds kEntSldO, kEntSldG), with
// an inner radius.
struct TJwwEntSldO {
    TJwwEntAttr att;
    int32_t Color = 0;
    double cx = 0, cy = 0, cr = 0, he = 0, ka = 0, sa = 0, da = 0, ri = 0;
};

// One entity in file order: its kind and its index in the array of that kind.
struct TJwwEntNo {
    int32_t yn = 0;
    int32_t no = 0;
};

struct TJwwIndPoint {
    bool flg = false;  // the point was given
    double x = 0, y = 0;
    int32_t sta = 0;  // how the point's name was marked, 0-4
};

// One segment queued by the writer for a polyline.
struct TJwwPLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Size and colour of one of the text kinds 1 to 10.
struct TJwwMojisyu {
    double mw = 0, mh = 0, md = 0;
    int32_t mc = 0;
};

// Entity kind codes (TJwwEntNo::yn), named after the arrays that hold them.
enum TJwwKind : int32_t {
    kEntLine = 1,
    kEntCirc = 2,
    kEntArc = 3,
    kEntText = 4,
    kEntPnt = 5,
    kEntMark = 6,
    kEntDim = 7,
    kEntBlk = 8,
    kEntSld2 = 9,
    kEntSld3 = 10,
    kEntSld4 = 11,
    kEntSldC = 12,
    kEntSldE = 13,
    kEntSldO = 14,
    kEntSldG = 15,
};

// The text kinds by command code (TJwwEntText::no): the keyword of the line,
// whether the numbers of such a text are lengths, and whether the host keeps
// dimension values in it. Angle values ("cp"), the true north ("ck"), the
// building heights of sun-shadow diagrams ("cz") and 2.5D data ("c2") are no
// lengths: read as lengths they would come back as nonsense ("45°" as 0.04m).
// The dimension, radius, diameter and cumulative values ("cs", "cr", "co",
// "ct") are dimension values with or without the dimension attribute; a
// plan's values often come without it. A dimension figure is usually "cs",
// but a radius or diameter dimension carries the kind of its own texts.
struct TJwwTextKind {
    std::u16string_view keyword;
    bool statesLength;
    bool dimensionValue;
};
// clang-format off
inline constexpr std::array<TJwwTextKind, 10> kTextKinds = {{
    {u"ch", true, false},  {u"cv", true, false},  {u"cs", true, true},   {u"cr", true, true},
    {u"co", true, true},   {u"cp", false, false}, {u"ct", true, true},   {u"ck", false, false},
    {u"cz", false, false}, {u"c2", false, false},
}};

// The text kind of a command code; nothing for a code that no keyword has.
constexpr const TJwwTextKind* FindTextKind(int32_t no) {
    return no >= 0 && no < static_cast<int32_t>(kTextKinds.size())
               ? &kTextKinds[static_cast<size_t>(no)]
               : nullptr;
}
// clang-format on
inline constexpr int32_t kDimTextNo = 2;

// The growable arrays of the model.
template <typename T>
using TJwwArray = TJwwBlockArray<T>;

// Adds one element by the growth rule: the count goes up first, and whenever it
// reaches 1, 1001, 2001 ... the array is extended to count + 999 elements.
// Returns the new element, number count - 1.
template <typename T>
T& GrowByStep(TJwwArray<T>& items, int32_t& count) {
    ++count;
    if (count % 1000 == 1) items.resize(static_cast<size_t>(count) + 999);
    return items[static_cast<size_t>(count) - 1];
}
