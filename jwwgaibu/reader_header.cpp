// Selection reader: the header lines (drawing settings) and the table lines
// (layer-group and layer names).
#include <algorithm>
#include <string>

#include "myfunc/MyFunc.h"
#include "reader.h"

void TJwwReader::File(int32_t) {
    m_.ZumenFile = After(5);
}

void TJwwReader::Jikukaku(int32_t) {
    m_.Jikukaku = N(1);
}

void TJwwReader::LGrpScale(int32_t) {
    for (int32_t k = 1; k <= 16; ++k) m_.LGrpScale[static_cast<size_t>(k - 1)] = N(k);
}

void TJwwReader::ZumenSize(int32_t) {
    m_.ZumenXsize = N(1);
    m_.ZumenYsize = N(2);
}

// "hcw", "hch", "hcd" (which 0 to 2) and "hcc" (3): one value for each of the
// text kinds 1 to 10.
void TJwwReader::MojisyuRow(int32_t which) {
    static constexpr double TJwwMojisyu::*kSize[] = {&TJwwMojisyu::mw, &TJwwMojisyu::mh,
                                                     &TJwwMojisyu::md};
    for (int32_t k = 1; k <= 10; ++k) {
        TJwwMojisyu& kind = m_.Mojisyu[static_cast<size_t>(k)];
        if (which < 3) {
            kind.*kSize[which] = N(k);
        } else {
            kind.mc = I(k);
        }
    }
}

void TJwwReader::Zusun(int32_t) {
    m_.Zusun = true;
}

void TJwwReader::Area(int32_t) {
    m_.AreaX1 = N(1);
    m_.AreaY1 = N(2);
    m_.AreaX2 = N(3);
    m_.AreaY2 = N(4);
}

// Values past the table's 356 entries are ignored.
void TJwwReader::Rgb(int32_t) {
    const int32_t last = std::min<int32_t>(FieldCount() - 1, static_cast<int32_t>(m_.RGB.size()));
    for (int32_t k = 1; k <= last; ++k) m_.RGB[static_cast<size_t>(k - 1)] = I(k);
}

namespace {
// The name after the three-letter keyword, its later fields joined by one blank:
// a name keeps its inner blanks, runs of them shrunk to one.
std::u16string JoinName(std::u16string_view first, const TJwwFields& f) {
    std::u16string name(first);
    for (int32_t k = 1; k < f.Count(); ++k) {
        name += u' ';
        name += f[k];
    }
    return name;
}
}  // namespace

// The layer group and layer in force are single hexadecimal digits (LGrp, Lay).
void TJwwReader::LGrpName(int32_t) {
    m_.LGrpName[static_cast<size_t>(s_.w_LGrp)] = JoinName(After(3), f_);
}

void TJwwReader::LayName(int32_t) {
    m_.LayName[static_cast<size_t>(s_.w_LGrp * 16 + s_.w_Lay)] = JoinName(After(3), f_);
}
