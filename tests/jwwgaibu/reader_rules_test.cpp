// The selection reader's rules, line by line: header and table lines, attributes,
// one-shot attributes, polylines, dimensions and every entity kind.
#include <gtest/gtest.h>

#include "reader_support.h"
#include "support/u8.h"

namespace {

TEST(ReaderHeader, HeaderLinesAndTheirFieldCounts) {
    auto m = ReadSelection(
        u"hk 12.5\n"
        u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n"
        u"hzs 420 297\n"
        u"hcw 1 2 3 4 5 6 7 8 9 10\n"
        u"hch 11 12 13 14 15 16 17 18 19 20\n"
        u"hcd 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1\n"
        u"hcc 1 2 3 4 5 6 7 8 9 $A\n"
        u"hn -1 -2 841 594.5\n"
        u"bz\n");
    EXPECT_EQ(m->Jikukaku, 12.5);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(m->LGrpScale[k], k + 1);
    EXPECT_EQ(m->ZumenXsize, 420);
    EXPECT_EQ(m->ZumenYsize, 297);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(m->Mojisyu[k].mw, k);
        EXPECT_EQ(m->Mojisyu[k].mh, k + 10);
        EXPECT_DOUBLE_EQ(m->Mojisyu[k].md, k / 10.0);
        EXPECT_EQ(m->Mojisyu[k].mc, k);  // "$A" reads as hexadecimal 10
    }
    EXPECT_EQ(m->AreaX1, -1);
    EXPECT_EQ(m->AreaY1, -2);
    EXPECT_EQ(m->AreaX2, 841);
    EXPECT_EQ(m->AreaY2, 594.5);
    EXPECT_TRUE(m->Zusun);
    EXPECT_EQ(m->EntN, 0);
}

TEST(ReaderHeader, TooFewValuesFallThrough) {
    // Too short for its rule: ignored, or a coordinate line when it has four
    // fields, the keyword reading as 0.
    auto m = ReadSelection(
        u"hk\n"
        u"hs 2 2 2\n"
        u"hzs 5\n"
        u"hcw 9 9 9 9 9 9 9 9 9\n"
        u"hn 1 2 3\n"
        u"hrgb 1 2 3 4 5 6 7\n");
    EXPECT_EQ(m->Jikukaku, 0);
    EXPECT_EQ(m->LGrpScale[0], 1.0);
    EXPECT_EQ(m->ZumenXsize, 1189.0);
    EXPECT_EQ(m->Mojisyu[1].mw, 3.0);
    EXPECT_EQ(m->RGB[0], 0);
    ASSERT_EQ(m->EntN, 2);
    ASSERT_EQ(m->EntLineN, 2);
    EXPECT_EQ(m->EntLine[0].x1, 0);  // "hs 2 2 2"
    EXPECT_EQ(m->EntLine[0].y1, 2);
    EXPECT_EQ(m->EntLine[1].x1, 0);  // "hn 1 2 3"
    EXPECT_EQ(m->EntLine[1].y2, 3);
}

TEST(ReaderHeader, RgbKeepsAtMost356Values) {
    std::u16string line = u"hrgb";
    for (int k = 1; k <= 500; ++k) {
        line += u' ';
        line += platform::FromUtf8(std::to_string(k));
    }
    auto m = ReadSelection(line);
    for (int k = 0; k < 356; ++k) ASSERT_EQ(m->RGB[k], k + 1);

    auto shorter = ReadSelection(u"hrgb 5 6 7 8 9 10 11 12\n");
    EXPECT_EQ(shorter->RGB[7], 12);
    EXPECT_EQ(shorter->RGB[8], 0);
}

TEST(ReaderHeader, FileNameAndNames) {
    auto m = ReadSelection(
        u"file=D:\\図面 フォルダ\\a  b.jww\n"
        u"lgn 全体\n"
        u"lg3\n"
        u"lgn  一般   図\n"
        u"lyc\n"
        u"lyn\t寸法 線 \n");
    EXPECT_EQ(m->ZumenFile, u"D:\\図面 フォルダ\\a  b.jww") << U8(m->ZumenFile);
    EXPECT_EQ(m->LGrpName[0], u" 全体");
    // Runs of separators inside a name shrink to one blank; a trailing one
    // leaves an empty last field, and so a trailing blank.
    EXPECT_EQ(m->LGrpName[3], u" 一般 図") << U8(m->LGrpName[3]);
    EXPECT_EQ(m->LayName[3 * 16 + 12], u" 寸法 線 ") << U8(m->LayName[3 * 16 + 12]);

    // "file=" anywhere in field 0, and the name from its sixth character on.
    auto odd = ReadSelection(u"xfile=abc\n");
    EXPECT_EQ(odd->ZumenFile, u"=abc");
}

TEST(ReaderAttributes, LayerGroupsAndLayers) {
    auto m = ReadSelection(
        u"lg2 7\n"
        u"lya 1\n"
        u"lgA\n"
        u"lyF 3\n"
        u"lgz\n"
        u"ly\n");
    EXPECT_EQ(m->CurLGrp, 2);  // the first one only
    EXPECT_EQ(m->CurLay, 10);
    EXPECT_EQ(m->LGrpStat[2], 7);
    EXPECT_EQ(m->LayStat[2 * 16 + 10], 1);
    EXPECT_EQ(m->LayStat[10 * 16 + 15], 3);
    // A character that is not a hexadecimal digit, or none, gives 0.
    EXPECT_EQ(m->State().w_LGrp, 0);
    EXPECT_EQ(m->State().w_Lay, 0);
    EXPECT_FALSE(m->State().w_LGrpUnseen);
    EXPECT_FALSE(m->State().w_LayUnseen);
}

TEST(ReaderAttributes, ColourTypeWidthAndTheirFirstValues) {
    auto m = ReadSelection(u"lc3\nlt2\nlw4\nlc10 255\nlt9\nlw0\n");
    EXPECT_EQ(m->CurCol, 3);
    EXPECT_EQ(m->CurLtp, 2);
    EXPECT_EQ(m->CurWid, 4);
    EXPECT_TRUE(m->WidF);
    EXPECT_EQ(m->State().w_Col, 10);
    EXPECT_EQ(m->State().w_SlCol, 255);
    EXPECT_EQ(m->State().w_Ltp, 9);
    EXPECT_EQ(m->State().w_Wid, 0);

    auto noWidth = ReadSelection(u"lc3\n");
    EXPECT_FALSE(noWidth->WidF);
    // Only colour 10 carries a solid colour.
    auto other = ReadSelection(u"lc9 255\n");
    EXPECT_EQ(other->State().w_SlCol, 0);
}

TEST(ReaderAttributes, TextKindsFontAndCc) {
    auto m = ReadSelection(
        u"cn0 2.5 3 0.5 4\n"
        u"cn0 9 9 9 9\n"
        u"cn5\n"
        u"cn$\n"
        u"cn$ＭＳ 明朝\n"
        u"cn\"$ＭＳ ゴシック\n"
        u"cc7\n");
    EXPECT_EQ(m->CurMjs, 0);
    EXPECT_EQ(m->CurMjsW, 2.5);  // from the first text kind line only
    EXPECT_EQ(m->CurMjsH, 3);
    EXPECT_EQ(m->CurMjsD, 0.5);
    EXPECT_EQ(m->CurMjsC, 4);
    EXPECT_EQ(m->State().w_Mjs, 5);
    EXPECT_EQ(m->State().w_MjsW, 9);  // the free size in force stays until the next "cn0"
    // Without a quote the name ends at the first blank; the first non-empty
    // name is the file's font.
    EXPECT_EQ(m->CurFont, u"ＭＳ") << U8(m->CurFont);
    EXPECT_EQ(m->State().w_Font, u"ＭＳ ゴシック") << U8(m->State().w_Font);
    EXPECT_EQ(m->State().w_Mbs, 7);

    for (const char16_t* cc : {u"cc9", u"cc-1", u"cc", u"ccx"}) {
        auto bad = ReadSelection(std::u16string(u"cc3\n") + cc);
        EXPECT_EQ(bad->State().w_Mbs, 0) << U8(cc);
    }
    EXPECT_EQ(ReadSelection(u"cc12")->State().w_Mbs, 1);  // one character only
}

TEST(ReaderAttributes, OneShotAttributesApplyToTheNextEntityOnly) {
    auto m = ReadSelection(
        u"z3\n"
        u"ch 0 0 1 0 \"12\n"
        u"ci 0 0 1\n"
        u"z1\nz1\n"
        u"lc4\n"
        u"hhp7\n"
        u" 0 0 1 1\n"
        u" 0 0 2 2\n"
        u"z5\nz2\nz4\n"
        u"pt 1 1\n");
    ASSERT_EQ(m->EntN, 5);
    EXPECT_EQ(m->EntText[0].att.Attr, 4);
    EXPECT_EQ(m->EntCirc[0].att.Attr, 0);
    // "z1" twice still gives 1; attribute lines between do not clear it.
    EXPECT_EQ(m->EntLine[0].att.Attr, 1);
    EXPECT_EQ(m->EntLine[0].att.IPNo, 7);
    EXPECT_EQ(m->EntLine[1].att.Attr, 0);
    EXPECT_EQ(m->EntLine[1].att.IPNo, 0);
    EXPECT_EQ(m->EntPnt[0].att.Attr, 26);
}

TEST(ReaderAttributes, IndicatedPoints) {
    const struct {
        const char16_t* line;
        int index;  // 0: nothing stored
        int sta;
    } cases[] = {
        {u"hp1 10 20", 1, 0},
        {u"hp2- 1 2", 2, 1},
        {u"hp3ln 1 2", 3, 2},
        {u"hp4ci 1 2", 4, 3},
        {u"hp5ch 1 2", 5, 4},
        {u"hp99 1 2", 99, 0},
        // The last marker in the list order wins, even when it leaves an
        // earlier marker inside the number.
        {u"hp6-ch 1 2", 0, 0},
        {u"hp7ln- 1 2", 7, 2},
        {u"hp0 1 2", 0, 0},
        {u"hp100 1 2", 0, 0},
        {u"hpx 1 2", 0, 0},
        {u"hp8 1", 0, 0},  // too few fields
    };
    for (const auto& c : cases) {
        auto m = ReadSelection(c.line);
        SCOPED_TRACE(U8(c.line));
        if (c.index == 0) {
            EXPECT_EQ(m->IPointN, 0);
            for (const auto& p : m->IPoints) EXPECT_FALSE(p.flg);
            continue;
        }
        EXPECT_EQ(m->IPointN, 1);
        const auto& p = m->IPoints[c.index];
        EXPECT_TRUE(p.flg);
        EXPECT_EQ(p.x, c.index == 1 ? 10 : 1);
        EXPECT_EQ(p.y, c.index == 1 ? 20 : 2);
        EXPECT_EQ(p.sta, c.sta);
    }
    auto twice = ReadSelection(u"hp3 1 1\nhp3 5 6\n");
    EXPECT_EQ(twice->IPointN, 2);  // a repeated number overwrites and counts again
    EXPECT_EQ(twice->IPoints[3].x, 5);
}

TEST(ReaderAttributes, IndicatedPointOfTheNextEntity) {
    const struct {
        const char16_t* line;
        int ipno;
    } cases[] = {
        {u"hhp12", 12}, {u"hhp12ci", 12}, {u"hhp12ln", 12}, {u"hhp3ch", 3},
        {u"hhp", 0},    {u"hhpx", 0},     {u"hhp4 5", 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadSelection(c.line)->State().w_IPNo, c.ipno) << U8(c.line);
    }
}

TEST(ReaderEntities, CirclesArcsPointsMarksBlocks) {
    auto m = ReadSelection(
        u"lc3\n"
        u"pn6\n"
        u"ci 1 2 3\n"
        u"ci 1 2 3 \n"
        u"ci 1 2 3 4 5 6 7\n"
        u"ci 1 2 3 4 5 6\n"
        u"pt 5 6\n"
        u"pt 5 6 2 45 -3 extra\n"
        u"pt 5 6 2 45\n"
        u"BL 7 8 部品 A\n");
    // The circle with a trailing blank has five fields and is ignored; so is
    // "ci" with six numbers and "pt" with four values.
    ASSERT_EQ(m->EntN, 5);
    EXPECT_EQ(m->EntCircN, 1);
    EXPECT_EQ(m->EntCirc[0].cr, 3);
    EXPECT_EQ(m->EntCirc[0].att.Col, 3);
    ASSERT_EQ(m->EntArcN, 1);
    EXPECT_EQ(m->EntArc[0].ka, 7);
    EXPECT_EQ(m->EntArc[0].sa, 4);
    ASSERT_EQ(m->EntPntN, 1);
    EXPECT_EQ(m->EntPnt[0].att.Col, 6);  // the point colour, not the line colour
    ASSERT_EQ(m->EntMarkN, 1);
    EXPECT_EQ(m->EntMark[0].cod, -3);
    EXPECT_EQ(m->EntMark[0].ang, 45);
    EXPECT_EQ(m->EntMark[0].att.Col, 6);
    ASSERT_EQ(m->EntBlkN, 1);
    EXPECT_EQ(m->EntBlk[0].nam, u"部品");
    EXPECT_EQ(m->EntBlk[0].py, 8);
    const int kinds[] = {kEntCirc, kEntArc, kEntPnt, kEntMark, kEntBlk};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m->EntNo[i].yn, kinds[i]);
}

TEST(ReaderEntities, EntNoRecordsKindAndIndexInFileOrder) {
    auto m = ReadSelection(u"0 0 1 0\n0 0 2 0\n0 0 3 0\nci 0 0 1\n0 0 4 0\n");
    ASSERT_EQ(m->EntN, 5);
    EXPECT_EQ(m->EntNo[3].yn, kEntCirc);
    EXPECT_EQ(m->EntNo[3].no, 0);
    EXPECT_EQ(m->EntNo[4].yn, kEntLine);
    EXPECT_EQ(m->EntNo[4].no, 3);
}

TEST(ReaderEntities, KindArraysGrowInStepsOfAThousand) {
    std::u16string text;
    for (int i = 0; i < 1001; ++i) {
        text += u"ci 0 ";
        text += platform::FromUtf8(std::to_string(i));
        text += u" 1\n";
    }
    auto m = ReadSelection(text);
    ASSERT_EQ(m->EntCircN, 1001);
    EXPECT_EQ(m->EntCirc.size(), 2000u);
    for (int i = 0; i < 1001; ++i) ASSERT_EQ(m->EntCirc[i].cy, i);
    EXPECT_EQ(m->EntNo[1000].no, 1000);
}

TEST(ReaderEntities, Texts) {
    auto m = ReadSelection(
        u"lc7\n"
        u"cn4\n"
        u"cc2\n"
        u"cn\"$Font A\n"
        u"ch 1 2 3 4 \"a  b \"c\"\n"
        u"cv 1 2 3 4 one two\n"
        u"cn11\n"
        u"c2 1 2 3 4 \"x\n"
        u"ck 1 2 3 4\n"
        u"cs 1 2 3 4 \"fig\n");
    ASSERT_EQ(m->EntTextN, 4);
    const auto& t = m->EntText[0];
    EXPECT_EQ(t.no, 0);
    EXPECT_EQ(t.st, u"a  b \"c\"");  // blanks and later quotes kept
    EXPECT_EQ(t.cn, 4);
    EXPECT_EQ(t.cc, 2);
    EXPECT_EQ(t.mw, 3);       // Mojisyu[4] at its default
    EXPECT_EQ(t.att.Col, 2);  // the text kind's colour, not "lc7"
    EXPECT_EQ(t.fo, u"Font A");
    EXPECT_EQ(t.x1, 1);
    EXPECT_EQ(t.y2, 4);
    EXPECT_EQ(m->EntText[1].st, u"one");  // no quote: the first word only
    EXPECT_EQ(m->EntText[1].no, 1);
    // A kind outside 1-10 takes the free size in force.
    EXPECT_EQ(m->EntText[2].no, 9);
    EXPECT_EQ(m->EntText[2].cn, 11);
    EXPECT_EQ(m->EntText[2].mw, 2);
    EXPECT_EQ(m->EntText[2].att.Col, 1);
    // "ck" with four numbers and no text has five fields: ignored. A "cs" line
    // outside a dimension is an ordinary text with code 2.
    EXPECT_EQ(m->EntText[3].no, 2);
    EXPECT_EQ(m->EntText[3].st, u"fig");
    EXPECT_EQ(m->EntDimN, 0);
}

TEST(ReaderEntities, Polylines) {
    auto m = ReadSelection(
        u"pl\n 0 0 1 0\n 1 0 1 1\n 1 1 0 1\n#\n"
        u"pl\n 5 5 6 6\n"
        u"pl\n 7 7 8 8\n#\n"
        u" 9 9 10 10\n"
        u"pl\n 0 0 1 1\n lc5\n 1 1 2 2\n");
    ASSERT_EQ(m->EntLineN, 8);
    // A further "pl" opens the next number at once; a colour line (here after
    // a blank) inside a polyline ends it.
    const int crv[] = {1, 1, 1, 2, 3, 0, 4, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(m->EntLine[i].CrvNo, crv[i]) << "line " << i;
    EXPECT_EQ(m->EntLine[7].att.Col, 5);

    // "msg" ends the polyline: the line after its waiting line is a line of
    // its own.
    auto dim = ReadSelection(u"pl\n 0 0 1 1\nmsg\n 0 0 3 4\n 5 5 6 6\n");
    ASSERT_EQ(dim->EntLineN, 3);
    const int dimCrv[] = {1, 0, 0};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dim->EntLine[i].CrvNo, dimCrv[i]) << "line " << i;
}

TEST(ReaderEntities, Dimensions) {
    auto m = ReadSelection(
        u"msg\n"
        u" 0 0 3 4\n"
        u"lc6\n"
        u"z3\n"
        u"cs 1 1 1 0 \"5\n");
    ASSERT_EQ(m->EntN, 1);
    EXPECT_EQ(m->EntLineN, 0);
    ASSERT_EQ(m->EntDimN, 1);
    const auto& d = m->EntDim[0];
    EXPECT_EQ(d.att.Col, 6);  // the attributes in force at the "cs" line
    EXPECT_EQ(d.att.Attr, 4);
    EXPECT_EQ(d.lin.att.Col, 1);  // those in force at the dimension line
    EXPECT_EQ(d.lin.CrvNo, 0);
    EXPECT_EQ(d.lin.x2, 3);
    EXPECT_EQ(d.lin.y2, 4);
    EXPECT_EQ(d.txt.no, 2);
    EXPECT_EQ(d.txt.st, u"5");
    EXPECT_EQ(d.txt.att.Attr, 4);
    EXPECT_EQ(d.txt.att.Col, 2);  // the colour of text kind 1
    EXPECT_FALSE(m->State().dim.IsOpen());
    EXPECT_EQ(m->State().w_Attr, 0);
}

// After "msg" and its line, a text of any kind is the figure and keeps its
// kind: a radius dimension's "cr", an angle dimension's "cp".
TEST(ReaderEntities, DimensionFigureOfAnyKind) {
    for (const char16_t* keyword : {u"cr", u"cp", u"ch"}) {
        SCOPED_TRACE(U8(keyword));
        auto m = ReadSelection(u"lc3\nmsg\n 0 0 1000 0\nlc6\nz3\n" + std::u16string(keyword) +
                               u" 0 0 1 0 \"R500\ncs 1 1 1 0 \"y\n");
        ASSERT_EQ(m->EntDimN, 1);
        const auto& d = m->EntDim[0];
        EXPECT_EQ(kTextKinds[static_cast<size_t>(d.txt.no)].keyword, keyword);
        EXPECT_EQ(d.txt.st, u"R500");
        EXPECT_EQ(d.txt.att.Attr, 4);
        EXPECT_EQ(d.lin.x2, 1000);
        EXPECT_EQ(d.lin.att.Col, 3);
        EXPECT_EQ(m->EntLineN, 0);
        // The dimension is over: a "cs" after it is a text.
        ASSERT_EQ(m->EntTextN, 1);
        EXPECT_EQ(m->EntText[0].no, kDimTextNo);
    }
}

// A dimension line that no text claims stays a line, with the attributes it
// was read with, where its group ended: before the element that ended it.
TEST(ReaderEntities, DimensionLineWithoutItsFigureIsKept) {
    const struct {
        const char16_t* stop;  // the line that ends the group ("" the end of the file)
        int entities;          // entities in the model, the kept line first
    } cases[] = {
        {u"pl", 2},     {u"#", 2},      {u" 5 5 6 6", 3}, {u"ci 0 0 1", 3},
        {u"pt 1 1", 3}, {u"msg\n#", 2}, {u"", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.stop));
        const std::u16string tail = *c.stop ? std::u16string(c.stop) + u"\nch 1 1 1 0 \"x\n" : u"";
        auto m = ReadSelection(u"lc3\nz3\nmsg\n 0 0 3 4\nlc6\n" + tail);
        EXPECT_EQ(m->EntDimN, 0);
        ASSERT_EQ(m->EntN, c.entities);
        EXPECT_EQ(m->EntNo[0].yn, kEntLine);
        EXPECT_EQ(m->EntNo[0].no, 0);
        const auto& line = m->EntLine[0];
        EXPECT_EQ(line.x2, 3);
        EXPECT_EQ(line.y2, 4);
        EXPECT_EQ(line.att.Col, 3);
        EXPECT_EQ(line.att.Attr, 4);
        EXPECT_EQ(line.CrvNo, 0);
    }
    // A second line ends the group too: both are ordinary lines, the second
    // with the attributes in force.
    auto two = ReadSelection(u"lc3\nmsg\n 0 0 3 4\nlc6\n 5 5 6 6\ncs 1 1 1 0 \"5\n");
    ASSERT_EQ(two->EntLineN, 2);
    EXPECT_EQ(two->EntLine[1].att.Col, 6);
    EXPECT_EQ(two->EntDimN, 0);
    // "msg" ends an open polyline; the line after it waits for a figure.
    auto poly = ReadSelection(u"pl\nmsg\n 0 0 3 4\n#\n 0 0 1 1\n");
    ASSERT_EQ(poly->EntLineN, 2);
    EXPECT_EQ(poly->EntLine[0].CrvNo, 0);
    EXPECT_EQ(poly->EntLine[1].CrvNo, 0);
}

// A "msg" while a line waits leaves it waiting: the next text is its
// figure, and a further line begins a group of its own.
TEST(ReaderEntities, MsgWhileALineWaits) {
    const struct {
        const char16_t* selection;
        int lines;  // ordinary lines, the waiting one first
        int dims;   // dimensions, their line from (0, 0) to (dimX2, 0)
        double dimX2;
        int texts;
    } cases[] = {
        {u"msg\n 0 0 3000 0\nmsg\ncs 0 0 1 0 \"3000\n", 0, 1, 3000, 0},
        {u"msg\n 0 0 3000 0\nmsg\nlc5\nmsg\nch 0 0 1 0 \"x\n", 0, 1, 3000, 0},
        {u"msg\n 0 0 3000 0\nmsg\n 0 0 9 0\ncs 0 0 1 0 \"9\n", 1, 1, 9, 0},
        {u"msg\n 0 0 3000 0\nmsg\n 0 0 9 0\n 0 0 7 0\ncs 0 0 1 0 \"9\n", 3, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.selection));
        auto m = ReadSelection(c.selection);
        EXPECT_EQ(m->EntLineN, c.lines);
        ASSERT_EQ(m->EntDimN, c.dims);
        EXPECT_EQ(m->EntTextN, c.texts);
        EXPECT_EQ(m->EntN, c.lines + c.dims + c.texts);
        if (c.lines > 0) {
            EXPECT_EQ(m->EntLine[0].x2, 3000);
        }
        if (c.dims > 0) {
            EXPECT_EQ(m->EntDim[0].lin.x2, c.dimX2);
        }
    }
}

// "msg" without a line: only a "cs" text is a figure, and it takes the last
// dimension line read. With none before it in the file there is no line to
// take, and the "cs" is an ordinary text: no line at the origin is made up.
TEST(ReaderEntities, DimensionWithoutItsLine) {
    auto bare = ReadSelection(u"msg\ncs 1 1 1 0 \"7\n");
    EXPECT_EQ(bare->EntDimN, 0);
    EXPECT_EQ(bare->EntLineN, 0);
    ASSERT_EQ(bare->EntTextN, 1);
    EXPECT_EQ(bare->EntText[0].no, kDimTextNo);
    EXPECT_EQ(bare->EntText[0].st, u"7");

    // An ordinary line is no dimension line.
    auto plain = ReadSelection(u" 0 0 9 0\nmsg\ncs 1 1 1 0 \"7\n");
    EXPECT_EQ(plain->EntDimN, 0);
    EXPECT_EQ(plain->EntLineN, 1);

    auto again = ReadSelection(u"msg\n 0 0 9 0\ncs 1 1 1 0 \"9\nmsg\ncs 1 1 1 0 \"9\n");
    ASSERT_EQ(again->EntDimN, 2);
    EXPECT_EQ(again->EntDim[1].lin.x2, 9);

    auto other = ReadSelection(u"msg\ncr 1 1 1 0 \"R9\n");
    EXPECT_EQ(other->EntDimN, 0);
    EXPECT_EQ(other->EntTextN, 1);
}

// A dimension line whose group another line ended goes back as an ordinary
// line, until a figure after a later "msg" claims it: then it is that
// dimension's line and no ordinary line, and the entities after it close up.
TEST(ReaderEntities, ALineKeptAsALineIsTakenBackByItsFigure) {
    const struct {
        const char16_t* between;
        int entities;  // besides the dimension
    } cases[] = {{u"#\n", 0},
                 {u"pl\n", 0},
                 {u"ci 0 0 5\n", 1},
                 {u"#\n 1 1 2 2\n", 1},
                 {u"pl\n 1 1 2 2\n 2 2 3 3\n#\n", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.between));
        auto m = ReadSelection(std::u16string(u"msg\n 0 0 9 0\n") + c.between +
                               u"msg\ncs 1 1 1 0 \"9\n");
        ASSERT_EQ(m->EntDimN, 1);
        EXPECT_EQ(m->EntDim[0].lin.x2, 9);
        ASSERT_EQ(m->EntN, c.entities + 1);
        for (int i = 0; i < m->EntLineN; ++i) EXPECT_NE(m->EntLine[static_cast<size_t>(i)].x2, 9);
        // Every entity number names a record of its kind, the lines in order.
        int lines = 0;
        for (int i = 0; i < m->EntN; ++i) {
            const TJwwEntNo& e = m->EntNo[static_cast<size_t>(i)];
            if (e.yn == kEntLine) {
                EXPECT_EQ(e.no, lines++);
            }
        }
        EXPECT_EQ(lines, m->EntLineN);
        EXPECT_EQ(m->EntNo[static_cast<size_t>(m->EntN) - 1].yn, kEntDim);
    }
}

TEST(ReaderEntities, SolidsTakeTheSolidColourAndShrinkWhenCornersRepeat) {
    const struct {
        const char16_t* line;
        int kind;
        double coords[8];
    } cases[] = {
        {u"sl 1 2 3 4", kEntSld2, {1, 2, 3, 4}},
        {u"sl 0 0 0 0 5 5", kEntSld2, {0, 0, 5, 5}},
        {u"sl 0 0 5 5 5 5", kEntSld2, {0, 0, 5, 5}},
        {u"sl 0 0 5 0 5 5", kEntSld3, {0, 0, 5, 0, 5, 5}},
        // Equal within 1e-12.
        {u"sl 0 0 1e-13 0 5 5", kEntSld2, {0, 0, 5, 5}},
        {u"sl 0 0 1e-11 0 5 5", kEntSld3, {0, 0, 1e-11, 0, 5, 5}},
        {u"sl 1 1 1 1 1 1 4 4", kEntSld2, {1, 1, 4, 4}},
        {u"sl 1 1 2 2 2 2 2 2", kEntSld2, {1, 1, 2, 2}},
        {u"sl 1 1 1 1 3 3 3 3", kEntSld2, {1, 1, 3, 3}},
        {u"sl 1 1 2 2 3 3 1 1", kEntSld3, {1, 1, 2, 2, 3, 3}},
        {u"sl 1 1 2 2 3 3 2 2", kEntSld3, {1, 1, 2, 2, 3, 3}},
        {u"sl 1 1 2 2 3 3 3 3", kEntSld3, {1, 1, 2, 2, 3, 3}},
        {u"sl 1 1 2 2 1 1 4 4", kEntSld3, {1, 1, 2, 2, 4, 4}},
        {u"sl 1 1 2 2 2 2 4 4", kEntSld3, {1, 1, 2, 2, 4, 4}},
        {u"sl 1 1 1 1 3 3 4 4", kEntSld3, {1, 1, 3, 3, 4, 4}},
        {u"sl 1 1 2 2 3 3 4 4", kEntSld4, {1, 1, 2, 2, 3, 3, 4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.line));
        auto m = ReadSelection(u"lc10 65280\n" + std::u16string(c.line));
        ASSERT_EQ(m->EntN, 1);
        ASSERT_EQ(m->EntNo[0].yn, c.kind);
        const double* got = nullptr;
        int color = 0;
        switch (c.kind) {
            case kEntSld2:
                got = &m->EntSld2[0].x1;
                color = m->EntSld2[0].Color;
                break;
            case kEntSld3:
                got = &m->EntSld3[0].x1;
                color = m->EntSld3[0].Color;
                break;
            default:
                got = &m->EntSld4[0].x1;
                color = m->EntSld4[0].Color;
        }
        EXPECT_EQ(color, 65280);
        const int n = c.kind == kEntSld2 ? 4 : c.kind == kEntSld3 ? 6 : 8;
        for (int k = 0; k < n; ++k) EXPECT_EQ(got[k], c.coords[k]) << "value " << k;
    }
    // Six or eight fields match no "sl" rule; eight values make nine fields.
    for (const char16_t* none : {u"sl 1 2 3 4 5", u"sl 1 2 3 4 5 6 7", u"sl 1 2"}) {
        EXPECT_EQ(ReadSelection(none)->EntN, 0) << U8(none);
    }
}

TEST(ReaderEntities, CircularSolids) {
    auto m = ReadSelection(
        u"lc10 99\n"
        u"sc 1 2 3 4 5 6 7 -1\n"
        u"se 1 2 3 4 5 6 7 100\n"
        u"so 1 2 3 4 5 6 7 0.5\n"
        u"sg 1 2 3 4 5 6 7 2.5\n"
        u"sc 1 2 3 4 5 6 7\n");
    ASSERT_EQ(m->EntN, 4);
    EXPECT_EQ(m->EntSldC[0].fl, -1);
    EXPECT_EQ(m->EntSldC[0].da, 7);
    EXPECT_EQ(m->EntSldC[0].Color, 99);
    EXPECT_EQ(m->EntSldE[0].fl, 100);
    EXPECT_EQ(m->EntSldO[0].ri, 0.5);
    EXPECT_EQ(m->EntSldG[0].ri, 2.5);
    EXPECT_EQ(m->EntSldG[0].he, 4);
    const int kinds[] = {kEntSldC, kEntSldE, kEntSldO, kEntSldG};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m->EntNo[i].yn, kinds[i]);
}

TEST(ReaderEntities, BlankAndUnknownLinesChangeNothing) {
    const std::string pristine = [] {
        auto m = ReadSelection(u"");
        return std::to_string(m->EntN) + U8(m->State().w_Font);
    }();
    auto m = ReadSelection(u"\n   \n\t\nhq\nxyz 1 2\nhd\n\"\n");
    EXPECT_EQ(m->EntN, 0);
    EXPECT_EQ(m->State().w_Col, 1);
    EXPECT_TRUE(m->State().w_ColUnseen);
    EXPECT_EQ(std::to_string(m->EntN) + U8(m->State().w_Font), pristine);
}

TEST(ReaderEntities, NumbersThatAreNotNumbersReadAsZero) {
    auto m = ReadSelection(
        u" 1e999 -1e999 1,5 x\n"
        u" " +
        std::u16string(400, u'9') +
        u" 1e+06 -3.2783543701953e-005 .5\n"
        u"pt 1 2 3 4 4.5\n");
    ASSERT_EQ(m->EntLineN, 2);
    EXPECT_EQ(m->EntLine[0].x1, 0);
    EXPECT_EQ(m->EntLine[0].y1, 0);
    EXPECT_EQ(m->EntLine[0].x2, 0);
    EXPECT_EQ(m->EntLine[1].x1, 0);  // beyond the double range
    EXPECT_EQ(m->EntLine[1].y1, 1e6);
    EXPECT_DOUBLE_EQ(m->EntLine[1].x2, -3.2783543701953e-5);
    EXPECT_EQ(m->EntLine[1].y2, 0.5);
    ASSERT_EQ(m->EntMarkN, 1);
    EXPECT_EQ(m->EntMark[0].cod, 0);  // an integer value that is not whole
}

}  // namespace
