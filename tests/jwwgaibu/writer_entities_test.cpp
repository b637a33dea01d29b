// Entity commands: the lines each queues and the degenerate elements it drops.
#include <gtest/gtest.h>

#include "writer_support.h"

namespace {

TEST(EntityCommands, LinesPointsCirclesArcs) {
    TestWriter jg;
    jg.S_Line(0, 0, 0.00000000001, 0);  // coinciding points
    jg.S_Line(0, 0, 1, 0);
    jg.S_Circle(1, 2, 1e-10), jg.S_Circle(1, 2, 0), jg.S_Circle(1, 2, -1);
    jg.S_Circle(1, 2, 5);
    jg.S_Arc(0, 0, 5, 0, 90, -1, 0);
    jg.S_Arc(0, 0, 5, 0, 90, 0, 0);
    jg.S_Ten(1.5, -2);
    jg.S_Mark(0, 0, 2, 45, 1);
    jg.S_Mark(0, 0, 0, 45, 12);
    EXPECT_EQ(jg.Take(), (Lines{u"0 0 1 0", u"ci 1 2 5", u"ci 0 0 5 0 90 -1 0", u"pt 1.5 -2",
                                u"pt 0 0 2 45 1", u"pt 0 0 1 45 -3"}));
}

TEST(EntityCommands, Texts) {
    TestWriter jg;
    jg.S_Text(12, 0, 0, 1, 0, u"a");
    jg.S_Text(2, 0, 0, 1, 0, u"b");
    jg.S_Text(9, 0, 0, 0, 1, u"c");
    jg.S_Text(0, 0, 0, 1, 0, u" \u3000\t ");  // nothing visible
    jg.S_Text(0, 5, 5, 0, 0, u"x");           // no direction
    jg.S_Text(0, 0, 0, 1, 0, u" a");
    EXPECT_EQ(jg.Take(),
              (Lines{u"ch 0 0 1 0 \"a", u"cs 0 0 1 0 \"b", u"c2 0 0 0 1 \"c", u"ch 0 0 1 0 \" a"}));
}

TEST(EntityCommands, DimensionWithAnEmptyFigureGetsTheLength) {
    TestWriter jg;
    jg.S_Dim(0, 0, 3, 4, 1, 1, 1, 0, u"");
    jg.S_Dim(0, 0, 3, 4, 1, 1, 1, 0, u"1.5m");
    jg.S_Dim(0, 0, 1, 0, 1, 1, 0, 0, u"x");  // figure with no direction
    jg.S_Dim(0, 0, 0.1, 0.2, 1, 1, 1, 0, u" ");
    EXPECT_EQ(jg.Take(),
              (Lines{u"msg", u"0 0 3 4", u"cs 1 1 1 0 \"5", u"msg", u"0 0 3 4",
                     u"cs 1 1 1 0 \"1.5m", u"msg", u"0 0 0.1 0.2", u"cs 1 1 1 0 \"0.2236067977"}));
}

// A line of no length cannot be a dimension: the figure goes back as the text
// it reads as, or as nothing where such a text would be nothing.
TEST(EntityCommands, DimensionWithoutALengthKeepsItsFigure) {
    TestWriter jg;
    jg.S_Dim(0, 0, 0, 0, 1, 1, 1, 0, u"x");
    jg.S_Dim(5, 5, 5, 5, 1, 1, 1, 0, u" ");  // blank figure
    jg.S_Dim(0, 0, 0, 0, 1, 1, 0, 0, u"x");  // figure with no direction
    EXPECT_EQ(jg.Take(), (Lines{u"cs 1 1 1 0 \"x"}));
}

TEST(EntityCommands, SolidsAndTheirDecisionList) {
    const struct {
        double p[8];
        Lines lines;
    } solid4[] = {
        {{0, 0, 1, 0, 1, 1, 0, 1}, {u"sl 0 0 1 0 1 1 0 1"}},
        {{0, 0, 0, 0, 1, 1, 0, 1}, {u"sl 0 0 1 1 0 1"}},  // P1 = P2
        {{0, 0, 1, 0, 0, 0, 0, 1}, {}},                   // P3 = P1
        {{0, 0, 1, 0, 1, 1, 0, 0}, {u"sl 0 0 1 0 1 1"}},  // P4 = P1
        {{0, 0, 1, 0, 1, 0, 0, 1}, {u"sl 0 0 1 0 0 1"}},  // P3 = P2
        {{0, 0, 1, 0, 1, 1, 1, 0}, {}},                   // P4 = P2
        {{0, 0, 1, 0, 1, 1, 1, 1}, {u"sl 0 0 1 0 1 1"}},  // P4 = P3
    };
    for (const auto& c : solid4) {
        TestWriter jg;
        jg.S_Solid4(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7]);
        EXPECT_EQ(jg.Take(), c.lines) << c.p[0] << "," << c.p[2] << "," << c.p[4] << "," << c.p[6];
    }
    TestWriter jg;
    jg.S_Solid2(0, 0, 0, 0), jg.S_Solid2(0, 0, 1, 1);
    jg.S_Solid3(0, 0, 1, 1, 1, 1);
    jg.S_SolidC(0, 0, 1, 1, 0, 0, 90, 3), jg.S_SolidC(0, 0, 1, 1, 0, 0, 90, -1);
    jg.S_SolidD(0, 0, 1, 1, 0, 0, 90, 5), jg.S_SolidD(0, 0, 1, 1, 0, 0, 90, 100);
    jg.S_SolidO(0, 0, 2, 1, 0, 0, 90, 2), jg.S_SolidO(0, 0, 2, 1, 0, 0, 90, 1);
    jg.S_SolidG(0, 0, 2, 0, 0, 0, 90, 1), jg.S_SolidG(0, 0, 2, -1, 0, 0, 90, 0.5);
    EXPECT_EQ(jg.Take(), (Lines{u"sl 0 0 1 1", u"sc 0 0 1 1 0 0 90 -1", u"se 0 0 1 1 0 0 90 100",
                                u"so 0 0 2 1 0 0 90 1", u"sg 0 0 2 -1 0 0 90 0.5"}));
}

TEST(EntityCommands, PolylineBuffer) {
    TestWriter jg;
    jg.S_PLine();  // empty buffer
    jg.S_PLineSet(0, 0, 1, 0);
    jg.S_PLine();
    jg.S_PLineSet(1, 0, 1, 1);
    jg.S_PLineSet(1, 1, 1, 1);  // a segment of no length adds nothing
    jg.S_PLine();
    EXPECT_EQ(jg.t_PLineN, 3);  // S_PLine keeps the buffer
    jg.S_PLineReset();
    jg.S_PLine();
    EXPECT_EQ(jg.Take(), (Lines{u"0 0 1 0", u"pl", u"0 0 1 0", u"1 0 1 1", u"#"}));
}

}  // namespace
