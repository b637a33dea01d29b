// Decoding the selection file slice by slice gives exactly the lines of decoding
// the whole file and splitting it, whatever the slice size and the encoding.
#include "reader_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os.h"
#include "platform/text_file.h"
#include "support/u8.h"

namespace {

std::vector<std::u16string> Sliced(std::string_view bytes, size_t sliceBytes) {
    size_t mark = 0;
    const auto encoding = platform::DetectEncoding(bytes, mark);
    TJwwLineSource source(bytes.substr(mark), encoding, sliceBytes);
    std::vector<std::u16string> lines;
    std::span<char16_t> line;
    while (source.Next(line)) lines.emplace_back(line.begin(), line.end());
    return lines;
}

std::vector<std::u16string> Whole(std::string_view bytes) {
    platform::TextEncoding encoding;
    return platform::SplitLines(platform::DecodeText(bytes, encoding));
}

std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t c : text) {
        const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}

TEST(ReaderLines, SlicesGiveTheSameLinesAsTheWholeFile) {
    // Line ends of every kind, empty lines, a CR LF pair that a slice may cut,
    // a long line, and characters of one to four bytes.
    const std::u16string text =
        u"hd\r\n\r\n ci 1 2 3\r\rpl\n\n#\r\nch 0 0 1 0 \"寸法①㎡\U0001F600\r\n" +
        std::u16string(300, u'x') + u"\r\n表示 ソ\\\rend";
    const std::string inputs[] = {
        platform::EncodeAnsi(text),
        "\xEF\xBB\xBF" + platform::EncodeUtf8(text),
        Utf16(text, false),
        Utf16(text, true),
        Utf16(text, false) + "\x41",  // an odd trailing byte
        // Bytes the decoders reject: a lead byte before a line end, a cut-off
        // lead byte at the end, broken UTF-8, lone surrogates in UTF-16.
        std::string("a\x82\r\nb\x81\nc\xFF\xFD\x80\r\x88"),
        // A converter may take a lead byte and the line end after it as one
        // broken character; the lines after it must then follow suit.
        std::string("x\x88\r\n 1 2 3 4\r\n\x82\n\n5 6 7 8\r\n\x81\r9\n"),
        std::string("\xEF\xBB\xBF"
                    "a\xE3\x81\r\n\xC0\xAF\xED\xA0\x80\n\xF0\x9F"),
        Utf16(u"a\xD800\r\n\xDC00z\n", false),
        std::string("\r\n"),
        std::string(""),
        std::string("\xEF\xBB\xBF"),
    };
    for (const auto& bytes : inputs) {
        const auto expected = Whole(bytes);
        for (size_t slice : {1u, 2u, 3u, 4u, 5u, 7u, 16u, 33u, 1u << 20}) {
            EXPECT_EQ(Sliced(bytes, slice), expected)
                << "slice " << slice << ", input of " << bytes.size() << " bytes";
        }
    }
}

TEST(ReaderLines, UndecodableBytesBecomeReplacementCharactersAndReadingGoesOn) {
    const auto lines = Sliced(std::string("\xEF\xBB\xBF"
                                          "a\xFF"
                                          "b\nc"),
                              1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], u"a\uFFFDb");
    EXPECT_EQ(lines[1], u"c");
}

}  // namespace
