// The drawing model's life cycle, its entity index, the text records it fills
// and the code maps that read its first values.
#include "jwwgaibu/model.h"

namespace {
constexpr TJwwMojisyu kDefaultMojisyu{3.0, 3.0, 0.0, 2};

template <typename T>
void Empty(TJwwArray<T>& items, int32_t& count) {
    TJwwArray<T>().swap(items);  // give the memory back, not only the elements
    count = 0;
}
}  // namespace

// Every text kind gets the same defaults, and CurCol and CurLtp of 1 are what GetColNo and
// GetLtpNo return for a code of 0 or less until the file gives its own first values.
void TJwwModel::Clear() {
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
}

// The names are swapped with empty strings rather than cleared, so their buffers go too; ignored
// takes the zero that Empty writes, so EntN and the other counts keep their values.
void TJwwModel::Release() {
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
}

void TJwwModel::SetEntNo(int32_t a_yn, int32_t a_no) {
    GrowByStep(EntNo, EntN) = TJwwEntNo{a_yn, a_no};
}

void TJwwModel::TakeBackLine(int32_t at) {
    const int32_t index = EntNo[static_cast<size_t>(at)].no;
    for (int32_t i = at; i + 1 < EntN; ++i) {
        TJwwEntNo& e = EntNo[static_cast<size_t>(i)];
        e = EntNo[static_cast<size_t>(i) + 1];
        if (e.yn == kEntLine && e.no > index) --e.no;
    }
    // The freed last slot is reset so it holds no stale entity.
    EntNo[static_cast<size_t>(--EntN)] = TJwwEntNo{};
    for (int32_t i = index; i + 1 < EntLineN; ++i)
        EntLine[static_cast<size_t>(i)] = EntLine[static_cast<size_t>(i) + 1];
    EntLine[static_cast<size_t>(--EntLineN)] = TJwwEntLine{};
}

void TJwwModel::CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2) {
    a1 = a2;
}

// Codes 1 to 9 pass through unchanged; for example, 10 gives 101.
int32_t TJwwModel::GetColNo(int32_t col) const {
    if (col <= 0) return CurCol;
    if (col <= 9) return col;
    return col + 91;
}

// Codes 10 to 18 shift by one and later ones by twelve: 10 gives 11, 18 gives 19, 19 gives 31.
int32_t TJwwModel::GetLtpNo(int32_t ltp) const {
    if (ltp <= 0) return CurLtp;
    if (ltp <= 9) return ltp;
    if (ltp <= 18) return ltp + 1;
    return ltp + 12;
}

void TJwwModel::ResolveTextKind(int32_t& mjs, double& mw, double& mh, double& md, int32_t& col,
                                int32_t mode) const {
    // The colour is mapped before the kind is checked, so for kind 0 outside the range it is then
    // replaced by CurMjsC.
    if (mode == 1) col = GetColNo(col);
    // Kinds 0 to 10 keep the sizes and colour given; any other kind takes the file's first kind,
    // and only when that is 0 do its free size and colour apply.
    if (mjs >= 0 && mjs <= 10) return;
    mjs = CurMjs;
    if (mjs == 0) {
        mw = CurMjsW;
        mh = CurMjsH;
        md = CurMjsD;
        col = CurMjsC;
    }
}

void TJwwModel::FillText(TJwwEntText& t, const TJwwAttributes& inForce, int32_t no, double x1,
                         double y1, double x2, double y2, const std::u16string& st) const {
    // A number outside 0 to 9 is stored as 0.
    t.no = no < 0 || no > 9 ? 0 : no;
    t.cc = inForce.w_Mbs;
    t.cn = inForce.w_Mjs;
    // Kinds 1 to 10 take size and colour from their Mojisyu entry; any other kind, 0 included,
    // takes the free size and colour in force.
    if (inForce.w_Mjs >= 1 && inForce.w_Mjs <= 10) {
        const TJwwMojisyu& kind = Mojisyu[static_cast<size_t>(inForce.w_Mjs)];
        t.mw = kind.mw;
        t.mh = kind.mh;
        t.md = kind.md;
        t.att.Col = kind.mc;
    } else {
        t.mw = inForce.w_MjsW;
        t.mh = inForce.w_MjsH;
        t.md = inForce.w_MjsD;
        t.att.Col = inForce.w_MjsC;
    }
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    t.fo = inForce.w_Font;
    t.st = st;
}
