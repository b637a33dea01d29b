// Attribute commands: what each queues, and when the suppression rule keeps
// a repeated value out of the command list.
#include <gtest/gtest.h>

#include "writer_support.h"

namespace {

// Layer groups and layers go out in hexadecimal, and -1 appears as FFFFFFFF. A repeated group and
// layer pair is dropped, but a new group always brings its layer line with it.
TEST(LayerCommands, HexadecimalAndAlwaysALayerAfterAGroup) {
    TestWriter jg;
    jg.S_LGrp(0);
    jg.S_Lay(0);
    EXPECT_EQ(jg.Take(), (Lines{u"lg0", u"ly0"}));
    // The second pair repeats 3 and 2, so only the first pair is queued.
    jg.S_LGrp(3), jg.S_Lay(2), jg.S_LGrp(3), jg.S_Lay(2);
    EXPECT_EQ(jg.Take(), (Lines{u"lg3", u"ly2"}));
    // Layer 2 is unchanged, yet it is queued again because the group before it changed.
    jg.S_LGrp(4), jg.S_Lay(2);
    EXPECT_EQ(jg.Take(), (Lines{u"lg4", u"ly2"}));
    jg.S_LGrp(10), jg.S_Lay(15), jg.S_LGrp(255), jg.S_Lay(-1);
    EXPECT_EQ(jg.Take(), (Lines{u"lgA", u"lyF", u"lgFF", u"lyFFFFFFFF"}));
}

TEST(ColourAndLineType, MapsAndSuppression) {
    TestWriter jg;
    jg.CurCol = 7;
    jg.CurLtp = 4;
    // The repeated 5 is dropped. With the second argument 1, both 12 and 25 gain 91 (103 and 116),
    // and 0 takes CurCol's 7.
    jg.S_Col(5, 0), jg.S_Col(5, 0), jg.S_Col(12, 1), jg.S_Col(0, 1), jg.S_Col(25, 1);
    EXPECT_EQ(jg.Take(), (Lines{u"lc5", u"lc103", u"lc7", u"lc116"}));
    const struct {
        int ltp;
        const char16_t* line;
    } ltps[] = {{9, u"lt9"},   {10, u"lt11"}, {18, u"lt19"},
                {19, u"lt31"}, {0, u"lt4"},   {-3, u"lt4"}};
    // Each case gets a fresh writer so that no earlier line suppresses it. 0 and -3 fall back to
    // CurLtp's 4 and are still queued, so CurLtp alone suppresses nothing.
    for (const auto& c : ltps) {
        TestWriter fresh;
        fresh.CurLtp = 4;
        fresh.S_Ltp(c.ltp, 1);
        EXPECT_EQ(fresh.Take(), Lines{c.line}) << c.ltp;
    }
}

// Nothing is queued unless WidF is set. With it set, 50000 is sent as 0.
TEST(Width, OnlyWhenTheFileHadWidthsAndNormalised) {
    TestWriter without;
    without.S_Wid(50000);
    EXPECT_TRUE(without.Take().empty());

    TestWriter jg;
    jg.WidF = true;
    jg.CurWid = 3;
    jg.S_Wid(50000);
    EXPECT_EQ(jg.Take(), Lines{u"lw0"});
    // -1 takes CurWid's 3, the next 3 is dropped as already sent, and -5 becomes 0 like 50000.
    jg.S_Wid(-1), jg.S_Wid(3), jg.S_Wid(-5);
    EXPECT_EQ(jg.Take(), (Lines{u"lw3", u"lw0"}));
}

// 9 and -1 both become 0, while a repeated 8 is queued once.
TEST(CcValue, OutOfRangeBecomesZero) {
    for (int mbs : {9, -1}) {
        TestWriter jg;
        jg.S_Mbs(mbs);
        EXPECT_EQ(jg.Take(), Lines{u"cc0"}) << mbs;
    }
    TestWriter jg;
    jg.S_Mbs(8), jg.S_Mbs(8);
    EXPECT_EQ(jg.Take(), Lines{u"cc8"});
}

TEST(Font, EmptyMeansTheFirstFontAndFlagForcesTheFirstLine) {
    TestWriter jg;
    jg.S_Font(u"<ＭＳ ゴシック>");  // the default, but not yet sent
    EXPECT_EQ(jg.Take(), Lines{u"cn\"$<ＭＳ ゴシック>"});
    jg.CurFont = u"ＭＳ 明朝";
    // The empty name takes CurFont, so the explicit same name and "<>" that follow add nothing.
    jg.S_Font(u""), jg.S_Font(u"ＭＳ 明朝"), jg.S_Font(u"<>");
    EXPECT_EQ(jg.Take(), Lines{u"cn\"$ＭＳ 明朝"});
    jg.S_Font(u"ｍｓ 明朝");  // case and width count
    EXPECT_EQ(jg.Take(), Lines{u"cn\"$ｍｓ 明朝"});
}

// S_SCol queues "lc10" with its colour, so the host's line colour becomes 10. A following
// S_Col(10, 0) is dropped, and a different line colour makes the next S_SCol go out again.
TEST(SolidColour, SwitchesTheLineColourTo10) {
    TestWriter jg;
    jg.S_Col(3, 0);
    jg.S_SCol(255);
    jg.S_Col(10, 0);  // already 10 on the host's side
    jg.S_Col(3, 0);
    jg.S_SCol(255);  // sent again: the line colour changed in between
    EXPECT_EQ(jg.Take(), (Lines{u"lc3", u"lc10 255", u"lc3", u"lc10 255"}));
    // A value past 24 bits is sent as 0.
    jg.S_SCol(0x1000000);
    EXPECT_EQ(jg.Take(), Lines{u"lc10 0"});

    TestWriter rgb;
    // The repeat is dropped. In (300, -1, 1), each component outside 0 to 255 counts as 0, leaving
    // blue 1, which gives 1 × 65536.
    rgb.S_SColRGB(255, 0, 0), rgb.S_SColRGB(255, 0, 0), rgb.S_SColRGB(300, -1, 1);
    EXPECT_EQ(rgb.Take(), (Lines{u"lc10 255", u"lc10 65536"}));
    rgb.S_SColRGB(0, 0, 1);  // 65536 again: the host has it
    EXPECT_TRUE(rgb.Take().empty());
}

TEST(PointColour, MapsAndSuppresses) {
    TestWriter jg;
    // With the second argument 1, point colour 10 becomes 101.
    jg.S_PCol(1, 0), jg.S_PCol(1, 0), jg.S_PCol(10, 1);
    EXPECT_EQ(jg.Take(), (Lines{u"pn1", u"pn101"}));
}

TEST(AttributeFlags, EveryCallQueuesTheSetFlags) {
    const struct {
        int att;
        Lines lines;
    } cases[] = {
        {7, {u"z1", u"z2", u"z3"}}, {24, {u"z5"}}, {8, {u"z4"}}, {0, {}}, {32 + 4, {u"z3"}},
    };
    // Attribute flags are never suppressed, so each case is run twice. Bit 32 adds nothing to 4.
    for (const auto& c : cases) {
        TestWriter jg;
        jg.S_Attr(c.att);
        jg.S_Attr(c.att);
        Lines twice = c.lines;
        twice.insert(twice.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(jg.Take(), twice) << c.att;
    }
    TestWriter jg;
    // Each true argument queues its own flag in argument order: z1, z3, z4, then z2, z5.
    jg.S_Attr(true, false, true, true, false);
    jg.S_Attr(0, 1, 0, 1, 1);
    EXPECT_EQ(jg.Take(), (Lines{u"z1", u"z3", u"z4", u"z2", u"z5"}));
}

TEST(TextKind, NumberedKindsAndFreeSizes) {
    TestWriter jg;
    jg.S_Mjs(3, 1, 1, 1, 1, 0);
    // A numbered kind is compared by its number alone.
    jg.S_Mjs(3, 9, 9, 9, 9, 0);  // same kind: sizes do not matter
    jg.S_Mjs(0, 2.5, 3.0, 0.0, 2, 0);
    jg.S_Mjs(0, 2.5, 3.0, 0.0, 2, 0);
    jg.S_Mjs(0, 2.5, 3.0, 0.5, 2, 0);
    EXPECT_EQ(jg.Take(), (Lines{u"cn3", u"cn0 2.5 3 0 2", u"cn0 2.5 3 0.5 2"}));

    TestWriter fallback;
    fallback.CurMjs = 0;
    fallback.CurMjsW = 4, fallback.CurMjsH = 5, fallback.CurMjsD = 0.25, fallback.CurMjsC = 6;
    // Kind 11 falls back to kind 0 with the CurMjs sizes and colour.
    fallback.S_Mjs(11, 1, 1, 1, 1, 0);
    EXPECT_EQ(fallback.Take(), Lines{u"cn0 4 5 0.25 6"});
    // The free size sent is the one the host has now, its colour included.
    fallback.S_Mjs(0, 4, 5, 0.25, 6, 0);
    EXPECT_TRUE(fallback.Take().empty());
    fallback.S_Mjs(0, 4, 5, 0.25, 7, 0);
    EXPECT_EQ(fallback.Take(), Lines{u"cn0 4 5 0.25 7"});

    TestWriter mapped;
    // The last argument 1 maps colour 12 to 103, as S_Col does.
    mapped.S_Mjs(0, 1, 1, 0, 12, 1);
    EXPECT_EQ(mapped.Take(), Lines{u"cn0 1 1 0 103"});
}

// What the host was told goes with the lines that told it: once a stop has
// dropped them, or after S_Init, every attribute is sent again.
TEST(SentState, StopAndSInitForgetWhatWasSent) {
    const Lines four{u"lg0", u"ly0", u"lc5", u"cn\"$a"};
    // A stop empties the queue, so only the second pass's four lines remain. S_Init keeps the
    // queue but has all four sent again.
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop);
        TestWriter jg;
        for (int pass = 0; pass < 2; ++pass) {
            jg.S_LGrp(0), jg.S_Lay(0), jg.S_Col(5, 0), jg.S_Font(u"a");
            if (pass == 0 && stop) jg.StopJwwGaibu();
            if (pass == 0 && !stop) jg.S_Init();
        }
        Lines expected = four;
        if (!stop) expected.insert(expected.end(), four.begin(), four.end());
        EXPECT_EQ(jg.Queue(), expected);
    }
}

// A read tells the host nothing: the writer needs no S_Init after it.
TEST(SentState, AReadLeavesTheWriterAsItWas) {
    // After reading the file, S_EntAll queues exactly what a writer reset by S_Init queues.
    const std::string file = "lg2\nly3\nlc5\nlt2\ncn4\ncc1\ncn$F\n 0 0 1 1\nch 0 0 1 0 \"x\n";
    TestWriter read;
    read.ReadTempBytes(file);
    read.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    TestWriter reset;
    reset.ReadTempBytes(file);
    reset.S_Init();
    reset.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    ASSERT_FALSE(read.Queue().empty());
    EXPECT_EQ(read.Queue().front(), u"lg2");
    EXPECT_EQ(read.Queue(), reset.Queue());
}

// The area is queued on every call and is never suppressed.
TEST(Area, AlwaysQueued) {
    TestWriter jg;
    jg.AreaX2 = 841;
    jg.AreaY2 = 594.5;
    jg.S_Area();
    jg.S_Area();
    EXPECT_EQ(jg.Take(), (Lines{u"hn 0 0 841 594.5", u"hn 0 0 841 594.5"}));
}

}  // namespace
