// Test helper: a model whose attribute state and line interpreter tests may reach.
#pragma once

#include "JwwGaibu.h"

// Exposes TJGdata's line interpreter ReadTempLine and its w_ attribute members as public through
// using-declarations, so tests can feed lines one at a time and read or set that state between
// them. It adds no members of its own.
struct ModelProbe : TJGdata {
    using TJGdata::ReadTempLine;
    using TJGdata::w_Attr;
    using TJGdata::w_Col;
    using TJGdata::w_CrvFl;
    using TJGdata::w_CrvNo;
    using TJGdata::w_DimFl;
    using TJGdata::w_FlgCol;
    using TJGdata::w_FlgFont;
    using TJGdata::w_FlgLay;
    using TJGdata::w_FlgLGrp;
    using TJGdata::w_FlgLtp;
    using TJGdata::w_FlgMbs;
    using TJGdata::w_FlgMjs;
    using TJGdata::w_FlgPCol;
    using TJGdata::w_FlgSCol;
    using TJGdata::w_FlgWid;
    using TJGdata::w_Font;
    using TJGdata::w_IPNo;
    using TJGdata::w_Lay;
    using TJGdata::w_LGrp;
    using TJGdata::w_Ltp;
    using TJGdata::w_Mbs;
    using TJGdata::w_Mjs;
    using TJGdata::w_MjsC;
    using TJGdata::w_MjsD;
    using TJGdata::w_MjsH;
    using TJGdata::w_MjsW;
    using TJGdata::w_PtCol;
    using TJGdata::w_SlCol;
    using TJGdata::w_Wid;
};
