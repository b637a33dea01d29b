// Text routines of MyFunc: ranges, widths and the half-width test.
#include <gtest/gtest.h>

#include "myfunc/MyFunc.h"
#include "support/u8.h"

namespace {

TEST(PosOf, Table) {
    // PosOf gives the zero-based index of the first match. It gives -1 when either string is empty
    // or nothing matches.
    EXPECT_EQ(PosOf(u"E", u"1.5E5"), 3);
    EXPECT_EQ(PosOf(u"", u"1.5E5"), -1);
    EXPECT_EQ(PosOf(u"E", u""), -1);
    EXPECT_EQ(PosOf(u"e", u"1.5E5"), -1);  // case-sensitive
    EXPECT_EQ(PosOf(u"ab", u"xxab"), 2);
}

TEST(MidStrAndMidFrom, Table) {
    // MidStr treats a negative start as 0 and cuts a length that runs past the end down to the
    // rest. A start at the end, or a length of zero or less, gives an empty string.
    EXPECT_EQ(MidStr(u"abc", -1, 2), u"ab");
    EXPECT_EQ(MidStr(u"abc", 1, 99), u"bc");
    EXPECT_EQ(MidStr(u"abc", 3, 1), u"");
    EXPECT_EQ(MidStr(u"abc", 0, 0), u"");
    EXPECT_EQ(MidStr(u"abc", 1, -5), u"");
    EXPECT_EQ(MidFrom(u"abc", 3), u"");
    EXPECT_EQ(MidFrom(u"abc", -4), u"abc");
    EXPECT_EQ(MidFrom(u"abc", 1), u"bc");
    EXPECT_EQ(CharAt(u"abc", 1), u"b");
    EXPECT_EQ(LenOf(u""), 0);
    EXPECT_EQ(LenOf(u"寸法"), 2);
}

TEST(CopyByWidth, Table) {
    int next = -1;
    const std::u16string wide(130, u'寸');
    // Each full-width character counts 2, so a width of 255 takes 127 of them (254). next is the
    // index just after the last character copied.
    EXPECT_EQ(CopyByWidth(wide, 0, 255, next), std::u16string(127, u'寸'));
    EXPECT_EQ(next, 127);
    EXPECT_EQ(CopyByWidth(u"ab", 0, 1, next), u"a");
    EXPECT_EQ(next, 1);
    // On empty input next stays at the given start, 5, even though that lies past the text.
    EXPECT_EQ(CopyByWidth(u"", 5, 10, next), u"");
    EXPECT_EQ(next, 5);
    EXPECT_EQ(CopyByWidth(u"abc", 1, 10, next), u"bc");
    EXPECT_EQ(next, 3);
    // Each half of a surrogate pair counts 2.
    EXPECT_EQ(CopyByWidth(u"a\U00020BB7", 0, 3, next), u"a\xD842");
    // With width 3, 'a' takes 1 and the high surrogate takes 2, so the pair is cut in two and next
    // points at the low half, index 2.
    EXPECT_EQ(next, 2);
    // Half-width katakana is half-width.
    EXPECT_EQ(CopyByWidth(u"ｱｲｳ", 0, 2, next), u"ｱｲ");
}

TEST(RemoveSpaces, DropsBlanksAndControls) {
    EXPECT_EQ(RemoveSpaces(u"1\u30002\t 3"), u"123");
    EXPECT_EQ(RemoveSpaces(u"\r\na\x01"
                           "b\x1F"),
              u"ab");
    EXPECT_EQ(RemoveSpaces(u"　mm"), u"mm");
}

TEST(IsHankaku, Table) {
    for (const char16_t* yes : {u"A", u"~", u" ", u"｡", u"ﾟ", u"0"})
        EXPECT_TRUE(IsHankaku(yes)) << U8(yes);
    // The empty string, the controls 0x1F and DEL, full-width forms and U+FFA0 are not half-width,
    // while printable ASCII and the characters from ｡ to ﾟ are.
    for (const char16_t* no : {u"　", u"Ａ", u"", u"\x7F", u"\x1F", u"寸", u"ﾠ"}) {
        EXPECT_FALSE(IsHankaku(no)) << U8(no);
    }
}

TEST(SurrogateKind, Table) {
    // SurrogateKind gives 1 for a high surrogate, 2 for a low one and 0 for anything else, U+FFFF
    // included.
    EXPECT_EQ(SurrogateKind(u"\xD842"), 1);
    EXPECT_EQ(SurrogateKind(u"\xDFB7"), 2);
    EXPECT_EQ(SurrogateKind(u"a"), 0);
    EXPECT_EQ(SurrogateKind(u"\uFFFF"), 0);
}

}  // namespace
