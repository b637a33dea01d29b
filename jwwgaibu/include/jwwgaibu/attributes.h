// TJwwAttributes: the values that the attribute lines set ("lg", "lc", "cn" …)
// and that entities take, at the defaults of a new drawing. The reader, the
// append interface and the command writer each keep a set of their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "jwwgaibu/JwwRecords.h"

// The font the host starts with.
inline constexpr std::u16string_view kJwwDefaultFont = u"<ＭＳ ゴシック>";

struct TJwwAttributes {
    int32_t w_LGrp = 0, w_Lay = 0, w_Col = 1, w_Ltp = 1, w_Wid = 0;
    int32_t w_Mjs = 1;  // text kind 1-10, or any other value for the free size below
    double w_MjsW = 2.0, w_MjsH = 2.0, w_MjsD = 0.0;
    int32_t w_MjsC = 1;
    int32_t w_Mbs = 0;  // "cc" value 0-8
    std::u16string w_Font{kJwwDefaultFont};
    int32_t w_PtCol = 1;
    int32_t w_SlCol = 0;

    // The head of an entity record that takes these attributes, bound to the
    // indicated point ipNo, with the attribute bits attr.
    TJwwEntAttr EntAttr(int32_t ipNo, int32_t attr) const {
        return TJwwEntAttr{ipNo, w_LGrp, w_Lay, w_Col, w_Ltp, w_Wid, attr};
    }
};
