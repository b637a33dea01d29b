// Code page and UTF-8 conversions: the CP932 table the host's files use, and
// bad bytes that must never stop a conversion.
#include <gtest/gtest.h>

#include "platform/os.h"
#include "support/u8.h"

namespace {

TEST(Ansi, Cp932TableNotShiftJis) {
    const struct {
        const char* bytes;
        const char16_t* text;
    } cases[] = {
        {"\x5C", u"\\"},      // backslash, not the yen sign
        {"\x81\x7C", u"－"},  // U+FF0D, not U+2212
        {"\x81\x60", u"～"},  // U+FF5E
        {"\x87\x40", u"①"},   // NEC row
        {"\x87\x75", u"㎡"},     {"\x90\xA1\x96\x40", u"寸法"},
        {"\xB1", u"ｱ"},  // half-width katakana
        {"abc 1.5", u"abc 1.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::DecodeAnsi(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(platform::EncodeAnsi(c.text), c.bytes) << U8(c.text);
    }
}

TEST(Ansi, UnmappableCharacterBecomesOneQuestionMark) {
    // No best fit: the micro sign must not turn into mu.
    EXPECT_EQ(platform::EncodeAnsi(u"5\u00B5m"), "5?m");
    EXPECT_EQ(platform::EncodeAnsi(u"a\U0001F600b"), "a?b");
    EXPECT_EQ(platform::EncodeAnsi(u"a\u00E9b\u00E9"), "a?b?");
}

#ifndef _WIN32
TEST(Ansi, InvalidBytesBecomeReplacementAndDecodingGoesOn) {
    EXPECT_EQ(platform::DecodeAnsi("a\x81"), u"a\uFFFD");  // lead byte cut off at the end
    EXPECT_EQ(platform::DecodeAnsi("\xA0"
                                   "b"),
              u"\uFFFD"
              "b");  // a byte CP932 does not use
    EXPECT_EQ(platform::DecodeAnsi(std::string("x\0y", 3)), std::u16string(u"x\0y", 3));
}
#endif

TEST(Utf8, RoundTrip) {
    const std::u16string text = u"寸法 1,234.5mm ① \U00020BB7 Å μ";
    EXPECT_EQ(platform::DecodeUtf8(platform::EncodeUtf8(text)), text);
}

TEST(Utf8, EachInvalidByteBecomesOneReplacement) {
    const struct {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"a\xFF"
         "b",
         u"a\uFFFD"
         "b"},
        {"\xE5\xAF", u"\uFFFD\uFFFD"},                      // truncated sequence
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\x80z", u"\uFFFDz"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::DecodeUtf8(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(platform::EncodeUtf8(u"a\xD800"
                                   "b"),
              "a\xEF\xBF\xBD"
              "b");  // lone surrogate
}

}  // namespace

namespace {
TEST(Utf8ToAnsi, SameAsGoingThroughUtf16) {
    for (const std::u16string text : {u"", u"hd", u"ch 0 0 1 0 \"寸法①㎡ｱ\\",
                                      u"5\u00B5m \U0001F600 x", u"\u00E9\u00E9", u"\uFFFD"}) {
        const std::string utf8 = platform::EncodeUtf8(text);
        EXPECT_EQ(platform::Utf8ToAnsi(utf8), platform::EncodeAnsi(text)) << U8(text);
    }
    // Bytes that are not UTF-8 (a stray byte, overlong forms, an encoded
    // surrogate, a cut sequence) become what decoding them would give, also
    // after a run of ASCII longer than a machine word.
    for (const char* bytes : {"a\xFF"
                              "b",
                              "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "0123456789\xE3\x81",
                              "0123456789abcdef\xC2"}) {
        EXPECT_EQ(platform::Utf8ToAnsi(bytes), platform::EncodeAnsi(platform::DecodeUtf8(bytes)))
            << bytes;
    }
}
}  // namespace
