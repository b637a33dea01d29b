// Decoding the selection file slice by slice gives exactly the lines of decoding
// the whole file and splitting it, whatever the slice size and the encoding.
#include "reader_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/os.h"
#include "platform/text_file.h"
#include "support/u8.h"

namespace {

// The lines as UTF-16; a line handed out as bytes must hold ASCII only, and
// a UTF-16 file has no such lines.
std::vector<std::u16string> Drain(TJwwLineSource& source) {
    const bool utf16 = source.Encoding() == platform::TextEncoding::Utf16LE ||
                       source.Encoding() == platform::TextEncoding::Utf16BE;
    std::vector<std::u16string> lines;
    TJwwLine line;
    while (source.Next(line)) {
        if (!line.narrow) {
            lines.emplace_back(line.units.begin(), line.units.end());
            continue;
        }
        EXPECT_FALSE(utf16) << "line " << lines.size() << " of a UTF-16 file handed out as bytes";
        EXPECT_TRUE(std::all_of(line.bytes.begin(), line.bytes.end(),
                                [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            << "line " << lines.size() << " handed out as bytes holds a non-ASCII byte";
        lines.emplace_back(line.bytes.begin(), line.bytes.end());
    }
    return lines;
}

std::vector<std::u16string> Sliced(std::string_view bytes, size_t sliceBytes) {
    size_t mark = 0;
    const auto encoding = platform::DetectEncoding(bytes, mark);
    TJwwLineSource source(bytes.substr(mark), encoding, sliceBytes);
    return Drain(source);
}

// Hands out bytes at most `piece` at a time, as a file or a pipe may, and
// fails instead of handing out byte number failAt.
TJwwByteReader PieceReader(std::string_view bytes, size_t piece, size_t failAt = SIZE_MAX) {
    return [bytes, piece, failAt,
            at = size_t{0}](std::span<char> into) mutable -> std::optional<size_t> {
        if (at == failAt) return std::nullopt;
        const size_t n = std::min({into.size(), piece, bytes.size() - at, failAt - at});
        std::copy_n(bytes.data() + at, n, into.data());
        at += n;
        return n;
    };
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

// Line ends of every kind, empty lines, CR LF pairs that a slice may cut, a
// long line, characters of one to four bytes, and bytes the decoders reject.
std::vector<std::string> AwkwardInputs() {
    const std::u16string text =
        u"hd\r\n\r\n ci 1 2 3\r\rpl\n\n#\r\nch 0 0 1 0 \"寸法①㎡\U0001F600\r\n" +
        std::u16string(300, u'x') + u"\r\n表示 ソ\\\rend";
    return {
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
        // Control characters other than line ends belong to the line, at
        // every place within a word of the scan.
        std::string("\tab\x01"
                    "cd\x0B\x0C\x0E"
                    "efghij") +
            '\0' +
            "\r\n\t\t\t\t\t\t\t\t\t\r\x0E\x0D\n\x1F\x82\xA0\x0B"
            "k\n",
        Utf16(u"\tab\x01"
              u"cd\x0B\x0C\x0E\x0D\x0A\t\t\t\t\t\x01\x0D\x0E"
              u"z",
              false),
        std::string("\r\n"),
        std::string(""),
        std::string("\xEF\xBB\xBF"),
        std::string("\xEF\xBB"),  // the start of a mark is text
        std::string("\xFE"),
    };
}

TEST(ReaderLines, SlicesGiveTheSameLinesAsTheWholeFile) {
    for (const auto& bytes : AwkwardInputs()) {
        const auto expected = Whole(bytes);
        for (size_t slice : {1u, 2u, 3u, 4u, 5u, 7u, 16u, 33u, 1u << 20}) {
            EXPECT_EQ(Sliced(bytes, slice), expected)
                << "slice " << slice << ", input of " << bytes.size() << " bytes";
        }
    }
}

// The same through a reader that hands out a few bytes at a time, as a file
// read piece by piece does: the mark is found however the first bytes arrive.
TEST(ReaderLines, BytesReadInPiecesGiveTheSameLinesAsTheWholeFile) {
    for (const auto& bytes : AwkwardInputs()) {
        size_t mark = 0;
        const auto encoding = platform::DetectEncoding(bytes, mark);
        const auto expected = Whole(bytes);
        for (size_t slice : {1u, 2u, 3u, 5u, 16u, 1u << 20}) {
            for (size_t piece : {1u, 2u, 3u, 7u, 64u}) {
                TJwwLineSource source(PieceReader(bytes, piece), slice);
                EXPECT_EQ(source.Encoding(), encoding);
                EXPECT_EQ(Drain(source), expected) << "slice " << slice << ", piece " << piece
                                                   << ", input of " << bytes.size() << " bytes";
                EXPECT_FALSE(source.Failed());
            }
        }
    }
}

// A failed read ends the lines and is reported, wherever it happens: in the
// mark, in a line, and when the reader is asked past the last byte. The lines
// handed out before are whole lines of the file.
TEST(ReaderLines, ReadFailureEndsTheLinesAndIsReported) {
    const std::string bytes =
        "\xEF\xBB\xBF" + platform::EncodeUtf8(u"ci 1 2 3\r\n寸法 4\r\npl\r\n#");
    const auto whole = Whole(bytes);
    for (size_t failAt :
         {size_t{0}, size_t{2}, size_t{3}, size_t{9}, size_t{12}, bytes.size() - 1, bytes.size()}) {
        for (size_t slice : {1u, 4u, 1u << 20}) {
            TJwwLineSource source(PieceReader(bytes, 5, failAt), slice);
            const auto lines = Drain(source);
            EXPECT_TRUE(source.Failed()) << "fail at " << failAt << ", slice " << slice;
            ASSERT_LT(lines.size(), whole.size()) << "fail at " << failAt;
            EXPECT_TRUE(std::equal(lines.begin(), lines.end(), whole.begin()))
                << "fail at " << failAt << ", slice " << slice;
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
