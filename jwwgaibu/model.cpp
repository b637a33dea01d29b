// The drawing model's life cycle: defaults, release, the entity index and attributes.
#include "JwwGaibu.h"

namespace {
constexpr TJwwMojisyu kDefaultMojisyu{3.0, 3.0, 0.0, 2};

// The dimension line used when "msg" is not followed by a coordinate line.
TJwwEntLine DefaultSunLine() {
    TJwwEntLine line;
    line.att.Col = 1;
    line.att.Ltp = 1;
    line.x2 = 1.0;
    return line;
}

template <typename T>
void Empty(TJwwArray<T>& items, int32_t& count) {
    TJwwArray<T>().swap(items);  // give the memory back, not only the elements
    count = 0;
}
}  // namespace

TJGdata::TJGdata() {
    DataInit();
}

TJGdata::~TJGdata() {
    DataFree();
}

void TJGdata::ResetAttributeState() {
    w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
    w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
    w_LGrp = 0;
    w_Lay = 0;
    w_Col = 1;
    w_Ltp = 1;
    w_Wid = 0;
    w_Mjs = 1;
    w_MjsW = 2.0;
    w_MjsH = 2.0;
    w_MjsD = 0.0;
    w_MjsC = 1;
    w_Mbs = 0;
    w_Font = kDefaultFont;
    w_PtCol = 1;
    w_SlCol = 0;
}

void TJGdata::DataInit() {
    ResetAttributeState();
    w_IPNo = 0;
    w_Attr = 0;
    w_CrvNo = 0;
    w_CrvFl = false;
    w_DimFl = false;
    w_DimLineFl = false;

    MojiCode = false;
    Jikukaku = 0.0;
    ZumenFile.clear();
    LGrpScale.fill(1.0);
    ZumenXsize = 1189.0;
    ZumenYsize = 841.0;
    Mojisyu.fill(kDefaultMojisyu);
    Zusun = false;
    AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0.0;

    CurLGrp = 0;
    CurLay = 0;
    CurCol = 1;
    CurLtp = 1;
    CurWid = 0;
    CurMjs = 1;
    CurMjsW = 2.0;
    CurMjsH = 2.0;
    CurMjsD = 0.0;
    CurMjsC = 1;
    CurFont.clear();

    IPoints.fill(TJwwIndPoint{});
    IPointN = 0;
    WidF = false;
    LGrpStat.fill(0);
    LayStat.fill(0);
    for (auto& name : LGrpName) name.clear();
    for (auto& name : LayName) name.clear();

    Empty(EntNo, EntN);
    Empty(EntLine, EntLineN);
    EntSunLine = DefaultSunLine();
    Empty(EntCirc, EntCircN);
    Empty(EntArc, EntArcN);
    Empty(EntText, EntTextN);
    Empty(EntPnt, EntPntN);
    Empty(EntMark, EntMarkN);
    Empty(EntDim, EntDimN);
    Empty(EntBlk, EntBlkN);
    Empty(EntSld2, EntSld2N);
    Empty(EntSld3, EntSld3N);
    Empty(EntSld4, EntSld4N);
    Empty(EntSldC, EntSldCN);
    Empty(EntSldE, EntSldEN);
    Empty(EntSldO, EntSldON);
    Empty(EntSldG, EntSldGN);
    t_Mem.clear();
    t_MemN = 0;
    Empty(t_PLine, t_PLineN);
    aCol = 0;
    aSCol = 0;
}

void TJGdata::DataFree() {
    // The counts stay as they are: only the destructor calls this, and nothing
    // reads the object afterwards.
    for (auto& name : LGrpName) std::u16string().swap(name);
    for (auto& name : LayName) std::u16string().swap(name);
    int32_t ignored = 0;
    Empty(EntNo, ignored);
    Empty(EntLine, ignored);
    Empty(EntCirc, ignored);
    Empty(EntArc, ignored);
    Empty(EntText, ignored);
    Empty(EntPnt, ignored);
    Empty(EntMark, ignored);
    Empty(EntDim, ignored);
    Empty(EntBlk, ignored);
    Empty(EntSld2, ignored);
    Empty(EntSld3, ignored);
    Empty(EntSld4, ignored);
    Empty(EntSldC, ignored);
    Empty(EntSldE, ignored);
    Empty(EntSldO, ignored);
    Empty(EntSldG, ignored);
    t_Mem.clear();
    Empty(t_PLine, ignored);
}

void TJGdata::StopJwwGaibu() {
    t_Mem.clear();
    t_MemN = 0;
}

void TJGdata::SetEntNo(int32_t a_yn, int32_t a_no) {
    GrowByStep(EntNo, EntN) = TJwwEntNo{a_yn, a_no};
}

void TJGdata::SetEntAttr(TJwwEntAttr& at) const {
    at.IPNo = w_IPNo;
    at.LGrp = w_LGrp;
    at.Lay = w_Lay;
    at.Col = w_Col;
    at.Ltp = w_Ltp;
    at.Wid = w_Wid;
    at.Attr = w_Attr;
}

void TJGdata::CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2) {
    a1 = a2;
}
