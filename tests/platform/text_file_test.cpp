// Byte-order marks, line ends and the line encoder of text files.
#include "platform/text_file.h"

#include <gtest/gtest.h>

namespace {
using platform::TextEncoding;

// The mark decides the encoding: EF BB BF gives UTF-8, FF FE gives little-endian UTF-16 and FE FF
// big-endian. No mark falls back to Ansi, where 90 A1 is 寸 and empty input reports Ansi.
TEST(DecodeText, MarkDecidesTheEncoding) {
    const struct {
        std::string bytes;
        TextEncoding encoding;
        std::u16string text;
    } cases[] = {
        {"\xEF\xBB\xBF\xE5\xAF\xB8", TextEncoding::Utf8Bom, u"寸"},
        {"\xFF\xFE\xF8\x5B", TextEncoding::Utf16LE, u"寸"},
        {"\xFE\xFF\x5B\xF8", TextEncoding::Utf16BE, u"寸"},
        {"\x90\xA1", TextEncoding::Ansi, u"寸"},
        {"\xEF\xBB\xBF", TextEncoding::Utf8Bom, u""},
        {"\xFF\xFE"
         "a",
         TextEncoding::Utf16LE, u"\uFFFD"},  // odd trailing byte
        {"", TextEncoding::Ansi, u""},
    };
    for (const auto& c : cases) {
        TextEncoding found{};
        // An odd last byte after a UTF-16 mark decodes to one U+FFFD rather than being dropped.
        EXPECT_EQ(platform::DecodeText(c.bytes, found), c.text) << c.bytes;
        EXPECT_EQ(found, c.encoding) << c.bytes;
        // The reader decodes a file's runs one after another into one buffer:
        // what is there already stays, and nothing comes between.
        size_t mark = 0;
        // DetectEncoding sets mark to the mark's length: 3 for UTF-8, 2 for UTF-16 and 0 for none.
        // The body after it is appended twice to show that AppendDecodedBody adds to joined
        // without clearing it.
        platform::DetectEncoding(c.bytes, mark);
        std::u16string joined = u"ab";
        platform::AppendDecodedBody(std::string_view(c.bytes).substr(mark), found, joined);
        platform::AppendDecodedBody(std::string_view(c.bytes).substr(mark), found, joined);
        EXPECT_EQ(joined, u"ab" + c.text + c.text) << c.bytes;
    }
}

TEST(SplitLines, EveryLineEnd) {
    using Lines = std::vector<std::u16string>;
    // CR LF, a lone CR and a lone LF each end a line.
    EXPECT_EQ(platform::SplitLines(u"a\r\nb\rc\nd"), (Lines{u"a", u"b", u"c", u"d"}));
    EXPECT_EQ(platform::SplitLines(u"a\r\n"), (Lines{u"a"}));
    EXPECT_EQ(platform::SplitLines(u"a\n\nb"), (Lines{u"a", u"", u"b"}));
    // A final line end adds no empty line, so "\r\n\r" gives two empty lines, not three.
    EXPECT_EQ(platform::SplitLines(u"\r\n\r"), (Lines{u"", u""}));
    // Empty text gives no lines at all, not one empty line.
    EXPECT_EQ(platform::SplitLines(u""), Lines{});
}

TEST(EncodeLines, CrLfAfterEveryLine) {
    // With true the output starts with a UTF-8 mark and holds UTF-8 text; with false it holds Ansi
    // bytes. Either way every line, the last included, ends with CR LF, and no lines give no
    // bytes.
    EXPECT_EQ(platform::EncodeLines({u"hd", u"寸"}, true), "\xEF\xBB\xBFhd\r\n\xE5\xAF\xB8\r\n");
    EXPECT_EQ(platform::EncodeLines({u"hd", u"寸"}, false), "hd\r\n\x90\xA1\r\n");
    EXPECT_EQ(platform::EncodeLines({}, false), "");
}

}  // namespace
