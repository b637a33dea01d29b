// Malformed selection files: undecodable bytes, NUL bytes, huge lines and
// lines of a million fields are read without a fault, and the rest of the file
// still counts.
#include <gtest/gtest.h>

#include <string>

#include "jwwgaibu/JwwGaibu.h"
#include "support/u8.h"

namespace {

// A circle after the damage proves that reading went on.
constexpr std::string_view kCircleLine = "\r\nci 7 8 9\r\n";

void ExpectCircleRead(const TJGdata& m) {
    ASSERT_GE(m.EntCircN, 1);
    EXPECT_EQ(m.EntCirc[m.EntCircN - 1].cr, 9);
}

TEST(ReaderRobustness, UndecodableBytesBecomeReplacementCharacters) {
    const struct {
        const char* name;
        std::string bytes;
        std::u16string text;  // the first text's content where the decoder is ours
        bool utf8;
    } cases[] = {
        {"broken UTF-8",
         std::string("\xEF\xBB\xBF"
                     "ch 0 0 1 0 \"a\xE3\x81"
                     "b\xFF\xC0\xAF"
                     "c"),
         u"a\uFFFD\uFFFDb\uFFFD\uFFFD\uFFFDc", true},
        {"UTF-8 surrogate",
         std::string("\xEF\xBB\xBF"
                     "ch 0 0 1 0 \"\xED\xA0\x80"),
         u"\uFFFD\uFFFD\uFFFD", true},
        {"invalid CP932",
         std::string("ch 0 0 1 0 \"a\x81\x20"
                     "b\xFD"
                     "c\x82"),
         u"a\uFFFD b\uFFFDc\uFFFD", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata m;
        m.ReadTempBytes(c.bytes + std::string(kCircleLine));
        EXPECT_EQ(m.MojiCode, c.utf8);
        ASSERT_EQ(m.EntTextN, 1);
#ifdef _WIN32
        // The system converter has its own replacement for CP932.
        if (!c.utf8) continue;
#endif
        EXPECT_EQ(m.EntText[0].st, c.text) << U8(m.EntText[0].st);
        ExpectCircleRead(m);
    }
}

TEST(ReaderRobustness, Utf16OddByteAndLoneSurrogates) {
    // Little-endian "ci 1 2 3", CR LF, a text of a lone high and a lone low
    // surrogate, CR LF, and one byte too many.
    std::string bytes = "\xFF\xFE";
    for (char c : std::string("ci 1 2 3\r\nch 0 0 1 0 \"")) bytes += {c, '\0'};
    bytes += std::string(
        "\x00\xD8"
        "a\x00"
        "\x00\xDC\r\x00\n\x00"
        "A",
        11);
    TJGdata m;
    m.ReadTempBytes(bytes);
    EXPECT_FALSE(m.MojiCode);
    ASSERT_EQ(m.EntCircN, 1);
    EXPECT_EQ(m.EntCirc[0].cr, 3);
    ASSERT_EQ(m.EntTextN, 1);
    // Texts are UTF-16, so lone surrogates are kept as they are; the writer's
    // encoders replace them.
    EXPECT_EQ(m.EntText[0].st,
              u"\xD800"
              u"a\xDC00");
}

TEST(ReaderRobustness, NulBytesAreDropped) {
    const std::string bytes(
        "c\0i 1\0 2 3\0\r\n\0\0\0\r\nlc\0"
        "5\r\nci 1 1 1",
        33);
    TJGdata m;
    m.ReadTempBytes(bytes);
    ASSERT_EQ(m.EntCircN, 2);
    EXPECT_EQ(m.EntCirc[0].cr, 3);
    EXPECT_EQ(m.EntCirc[1].att.Col, 5);
}

TEST(ReaderRobustness, FiftyMegabyteLine) {
    std::string bytes = "ch 0 0 1 0 \"";
    bytes.append(50u << 20, 'a');
    bytes += kCircleLine;
    TJGdata m;
    m.ReadTempBytes(bytes);
    ASSERT_EQ(m.EntTextN, 1);
    EXPECT_EQ(m.EntText[0].st.size(), 50u << 20);
    ExpectCircleRead(m);
}

TEST(ReaderRobustness, MillionFieldLine) {
    std::string bytes = "hrgb";
    for (int k = 0; k < 1000000; ++k) bytes += " 7";
    bytes += kCircleLine;
    TJGdata m;
    m.ReadTempBytes(bytes);
    for (int v : m.RGB) ASSERT_EQ(v, 7);  // 399 values reach the 356 entries
    ExpectCircleRead(m);

    // A million separators and nothing else on a four-field line is still a line.
    TJGdata spaces;
    spaces.ReadTempBytes("1" + std::string(1000000, ' ') + "2 3 4" + std::string(kCircleLine));
    ASSERT_EQ(spaces.EntLineN, 1);
    EXPECT_EQ(spaces.EntLine[0].y2, 4);
    ExpectCircleRead(spaces);
}

}  // namespace
