// The defaults of the model, of a read and of the writer, their life cycle
// operations and the growth rule of the model's arrays.
#include <gtest/gtest.h>

#include "jwwgaibu/JwwGaibu.h"
#include "reader.h"
#include "support/u8.h"
#include "writer_support.h"

namespace {

TEST(ModelDefaults, NewObjectHoldsTheDocumentedDefaults) {
    TJGdata m;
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
                          m.EntSldCN, m.EntSldEN, m.EntSldON, m.EntSldGN, m.t_MemN(), m.t_PLineN};
    for (int n : counts) EXPECT_EQ(n, 0);
    EXPECT_TRUE(m.EntNo.empty());
    EXPECT_TRUE(m.t_Mem.empty());
}

// A read starts from the attributes of a new drawing, with no first value
// taken yet and no dimension line.
TEST(ModelDefaults, AReadStartsFromTheDefaults) {
    TJGdata m;
    const TJwwReader reader(m);
    const TJwwReadState& s = reader.State();
    EXPECT_EQ(s.w_Font, u"<ＭＳ ゴシック>") << U8(s.w_Font);
    EXPECT_TRUE(s.w_LGrpUnseen && s.w_LayUnseen && s.w_ColUnseen && s.w_LtpUnseen &&
                s.w_WidUnseen && s.w_MjsUnseen);
    EXPECT_EQ(s.w_PtCol, 1);
    EXPECT_EQ(s.w_SlCol, 0);
    EXPECT_EQ(s.w_Mjs, 1);
    EXPECT_EQ(s.w_Attr, 0);
    EXPECT_EQ(s.w_IPNo, 0);
    EXPECT_FALSE(s.w_CrvFl || s.dim.IsOpen() || s.dim.LineWaits());
    // No dimension line yet: a figure after a bare "msg" has none to take.
    EXPECT_FALSE(s.dim.LastLine().has_value());
}

// A new writer has told the host nothing: each attribute goes out the first
// time, even at the value the host starts with.
TEST(ModelDefaults, NewWriterSendsEveryAttributeOnce) {
    TestWriter jg;
    jg.WidF = true;
    for (int pass = 0; pass < 2; ++pass) {
        jg.S_SColRGB(0, 0, 0), jg.S_LGrp(0), jg.S_Lay(0), jg.S_Col(1, 0), jg.S_Ltp(1, 0);
        jg.S_Wid(0), jg.S_Mjs(1, 2, 2, 0, 1, 0), jg.S_Mbs(0), jg.S_Font(u""), jg.S_PCol(1, 0);
    }
    EXPECT_EQ(jg.Take(), (Lines{u"lc10 0", u"lg0", u"ly0", u"lc1", u"lt1", u"lw0", u"cn1", u"cc0",
                                u"cn\"$<ＭＳ ゴシック>", u"pn1"}));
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
    EXPECT_EQ(m.t_MemN(), 0);
    for (int i = 0; i < 3; ++i) m.SendMem(u"lc1");
    ASSERT_EQ(m.t_MemN(), 3);
    m.StopJwwGaibu();
    EXPECT_EQ(m.t_MemN(), 0);
    EXPECT_TRUE(m.t_Mem.empty());
}

TEST(ModelGrowth, DataInitResetsAFilledModelButKeepsRgb) {
    TestWriter m;
    m.RGB[5] = 77;
    m.ZumenXsize = 5;
    m.LayName[3] = std::u16string(u"x");
    m.SetEntNo(kEntLine, 0);
    GrowByStep(m.EntLine, m.EntLineN).x1 = 4;
    m.S_Col(9, 0);
    m.A_Col(9, 0);
    m.A_Attr(4);
    m.DataInit();
    EXPECT_EQ(m.RGB[5], 77);
    EXPECT_EQ(m.ZumenXsize, 1189.0);
    EXPECT_TRUE(m.LayName[3].empty());
    EXPECT_EQ(m.EntN, 0);
    EXPECT_EQ(m.EntLineN, 0);
    EXPECT_TRUE(m.EntLine.empty());
    EXPECT_EQ(m.t_MemN(), 0);
    // The writer is as new: colour 9 must be sent again, and an appended
    // entity takes the default attributes.
    m.S_Col(9, 0);
    EXPECT_EQ(m.Queue(), Lines{u"lc9"});
    m.A_Line(0, 0, 1, 0);
    EXPECT_EQ(m.EntLine[0].att.Col, 1);
    EXPECT_EQ(m.EntLine[0].att.Attr, 0);
}

}  // namespace
