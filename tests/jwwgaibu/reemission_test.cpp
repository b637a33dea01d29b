// Re-emission: model order, attribute lines only where they change, overrides,
// the caller's stop, and the polyline regrouping of S_EntAllp.
#include <gtest/gtest.h>

#include "platform/os.h"
#include "writer_support.h"

namespace {

// A model built through the append interface, then reset for writing.
class Reemission : public ::testing::Test {
  protected:
    TestWriter jg;
};

TEST_F(Reemission, EmptyModelSendsOnlyTheFinalLayer) {
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(jg.Take(), (Lines{u"lg0", u"ly0"}));
}

TEST_F(Reemission, ZusunComesFirst) {
    jg.Zusun = true;
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(jg.Take(), (Lines{u"bz", u"lg0", u"ly0"}));
}

TEST_F(Reemission, RepeatedAttributesAreSentOnce) {
    jg.A_Line(0, 0, 1, 0);
    jg.A_Line(1, 0, 1, 1);
    jg.S_Init();
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(jg.Take(), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0", u"1 0 1 1"}));
}

TEST_F(Reemission, BlockReferencesAreNotWritten) {
    jg.SetEntNo(8, 0);
    jg.EntBlkN = 1;
    jg.EntBlk.resize(1000);
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(jg.Take(), (Lines{u"lg0", u"ly0"}));
}

TEST_F(Reemission, TextsCarryKindCcFontAndFlags) {
    jg.A_Mjs(3, 0, 0, 0, 0, 0);
    jg.A_Attr(4);
    jg.A_Text(0, 0, 0, 1, 0, u"1200");
    jg.S_Init();
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(jg.Take(), (Lines{u"lg0", u"ly0", u"cn3", u"cc0", u"cn\"$<ＭＳ ゴシック>", u"z3",
                                u"ch 0 0 1 0 \"1200"}));
    // A text colour override sends the text's own size as a free size.
    jg.S_Init();
    jg.S_EntAll(-1, -1, -1, -1, -1, 5, -1, 0);
    EXPECT_EQ(jg.Take(), (Lines{u"lg0", u"ly0", u"cn0 3 3 0 5", u"cc0", u"cn\"$<ＭＳ ゴシック>",
                                u"z3", u"ch 0 0 1 0 \"1200"}));
}

TEST_F(Reemission, LayerOverridesOnlyInRange) {
    jg.A_LGrp(2);
    jg.A_Ten(1, 1);
    jg.S_Init();
    jg.S_EntAll(16, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(jg.Take(), (Lines{u"lg2", u"ly0", u"pn1", u"pt 1 1", u"lg0", u"ly0"}));
    jg.S_Init();
    jg.S_EntAll(15, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(jg.Take(), (Lines{u"lgF", u"ly0", u"pn1", u"pt 1 1", u"lg0", u"ly0"}));
}

TEST_F(Reemission, SolidColours) {
    jg.A_Col(10, 0);
    jg.A_SCol(255);
    jg.A_Solid2(0, 0, 1, 1);
    jg.A_Solid3(0, 0, 1, 0, 1, 1);
    jg.S_Init();
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(jg.Take(), (Lines{u"lg0", u"ly0", u"lc10 255", u"sl 0 0 1 1", u"sl 0 0 1 0 1 1"}));
    jg.S_Init();
    jg.S_EntAll(-1, -1, 10, -1, -1, -1, -1, 65280);
    EXPECT_EQ(jg.Take(), (Lines{u"lg0", u"ly0", u"lc10 65280", u"sl 0 0 1 1", u"sl 0 0 1 0 1 1"}));
}

TEST_F(Reemission, WidthOnlyForKindsThatHaveOne) {
    jg.WidF = true;
    jg.A_Wid(2);
    jg.A_Solid3(0, 0, 1, 0, 1, 1);
    jg.S_Init();
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(jg.Take(), (Lines{u"lg0", u"ly0", u"lc1", u"sl 0 0 1 0 1 1"}));
    jg.A_Wid(2);  // S_Init reset the attributes in force
    jg.A_Solid2(0, 0, 1, 1);
    jg.S_Init();
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(jg.Take(), (Lines{u"lg0", u"ly0", u"lc1", u"sl 0 0 1 0 1 1", u"lw2", u"sl 0 0 1 1"}));
}

TEST_F(Reemission, DegenerateEntityStillSendsItsAttributes) {
    // The reader keeps what the file says; a circle of radius 0 can only come from there.
    jg.A_Circle(0, 0, 1);
    jg.EntCirc[0].cr = 0;
    jg.S_Init();
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(jg.Take(), (Lines{u"lg0", u"ly0", u"lc1", u"lt1"}));
}

// The caller's stop is asked every 100 entities; a stop drops everything
// queued, "hd" included, and queues nothing after it, not even the layer lines.
TEST_F(Reemission, AStopDropsEverythingAndSaysSo) {
    jg.A_LGrp(3);
    jg.CurLGrp = 3;
    for (int i = 0; i < 250; ++i) jg.A_Line(0, 0, 1, i + 1);
    for (const bool regrouped : {false, true}) {
        SCOPED_TRACE(regrouped);
        std::vector<int> askedAt;
        const TJwwStopPoll stopAtTheThirdAsk = [&] {
            askedAt.push_back(jg.t_MemN());
            return askedAt.size() == 3;
        };
        jg.S_Init();
        jg.SendMem(u"hd");
        EXPECT_FALSE(regrouped ? jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0, stopAtTheThirdAsk)
                               : jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0, stopAtTheThirdAsk));
        EXPECT_EQ(jg.Queue(), Lines{});
        // Asked before entities 0, 100 and 200: one line per entity between
        // the second and the third ask.
        ASSERT_EQ(askedAt.size(), 3u);
        EXPECT_EQ(askedAt[2] - askedAt[1], 100);
    }
    // Without a stop, or one that never stops, everything is queued.
    jg.S_Init();
    EXPECT_TRUE(jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0));
    const size_t all = jg.Queue().size();
    jg.StopJwwGaibu();
    jg.S_Init();
    EXPECT_TRUE(jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0, [] { return false; }));
    EXPECT_EQ(jg.Queue().size(), all);
    EXPECT_EQ(jg.Queue().back(), u"0 0 1 250");
}

TEST_F(Reemission, PolylinesRegroupedAfterEverythingElse) {
    jg.A_Line(0, 0, 1, 0);  // A, polyline 1
    jg.A_Line(5, 5, 6, 6);  // B, a single line
    jg.A_Line(1, 0, 1, 1);  // C, polyline 1
    jg.EntLine[0].CrvNo = 1;
    jg.EntLine[2].CrvNo = 1;
    jg.S_Init();
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(jg.Take(), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"5 5 6 6", u"pl", u"0 0 1 0",
                                u"1 0 1 1", u"#"}));

    TestWriter single;
    single.A_Line(0, 0, 1, 0);
    single.EntLine[0].CrvNo = 4;
    single.S_Init();
    single.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(single.Take(), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"pl", u"0 0 1 0", u"#"}));
}

// A dimension goes back with the text kind of its figure, and a dimension
// line that no figure claimed goes back as a line: the host erases both.
TEST_F(Reemission, DimensionsKeepTheirFigureKindAndLinesWithoutFigureStay) {
    jg.ReadTempBytes(
        "\xEF\xBB\xBF"
        "msg\n 0 0 1000 0\ncr 0 0 1 0 \"R500\n"
        "msg\n 0 0 500 0\ncp 0 0 1 0 \"45\xC2\xB0\n"
        "msg\n 0 0 7 7\n");
    jg.S_Init();
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(jg.Take(),
              (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"cn1", u"cc0", u"cn\"$<ＭＳ ゴシック>",
                     u"msg", u"0 0 1000 0", u"cr 0 0 1 0 \"R500", u"msg", u"0 0 500 0",
                     u"cp 0 0 1 0 \"45°", u"0 0 7 7"}));
}

// What a read and a write give back of dimensions whose group is odd: the
// figure of a line of no length, a "msg" repeated while the line waits, a
// blank figure of a kind that states no length.
TEST(ReadAndWrite, OddDimensionGroups) {
    const Lines head{u"lg0", u"ly0", u"lc1", u"lt1", u"cn1", u"cc0", u"cn\"$<ＭＳ ゴシック>"};
    const struct {
        const char* selection;
        Lines lines;  // after the head
    } cases[] = {
        {"msg\n 0 0 0 0\ncr 0 0 1 0 \"R500\n", {u"cr 0 0 1 0 \"R500"}},
        {"msg\n 0 0 3000 0\nmsg\ncs 0 0 1 0 \"3000\n",
         {u"msg", u"0 0 3000 0", u"cs 0 0 1 0 \"3000"}},
        {"msg\n 0 0 3 4\ncp 0 0 1 0 \"\n", {u"msg", u"0 0 3 4", u"cp 0 0 1 0 \""}},
        // A blank figure of a kind that states a length still gets it.
        {"msg\n 0 0 3 4\ncr 0 0 1 0 \"\n", {u"msg", u"0 0 3 4", u"cr 0 0 1 0 \"5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        TestWriter jg;
        jg.ReadTempBytes(c.selection);
        jg.S_Init();
        jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
        Lines expected = head;
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(jg.Take(), expected);
    }
}

}  // namespace
