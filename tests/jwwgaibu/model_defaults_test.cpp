// The model's defaults, its life cycle operations and the growth rule of its arrays.
#include <gtest/gtest.h>

#include "JwwGaibu.h"
#include "model_probe.h"
#include "support/u8.h"

namespace {

TEST(ModelDefaults, NewObjectHoldsTheDocumentedDefaults) {
    ModelProbe m;
    EXPECT_FALSE(m.MojiCode);
    EXPECT_EQ(m.Jikukaku, 0.0);
    EXPECT_TRUE(m.ZumenFile.empty());
    EXPECT_EQ(m.ZumenXsize, 1189.0);
    EXPECT_EQ(m.ZumenYsize, 841.0);
    for (double s : m.LGrpScale) EXPECT_EQ(s, 1.0);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(m.Mojisyu[k].mw, 3.0) << k;
        EXPECT_EQ(m.Mojisyu[k].mh, 3.0) << k;
        EXPECT_EQ(m.Mojisyu[k].md, 0.0) << k;
        EXPECT_EQ(m.Mojisyu[k].mc, 2) << k;
    }
    for (int v : m.RGB) EXPECT_EQ(v, 0);
    EXPECT_FALSE(m.Zusun);
    EXPECT_EQ(m.CurLGrp, 0);
    EXPECT_EQ(m.CurLay, 0);
    EXPECT_EQ(m.CurCol, 1);
    EXPECT_EQ(m.CurLtp, 1);
    EXPECT_EQ(m.CurWid, 0);
    EXPECT_EQ(m.CurMjs, 1);
    EXPECT_EQ(m.CurMjsW, 2.0);
    EXPECT_EQ(m.CurMjsH, 2.0);
    EXPECT_EQ(m.CurMjsD, 0.0);
    EXPECT_EQ(m.CurMjsC, 1);
    EXPECT_TRUE(m.CurFont.empty());
    EXPECT_EQ(m.IPointN, 0);
    for (const auto& p : m.IPoints) {
        EXPECT_FALSE(p.flg);
        EXPECT_EQ(p.sta, 0);
    }
    EXPECT_FALSE(m.WidF);

    const int counts[] = {m.EntN,     m.EntLineN, m.EntCircN, m.EntArcN,  m.EntTextN, m.EntPntN,
                          m.EntMarkN, m.EntDimN,  m.EntBlkN,  m.EntSld2N, m.EntSld3N, m.EntSld4N,
                          m.EntSldCN, m.EntSldEN, m.EntSldON, m.EntSldGN, m.t_MemN,   m.t_PLineN};
    for (int n : counts) EXPECT_EQ(n, 0);
    EXPECT_TRUE(m.EntNo.empty());
    EXPECT_TRUE(m.t_Mem.empty());

    EXPECT_EQ(m.EntSunLine.att.Col, 1);
    EXPECT_EQ(m.EntSunLine.att.Ltp, 1);
    EXPECT_EQ(m.EntSunLine.x1, 0.0);
    EXPECT_EQ(m.EntSunLine.y1, 0.0);
    EXPECT_EQ(m.EntSunLine.x2, 1.0);
    EXPECT_EQ(m.EntSunLine.y2, 0.0);

    EXPECT_EQ(m.w_Font, u"<ＭＳ ゴシック>") << U8(m.w_Font);
    EXPECT_TRUE(m.w_FlgLGrp && m.w_FlgLay && m.w_FlgCol && m.w_FlgLtp && m.w_FlgWid && m.w_FlgMjs &&
                m.w_FlgMbs && m.w_FlgFont && m.w_FlgPCol && m.w_FlgSCol);
    EXPECT_EQ(m.w_PtCol, 1);
    EXPECT_EQ(m.w_SlCol, 0);
    EXPECT_EQ(m.w_Mjs, 1);
}

TEST(ModelDefaults, SetEntAttrOnNewObject) {
    TJGdata m;
    TJwwEntAttr at{9, 9, 9, 9, 9, 9, 9};
    m.SetEntAttr(at);
    EXPECT_EQ(at.IPNo, 0);
    EXPECT_EQ(at.LGrp, 0);
    EXPECT_EQ(at.Lay, 0);
    EXPECT_EQ(at.Col, 1);
    EXPECT_EQ(at.Ltp, 1);
    EXPECT_EQ(at.Wid, 0);
    EXPECT_EQ(at.Attr, 0);
}

TEST(ModelDefaults, CopyEntAttrCopiesAllSevenFields) {
    TJwwEntAttr a1;
    const TJwwEntAttr a2{1, 2, 3, 4, 5, 6, 7};
    TJGdata::CopyEntAttr(a1, a2);
    EXPECT_EQ(a1.IPNo, 1);
    EXPECT_EQ(a1.LGrp, 2);
    EXPECT_EQ(a1.Lay, 3);
    EXPECT_EQ(a1.Col, 4);
    EXPECT_EQ(a1.Ltp, 5);
    EXPECT_EQ(a1.Wid, 6);
    EXPECT_EQ(a1.Attr, 7);
}

TEST(ModelGrowth, ArraysGrowInStepsOfAThousandAndKeepTheirElements) {
    TJGdata m;
    for (int i = 0; i < 1000; ++i) m.SetEntNo(kEntLine, i);
    EXPECT_EQ(m.EntN, 1000);
    EXPECT_EQ(m.EntNo.size(), 1000u);
    m.SetEntNo(kEntCirc, 0);
    EXPECT_EQ(m.EntN, 1001);
    EXPECT_EQ(m.EntNo.size(), 2000u);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(m.EntNo[i].yn, kEntLine);
        ASSERT_EQ(m.EntNo[i].no, i);
    }
    EXPECT_EQ(m.EntNo[1000].yn, kEntCirc);
    // Elements beyond the count are zero.
    EXPECT_EQ(m.EntNo[1001].yn, 0);
    EXPECT_EQ(m.EntNo[1999].no, 0);
}

TEST(ModelGrowth, StopJwwGaibuDropsTheQueue) {
    TJGdata m;
    m.StopJwwGaibu();
    EXPECT_EQ(m.t_MemN, 0);
    for (int i = 0; i < 3; ++i) m.SendMem(u"lc1");
    ASSERT_EQ(m.t_MemN, 3);
    m.StopJwwGaibu();
    EXPECT_EQ(m.t_MemN, 0);
    EXPECT_TRUE(m.t_Mem.empty());
}

TEST(ModelGrowth, DataInitResetsAFilledModelButKeepsRgb) {
    ModelProbe m;
    m.RGB[5] = 77;
    m.ZumenXsize = 5;
    m.LayName[3] = std::u16string(u"x");
    m.SetEntNo(kEntLine, 0);
    GrowByStep(m.EntLine, m.EntLineN).x1 = 4;
    m.w_Col = 9;
    m.w_FlgCol = false;
    m.DataInit();
    EXPECT_EQ(m.RGB[5], 77);
    EXPECT_EQ(m.ZumenXsize, 1189.0);
    EXPECT_TRUE(m.LayName[3].empty());
    EXPECT_EQ(m.EntN, 0);
    EXPECT_EQ(m.EntLineN, 0);
    EXPECT_TRUE(m.EntLine.empty());
    EXPECT_EQ(m.w_Col, 1);
    EXPECT_TRUE(m.w_FlgCol);
}

}  // namespace
