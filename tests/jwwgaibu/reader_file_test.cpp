// Reading selection files: the three encodings, golden model, and files that
// are missing, unreadable or malformed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "jwwgaibu/JwwGaibu.h"
#include "model_dump.h"
#include "platform/os.h"
#include "reader.h"
#include "reader_support.h"
#include "support/golden_file.h"
#include "support/selection_generator.h"
#include "support/u8.h"

namespace {

std::u16string DataPath(const std::string& name) {
    return golden::TestData(name).u16string();
}

// Every encoding of the same selection gives the same model; only MojiCode
// tells UTF-8 apart.
TEST(ReaderFile, ThreeEncodingsGiveTheGoldenModel) {
    const struct {
        const char* file;
        bool utf8;
    } cases[] = {
        {"selection_cp932.txt", false},
        {"selection_utf8bom.txt", true},
        {"selection_utf16le.txt", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TJGdata m;
        EXPECT_TRUE(m.OpenTempFile(DataPath(c.file)));
        EXPECT_EQ(m.MojiCode, c.utf8);
        m.MojiCode = false;
        // The same bytes through a reader kept after the read, which can
        // still say which dimension line it held last.
        const std::string bytes = golden::ReadBytes(golden::TestData(c.file)).value_or("");
        TJGdata read;
        TJwwReader reader(read);
        ASSERT_TRUE(reader.Read(TJwwMemoryReader(bytes)));
        read.MojiCode = false;
        EXPECT_EQ(DumpModel(m), DumpModel(read));
        golden::ExpectGolden(DumpRead(read, reader), golden::TestData("selection_basic.model"));
    }
}

TEST(ReaderFile, BigEndianUtf16GivesTheSameModel) {
    std::string bytes = golden::ReadBytes(golden::TestData("selection_utf16le.txt")).value_or("");
    ASSERT_FALSE(bytes.empty());
    ASSERT_EQ(bytes.size() % 2, 0u);
    for (size_t i = 0; i < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
    TJGdata m;
    m.MojiCode = true;
    m.ReadTempBytes(bytes);
    EXPECT_FALSE(m.MojiCode);
    TJGdata read;
    TJwwReader reader(read);
    ASSERT_TRUE(reader.Read(TJwwMemoryReader(bytes)));
    EXPECT_EQ(DumpModel(m), DumpModel(read));
    golden::ExpectGolden(DumpRead(read, reader), golden::TestData("selection_basic.model"));
}

// Lines handed to one reader one at a time make the read of the file they
// form: what a line sets holds for the lines after it.
TEST(ReaderFile, LineByLineReadsAsTheFile) {
    const std::u16string lines[] = {
        u"lg3", u"lc5", u"z3",  u"hhp7",     u" 0 0 1 1",       u"pl",  u" 1 1 2 2", u" 2 2 3 3",
        u"#",   u"lc6", u"msg", u" 0 0 3 4", u"cs 1 1 1 0 \"5", u"msg", u" 0 0 9 9", u"ci 0 0 1",
    };
    TJGdata byLine;
    TJwwReader reader(byLine);
    std::u16string text;
    for (const std::u16string& line : lines) {
        reader.ReadTempLine(line);
        text += line + u"\n";
    }
    reader.EndOfFile();
    ASSERT_EQ(byLine.EntN, 6);
    EXPECT_EQ(byLine.EntLine[0].att.LGrp, 3);
    EXPECT_EQ(byLine.EntLine[0].att.Col, 5);
    EXPECT_EQ(byLine.EntLine[0].att.Attr, 4);
    EXPECT_EQ(byLine.EntLine[0].att.IPNo, 7);
    EXPECT_EQ(byLine.EntLine[2].CrvNo, 1);
    EXPECT_EQ(byLine.EntDimN, 1);
    EXPECT_EQ(byLine.EntLine[3].x2, 9);  // the line no figure claimed, kept
    auto file = ReadSelection(text);
    file->MojiCode = false;
    EXPECT_EQ(DumpRead(byLine, reader), DumpRead(*file, file->reader));
}

// The points a reader of the golden file would check first, spelled out.
TEST(ReaderFile, Cp932FileKeepsTheCharactersThatShiftJisWouldChange) {
    TJGdata m;
    ASSERT_TRUE(m.OpenTempFile(DataPath("selection_cp932.txt")));
    EXPECT_EQ(m.ZumenFile, u"C:\\jww\\図面 第1版.jww") << U8(m.ZumenFile);
    ASSERT_GE(m.EntTextN, 2);
    EXPECT_EQ(m.EntText[0].st, u"寸法 1,234.5mm ㎡") << U8(m.EntText[0].st);
    // 0x817C is the full-width hyphen-minus, 0x955C and 0x835C end in the byte
    // of the backslash, and 0x8740 is from the NEC row.
    EXPECT_EQ(m.EntText[1].st, u"①\uFF0D２ 表示ソフト\\") << U8(m.EntText[1].st);
    // The name follows the keyword after a blank, which it keeps.
    EXPECT_EQ(m.LGrpName[1], u" 平面図　①") << U8(m.LGrpName[1]);
    EXPECT_EQ(m.CurFont, u"ＭＳ ゴシック") << U8(m.CurFont);
}

TEST(ReaderFile, MissingOrUnreadableFilesLeaveTheDefaults) {
    const std::string dir = ::testing::TempDir() + "kw62_reader_dir";
    std::filesystem::create_directories(std::filesystem::u8path(dir));
    const std::u16string paths[] = {
        DataPath("no_such_selection.txt"),
        platform::FromUtf8(dir),
        u"",
    };
    const std::string pristine = DumpModel(TJGdata());
    for (const auto& path : paths) {
        TJGdata m;
        m.MojiCode = true;
        EXPECT_FALSE(m.OpenTempFile(path)) << U8(path);
        EXPECT_FALSE(m.MojiCode);
        EXPECT_EQ(DumpModel(m), pristine) << U8(path);
    }
}

TEST(ReaderFile, FileThatVanishesBeforeItIsReadLeavesTheDefaults) {
    const std::string path = ::testing::TempDir() + "kw62_vanishing.txt";
    std::ofstream(std::filesystem::u8path(path), std::ios::binary) << "\xEF\xBB\xBF"
                                                                      "ci 1 2 3\n";
    const std::u16string name = platform::FromUtf8(path);
    platform::testing::BeforeNextRead([&] { platform::DelFile(name); });
    TJGdata m;
    EXPECT_FALSE(m.OpenTempFile(name));
    EXPECT_FALSE(m.MojiCode);
    EXPECT_EQ(m.EntN, 0);
}

// A selection of several slices, as a file and as its bytes; the file is
// named after the test that made it, since tests may run side by side.
struct LargeSelection {
    LargeSelection() {
        selection::Options options;
        options.entities = 40000;
        options.utf8 = true;
        bytes = selection::MakeSelectionFile(options);
        path = std::filesystem::u8path(
            ::testing::TempDir() + "kw62_large_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
        std::ofstream(path, std::ios::binary) << bytes;
        name = path.u16string();
    }
    ~LargeSelection() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }

    std::string bytes;
    std::filesystem::path path;
    std::u16string name;
};

const LargeSelection& Large() {
    static const LargeSelection large;
    return large;
}

TEST(ReaderFile, FileReadInSlicesGivesTheModelOfItsBytes) {
    ASSERT_GT(Large().bytes.size(), 2u << 20);
    TJGdata file;
    ASSERT_TRUE(file.OpenTempFile(Large().name));
    EXPECT_EQ(file.EntN, 40000);
    TJGdata bytes;
    bytes.ReadTempBytes(Large().bytes);
    EXPECT_EQ(DumpModel(file), DumpModel(bytes));
}

// A disk error midway counts as a file that cannot be read: whatever was read
// before it, also after the first slices have been taken into the model, is
// dropped, and the model stays as it was created.
TEST(ReaderFile, ReadFailureMidwayLeavesTheDefaults) {
    const std::string pristine = DumpModel(TJGdata());
    for (size_t failAt : {size_t{0}, size_t{2}, size_t{3}, size_t{1} << 20, size_t{3} << 19,
                          Large().bytes.size()}) {
        platform::testing::FailReadAfter(failAt);
        TJGdata m;
        EXPECT_FALSE(m.OpenTempFile(Large().name)) << failAt;
        EXPECT_FALSE(m.MojiCode) << failAt;
        EXPECT_EQ(DumpModel(m), pristine) << failAt;
    }
}

}  // namespace
