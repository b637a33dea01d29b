// Hostile selection files, end to end: whatever the host (or anything else)
// leaves in JWC_TEMP.TXT, the run ends normally and writes a command list that
// carries what could be read. The small files live in tests/data/hostile; the
// large ones are made here.
#include <optional>
#include <string>
#include <vector>

#include "run_support.h"
#include "support/golden_file.h"

namespace reliability {
namespace {

using Lines = std::vector<std::u16string>;

// No value when the file cannot be read. A missing file must fail its case,
// not read as empty: empty.txt and mark_utf16le_only.txt expect just what no
// bytes at all would give.
std::optional<std::string> Fixture(const std::string& name) {
    return golden::ReadBytes(golden::TestData("hostile/" + name));
}

// An empty model still answers the host: "hd" and the layer it started on.
const Lines kNothingRead{u"hd", u"lg0", u"ly0"};

struct HostileFile {
    const char* name;
    bool utf8Mark;  // the command list keeps the selection's encoding
    Lines expected;
};

const HostileFile kHostileFiles[] = {
    {"empty.txt", false, kNothingRead},
    {"mark_utf8_only.txt", true, kNothingRead},
    {"mark_utf16le_only.txt", false, kNothingRead},
    // The odd last byte is a line of its own, U+FFFD, which no rule takes.
    {"utf16le_odd_length.txt",
     false,
     {u"hd", u"lg0", u"ly0", u"lc1", u"lt1", u"ci 1 2 3", u"cn1", u"cc0", kDefaultFontLine, u"z3",
      u"ch 0 0 2 0 \"1.2m"}},
    // Broken sequences become U+FFFD: the circle's radius is no number, so the
    // circle is dropped (its pen lines stay); the texts, words before their
    // numbers, are no lengths and stay as they are.
    {"utf8_broken_after_mark.txt",
     true,
     {u"hd", u"lg0", u"ly0", u"cn1", u"cc0", kDefaultFontLine,
      u"ch 0 0 2 0 \"寸法\uFFFD\uFFFD 1200", u"lc1", u"lt1",
      u"ch 0 0 2 0 \"\uFFFD\uFFFD\uFFFD 900"}},
    // NUL bytes are dropped wherever they stand, in keywords, numbers and texts.
    {"nul_bytes.txt",
     false,
     {u"hd", u"lg0", u"ly0", u"lc1", u"lt1", u"ci 1 2 3", u"cn1", u"cc0", kDefaultFontLine,
      u"ch 0 0 2 0 \"1.2m", u"lc5", u"0 0 10 10"}},
    // Numbers beyond a double read as 0; a text of 400 digits states no
    // length and one whose length overflows stays as it was; ‹1e999› is no
    // length, the word "e" being no unit.
    {"huge_numbers.txt",
     false,
     {u"hd", u"lg0", u"ly0", u"lc1", u"lt1", u"ci 0 5 7", u"ci 3 4 1E308", u"cn1", u"cc0",
      kDefaultFontLine, u"ch 0 0 2 0 \"" + std::u16string(400, u'9'), u"ch 0 0 2 0 \"1e999",
      u"ch 0 0 2 0 \"" + std::u16string(308, u'9') + u"km", u"lc0", u"1 2 0 0"}},
};

TEST_F(RunFolder, HostileFilesGiveTheCommandListOfWhatCouldBeRead) {
    for (const HostileFile& file : kHostileFiles) {
        SCOPED_TRACE(file.name);
        const std::optional<std::string> bytes = Fixture(file.name);
        if (!bytes) {
            ADD_FAILURE() << "cannot read the fixture hostile/" << file.name;
            continue;
        }
        WriteSelection(*bytes);
        EXPECT_TRUE(Run());
        const auto written = Written();
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(written->utf8Mark, file.utf8Mark);
        EXPECT_EQ(written->lines, file.expected) << Show(written->lines);
    }
}

// What each keyword gives with 1 to 10 fields (values 1, 2, 3 ...), one
// character per field count: '.' nothing, L line, C circle, A arc, T text,
// P point, M mark, B block, 2/3/4 solids of 2, 3 and 4 points, c/e/o/g the
// circular solids. A field count that no rule of the keyword accepts falls
// through, and any line of four fields is then a line.
struct KeywordCase {
    const char* keyword;
    const char* byFieldCount;
};
constexpr KeywordCase kKeywords[] = {
    {"file=x", ".........."},  {"hk", ".........."},     {"hs", "...L......"},
    {"hzs", ".........."},     {"hcw", "...L......"},    {"hch", "...L......"},
    {"hcd", "...L......"},     {"hcc", "...L......"},    {"bz", ".........."},
    {"hn", "...L......"},      {"hrgb", "...L......"},   {"lgn", ".........."},
    {"lyn", ".........."},     {"lg1", ".........."},    {"ly2", ".........."},
    {"lc3", ".........."},     {"lt4", ".........."},    {"lw5", ".........."},
    {"cn$font", ".........."}, {"cn6", ".........."},    {"cc7", ".........."},
    {"z1", ".........."},      {"z2", ".........."},     {"z3", ".........."},
    {"z4", ".........."},      {"z5", ".........."},     {"pn8", ".........."},
    {"pl", ".........."},      {"msg", ".........."},    {"#", ".........."},
    {"hp1", ".........."},     {"hhp2ln", ".........."}, {"ci", "...C...AAA"},
    {"ch", "...L.TTTTT"},      {"cv", "...L.TTTTT"},     {"cs", "...L.TTTTT"},
    {"cr", "...L.TTTTT"},      {"co", "...L.TTTTT"},     {"cp", "...L.TTTTT"},
    {"ct", "...L.TTTTT"},      {"ck", "...L.TTTTT"},     {"cz", "...L.TTTTT"},
    {"c2", "...L.TTTTT"},      {"pt", "..PL.MMMMM"},     {"BL", "...BBBBBBB"},
    {"sl", "...L2.3.44"},      {"sc", "...L....cc"},     {"se", "...L....ee"},
    {"so", "...L....oo"},      {"sg", "...L....gg"},     {"unknown", "...L......"},
};

char KindLetter(const TJGdata& m) {
    if (m.EntN == 0) return '.';
    constexpr std::string_view kLetters = "?LCATPMxB234ceog";  // by kind code 0-15
    const int32_t kind = m.EntNo[0].yn;
    return kind >= 0 && kind < static_cast<int32_t>(kLetters.size())
               ? kLetters[static_cast<size_t>(kind)]
               : '?';
}

TEST_F(RunFolder, EveryKeywordWithEveryFieldCountFromOneToTen) {
    for (const KeywordCase& c : kKeywords) {
        for (int n = 1; n <= 10; ++n) {
            std::string line = c.keyword;
            for (int k = 1; k < n; ++k) (line += ' ') += std::to_string(k);
            SCOPED_TRACE(line);
            WriteSelection(line + "\r\n");
            EXPECT_TRUE(Run());
            EXPECT_LE(model_->EntN, 1);
            EXPECT_EQ(KindLetter(*model_), c.byFieldCount[n - 1]);
            const auto written = Written();
            ASSERT_TRUE(written.has_value());
            ASSERT_GE(written->lines.size(), 3u);
            EXPECT_EQ(written->lines.front(), u"hd");
        }
    }
}

TEST_F(RunFolder, TenMegabyteLinePassesThroughWhole) {
    // A text with no length in it is not converted and must reach the host whole.
    const std::string text = "寸法" + std::string(10u << 20, 'x');
    WriteSelection(
        "\xEF\xBB\xBF"
        "ch 0 0 2 0 \"" +
        text + "\r\nci 1 2 3\r\n");
    EXPECT_TRUE(Run());
    const auto written = Written();
    ASSERT_TRUE(written.has_value());
    ASSERT_EQ(written->lines.size(), 10u) << "hd, layers, text group, text, pen, circle";
    EXPECT_EQ(written->lines[6], u"ch 0 0 2 0 \"" + platform::FromUtf8(text));
    EXPECT_EQ(written->lines.back(), u"ci 1 2 3");
}

TEST_F(RunFolder, LineOfAHundredThousandFieldsKeepsItsFirstFourHundred) {
    std::string names = "lgn";
    std::string text = "ch 1 2 3 4";
    std::string colours = "hrgb";
    for (int k = 1; k <= 100000; ++k) {
        // Appended piece by piece: MinGW's -O3 misreads " n" + number as an overlapping copy.
        const std::string number = std::to_string(k);
        (names += " n") += number;
        (text += " t") += number;
        (colours += ' ') += number;
    }
    WriteSelection(names + "\r\n" + colours + "\r\n" + text + "\r\n");
    EXPECT_TRUE(Run({}));  // nothing converted
    // The name joins fields 1 to 399 behind the keyword, each after one blank.
    const std::u16string& name = model_->LGrpName[0];
    EXPECT_EQ(std::count(name.begin(), name.end(), u' '), 399);
    EXPECT_TRUE(name.ends_with(u" n399")) << name.size();
    // RGB takes 356 of the 399 values and nothing beyond its end.
    EXPECT_EQ(model_->RGB.front(), 1);
    EXPECT_EQ(model_->RGB.back(), 356);
    EXPECT_FALSE(model_->Zusun);
    // The text is field 5 alone: without a double quote it ends at a blank.
    ASSERT_EQ(model_->EntTextN, 1);
    EXPECT_EQ(model_->EntText[0].st, u"t1");
    const auto written = Written();
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->lines.back(), u"ch 1 2 3 4 \"t1");
}

TEST_F(RunFolder, AMillionPolylineStartsNumberTheNextLine) {
    std::string bytes;
    bytes.reserve(4'000'100);
    for (int k = 0; k < 1'000'000; ++k) bytes += "pl\r\n";
    bytes += "0 0 10 10\r\n#\r\n";
    WriteSelection(bytes);
    EXPECT_TRUE(Run());
    ASSERT_EQ(model_->EntN, 1);
    ASSERT_EQ(model_->EntLineN, 1);
    EXPECT_EQ(model_->EntLine[0].CrvNo, 1'000'000);
    const auto written = Written();
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->lines, (Lines{u"hd", u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 10 10"}))
        << Show(written->lines);
}

}  // namespace
}  // namespace reliability
