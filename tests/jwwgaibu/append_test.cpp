// The append interface: attributes in force, the entity records it creates,
// the degenerate elements it refuses, and the forms with a given attribute set.
#include <gtest/gtest.h>

#include "myfunc/MyFunc.h"
#include "support/u8.h"
#include "writer_support.h"

namespace {

// What the A_ attribute routines are given, normalised, is what the entities
// appended after them take.
TEST(AppendAttributes, Normalisation) {
    TestWriter jg;
    jg.A_Col(12, 1);
    EXPECT_EQ(jg.aCol, 65280);
    jg.A_Line(0, 0, 1, 0);
    EXPECT_EQ(jg.EntLine[0].att.Col, 103);
    jg.A_SCol(99);
    jg.A_SCol(-5);
    EXPECT_EQ(jg.aSCol, 0);
    jg.A_Solid2(0, 0, 1, 1);
    EXPECT_EQ(jg.EntSld2[0].Color, 0);
    jg.A_SColRGB(255, 128, 0);
    EXPECT_EQ(jg.aSCol, 33023);
    jg.A_Solid2(0, 0, 1, 1);
    EXPECT_EQ(jg.EntSld2[1].Color, 33023);
    jg.A_Attr(24);
    jg.A_Line(0, 0, 1, 1);
    EXPECT_EQ(jg.EntLine[1].att.Attr, 16);
    jg.A_Attr(15);
    jg.A_Line(0, 0, 1, 2);
    jg.A_Line(0, 0, 1, 3);  // the bits hold for every entity until the next A_Attr
    EXPECT_EQ(jg.EntLine[2].att.Attr, 15);
    EXPECT_EQ(jg.EntLine[3].att.Attr, 15);
    TJwwEntAttr at{9, 9, 9, 9, 9, 9, 9};
    jg.SetEntAttr(at);
    EXPECT_EQ(at.Col, 103);
    EXPECT_EQ(at.Attr, 15);
    EXPECT_EQ(at.IPNo, 0);
}

// S_Init puts the append interface's attributes back at their defaults, but
// not the attribute bits of A_Attr.
TEST(AppendAttributes, SInitResetsAllButTheAttributeBits) {
    TestWriter jg;
    jg.A_LGrp(4);
    jg.A_Col(5, 0);
    jg.A_Attr(4);
    jg.S_Init();
    jg.A_Ten(0, 0);
    jg.A_Line(0, 0, 1, 0);
    EXPECT_EQ(jg.EntPnt[0].att.LGrp, 0);
    EXPECT_EQ(jg.EntLine[0].att.Col, 1);
    EXPECT_EQ(jg.EntLine[0].att.Attr, 4);
}

// The attributes of the append interface, those of a read and those last sent
// to the host are three states: none of them moves another.
TEST(AppendAttributes, ApartFromTheReaderAndTheWriter) {
    TestWriter jg;
    // A layer group or layer outside the tables, set for appending, is no
    // concern of a read: its tables are indexed by what the file says.
    jg.A_LGrp(99);
    jg.A_Lay(-1);
    jg.ReadTempBytes("ly1 5\nlgn a\nlyn b\n");
    EXPECT_EQ(jg.LayStat[1], 5);
    EXPECT_EQ(jg.LGrpName[0], u" a");
    EXPECT_EQ(jg.LayName[1], u" b");
    jg.S_Init();

    jg.ReadTempBytes("lg3\nlc6\nz3\nhhp7\n");
    jg.A_Line(0, 0, 1, 0);
    EXPECT_EQ(jg.EntLine[0].att.LGrp, 0);
    EXPECT_EQ(jg.EntLine[0].att.Col, 1);
    EXPECT_EQ(jg.EntLine[0].att.Attr, 0);
    EXPECT_EQ(jg.EntLine[0].att.IPNo, 0);

    jg.S_Col(5, 0);
    jg.A_Line(0, 0, 1, 1);
    EXPECT_EQ(jg.EntLine[1].att.Col, 1);
    jg.A_Col(7, 0);
    jg.S_Col(7, 0);  // the host was told 5, whatever the append interface holds
    EXPECT_EQ(jg.Take(), (Lines{u"lc5", u"lc7"}));
}

TEST(GetColorDisp, Table) {
    EXPECT_EQ(TJGdata::GetColorDisp(1), MakeRGB(0, 192, 192));
    EXPECT_EQ(TJGdata::GetColorDisp(103), 65280);
    EXPECT_EQ(TJGdata::GetColorDisp(116), MakeRGB(128, 128, 128));
    for (int col : {0, -1, 10, 100, 117}) EXPECT_EQ(TJGdata::GetColorDisp(col), 0) << col;
}

TEST(AppendEntities, DegenerateOnesAddNothing) {
    TestWriter jg;
    jg.A_Circle(0, 0, 0);
    jg.A_Line(1, 1, 1, 1);
    jg.A_Text(0, 0, 0, 1, 0, u"  \u3000");
    jg.A_Text(0, 0, 0, 0, 0, u"x");
    jg.A_Solid4(0, 0, 1, 0, 0, 0, 0, 1);
    jg.A_SolidO(0, 0, 2, 1, 0, 0, 90, 2);
    EXPECT_EQ(jg.EntN, 0);
    TJwwEntAttr at{};
    jg.A_Line(at, 1, 1, 1, 1);
    EXPECT_EQ(jg.EntN, 0);
    EXPECT_EQ(jg.EntLineN, 0);
}

TEST(AppendEntities, RecordsAndOrder) {
    TestWriter jg;
    jg.A_Arc(0, 0, 1, 0, 90, 0, 0);
    EXPECT_EQ(jg.EntArc[0].he, 1.0);  // a zero flattening is stored as 1
    jg.A_Text(12, 0, 0, 1, 0, u" 12 ");
    EXPECT_EQ(jg.EntText[0].no, 0);
    EXPECT_EQ(jg.EntText[0].st, u" 12 ");
    jg.A_Ten(1, 2);
    EXPECT_EQ(jg.EntPnt[0].att.Col, 1);
    ASSERT_EQ(jg.EntN, 3);
    EXPECT_EQ(jg.EntNo[2].yn, 5);
    EXPECT_EQ(jg.EntNo[2].no, 0);
    jg.A_Mark(0, 0, 0, 30, 20);
    EXPECT_EQ(jg.EntMark[0].bai, 1.0);
    EXPECT_EQ(jg.EntMark[0].cod, -3);
}

TEST(AppendEntities, TextSizesFromTheKindInForce) {
    TestWriter jg;
    jg.Mojisyu[3] = TJwwMojisyu{4.5, 5.5, 0.5, 7};
    jg.A_Mjs(3, 0, 0, 0, 0, 0);
    jg.A_Text(0, 0, 0, 1, 0, u"a");
    const TJwwEntText& t = jg.EntText[0];
    EXPECT_EQ(t.cn, 3);
    EXPECT_EQ(t.mw, 4.5);
    EXPECT_EQ(t.mh, 5.5);
    EXPECT_EQ(t.md, 0.5);
    EXPECT_EQ(t.att.Col, 7);
    jg.A_Mjs(0, 1.5, 2.5, 0.25, 4, 0);
    jg.A_Text(0, 0, 0, 1, 0, u"b");
    EXPECT_EQ(jg.EntText[1].mw, 1.5);
    EXPECT_EQ(jg.EntText[1].att.Col, 4);
}

TEST(AppendEntities, DimensionWithAnEmptyFigure) {
    TestWriter jg;
    jg.A_Dim(0, 0, 3, 4, 1, 1, 1, 0, u"");
    ASSERT_EQ(jg.EntDimN, 1);
    EXPECT_EQ(jg.EntDim[0].txt.st, u"5");
    EXPECT_EQ(jg.EntDim[0].txt.no, 2);
    EXPECT_EQ(jg.EntDim[0].lin.CrvNo, 0);
}

// What A_Dim adds is what S_Dim writes: a dimension of a line with no length
// is added, and goes back as its figure's text; one S_Dim writes nothing for
// is not added at all.
TEST(AppendEntities, DimensionAsTheWriterWritesIt) {
    const struct {
        double l[4];
        double t[4];
        const char16_t* m;
    } cases[] = {
        {{5, 5, 5, 5}, {1, 1, 1, 0}, u"1820"},  // no length: the figure as a text
        {{5, 5, 5, 5}, {1, 1, 1, 0}, u" "},     // no length and nothing to show
        {{0, 0, 3, 4}, {1, 1, 1, 0}, u""},      // the figure takes the length
        {{0, 0, 3, 4}, {1, 1, 0, 0}, u"x"},     // the figure has no direction
        {{0, 0, 0, 0}, {1, 1, 0, 0}, u"x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.m));
        TestWriter direct;
        direct.S_Dim(c.l[0], c.l[1], c.l[2], c.l[3], c.t[0], c.t[1], c.t[2], c.t[3], c.m);
        const auto written = direct.Take();

        TestWriter appended;
        appended.A_Dim(c.l[0], c.l[1], c.l[2], c.l[3], c.t[0], c.t[1], c.t[2], c.t[3], c.m);
        EXPECT_EQ(appended.EntDimN, written.empty() ? 0 : 1);
        EXPECT_EQ(appended.EntN, appended.EntDimN);
        appended.S_Init();
        appended.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
        const auto lines = appended.Take();
        // The attribute lines before the entity's own.
        ASSERT_GE(lines.size(), written.size());
        EXPECT_EQ(std::vector<std::u16string>(lines.end() - static_cast<long>(written.size()),
                                              lines.end()),
                  written);
        if (written.empty()) {
            EXPECT_EQ(lines, (std::vector<std::u16string>{u"lg0", u"ly0"}));
        }
    }
}

TEST(AppendEntities, GivenAttributesReplaceThoseInForce) {
    TestWriter jg;
    TJwwEntAttr at{};
    at.LGrp = 5, at.Lay = 6, at.Col = 9, at.Attr = 4;
    jg.A_Ten(at, 1, 1);
    EXPECT_EQ(jg.EntPnt[0].att.Col, 9);
    EXPECT_EQ(jg.EntPnt[0].att.LGrp, 5);
    jg.A_Dim(at, 0, 0, 1, 0, 0, 0, 1, 0, u"x");
    EXPECT_EQ(jg.EntDim[0].lin.att.Lay, 6);
    EXPECT_EQ(jg.EntDim[0].txt.att.Col, jg.Mojisyu[1].mc);  // the figure keeps its kind's colour
    // A four-point solid that loses a corner becomes a three-point solid; it
    // takes the given attributes too.
    jg.A_Solid4(at, 0, 0, 0, 0, 1, 1, 0, 1);
    EXPECT_EQ(jg.EntSld4N, 0);
    ASSERT_EQ(jg.EntSld3N, 1);
    EXPECT_EQ(jg.EntSld3[0].att.LGrp, 5);
}

}  // namespace
