// Files and keys over the OS: atomic replacement and the injected failures
// (whatever happens, no temporary file is left and the target is never half
// written), the file tests and the Escape key state.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/os.h"
#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;
using platform::testing::WriteFault;

class SaveFileAtomicTest : public ::testing::Test {
  protected:
    size_t FilesInDir() const {
        // FilesInDir counts every entry, directories too, so the tests can see that nothing is
        // left beside the target.
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir_.path()), {}));
    }

    // target_ is built from dir_, so dir_ must stay declared first: members are initialised in
    // declaration order.
    TempDir dir_{"kw62-platform"};
    std::u16string target_ = (dir_ / "JWC_TEMP.TXT").u16string();
};

TEST_F(SaveFileAtomicTest, WritesAndReplaces) {
    ASSERT_TRUE(platform::SaveFileAtomic(target_, "old"));
    ASSERT_TRUE(platform::SaveFileAtomic(target_, "new contents"));
    EXPECT_EQ(platform::ReadFileBytes(target_).value_or("?"), "new contents");
    // A single entry after two saves shows that replacing the target leaves no second file behind.
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(SaveFileAtomicTest, EveryFailureLeavesNoFileBehind) {
    // Each fault follows a good save of "previous". The failing save must then leave neither the
    // old target nor any other file, as the next two checks require.
    for (WriteFault fault : {WriteFault::AtOpen, WriteFault::Midway, WriteFault::AtRename}) {
        ASSERT_TRUE(platform::SaveFileAtomic(target_, "previous"));
        platform::testing::InjectWriteFault(fault);
        EXPECT_FALSE(platform::SaveFileAtomic(target_, "a longer text that fails"));
        EXPECT_FALSE(platform::IsFile(target_)) << static_cast<int>(fault);
        EXPECT_EQ(FilesInDir(), 0u) << static_cast<int>(fault);
    }
    // The fault is one-shot.
    EXPECT_TRUE(platform::SaveFileAtomic(target_, "ok"));
}

TEST_F(SaveFileAtomicTest, PiecesBecomeTheFileOnlyOnCommit) {
    ASSERT_TRUE(platform::SaveFileAtomic(target_, "previous"));
    {
        // Write only gathers the pieces. Commit alone turns them into the target's contents, and
        // until then reads still see "previous".
        platform::AtomicFileWriter writer(target_);
        EXPECT_TRUE(writer.Write("hd\r\n"));
        EXPECT_TRUE(writer.Write("bz\r\n"));
        EXPECT_EQ(platform::ReadFileBytes(target_).value_or("?"), "previous");  // not yet
        EXPECT_TRUE(writer.Commit());
    }
    EXPECT_EQ(platform::ReadFileBytes(target_).value_or("?"), "hd\r\nbz\r\n");
    {
        // dropped is destroyed at the closing brace without Commit, and the check after it expects
        // the folder empty.
        platform::AtomicFileWriter dropped(target_);
        EXPECT_TRUE(dropped.Write("half"));
    }  // never committed: nothing half-written may stay, not even the old file
    EXPECT_EQ(FilesInDir(), 0u);
}

TEST_F(SaveFileAtomicTest, TargetIsADirectoryOrFolderMissing) {
    // A directory under the target's name makes the save fail. The directory must be left as it
    // was, with nothing written beside it.
    fs::create_directories(dir_ / "JWC_TEMP.TXT");
    EXPECT_FALSE(platform::SaveFileAtomic(target_, "x"));
    EXPECT_TRUE(fs::is_directory(dir_ / "JWC_TEMP.TXT"));
    EXPECT_EQ(FilesInDir(), 1u);  // only the directory; no temporary file
    // A missing parent folder is not created; the save just returns false.
    EXPECT_FALSE(platform::SaveFileAtomic((dir_ / "nowhere" / "x.txt").u16string(), "x"));
}

TEST_F(SaveFileAtomicTest, ReadMissingOrVanishedFile) {
    // For a missing file, and for a directory, ReadFileBytes gives an empty optional rather than
    // an empty string.
    EXPECT_FALSE(platform::ReadFileBytes(target_).has_value());
    EXPECT_FALSE(platform::ReadFileBytes(dir_.path().u16string()).has_value());
    ASSERT_TRUE(platform::SaveFileAtomic(target_, "x"));
    // The callback given to BeforeNextRead deletes the target, and ReadFileBytes must then come
    // back empty for a file that existed a moment before.
    platform::testing::BeforeNextRead([&] { platform::DelFile(target_); });
    EXPECT_FALSE(platform::ReadFileBytes(target_).has_value());
}

using FileReaderTest = SaveFileAtomicTest;

// A file read a piece at a time gives its bytes in order, then 0 for as long
// as it is asked; an injected failure gives exactly the bytes before it, then
// nothing, every time.
TEST_F(FileReaderTest, ReadsPiecesAndReportsAFailureMidway) {
    std::string contents;
    for (int i = 0; i < 5000; ++i) contents += std::to_string(i) + "\r\n";
    ASSERT_TRUE(platform::SaveFileAtomic(target_, contents));
    // SIZE_MAX means no injected failure. The other failAt values put the failure before the first
    // byte, after one byte, at 4095, one byte short of the end and exactly at the end.
    const size_t never = SIZE_MAX;
    for (size_t failAt :
         {never, size_t{0}, size_t{1}, size_t{4095}, contents.size() - 1, contents.size()}) {
        for (size_t piece : {size_t{1}, size_t{1000}, size_t{1} << 16}) {
            // The fault is armed again for every piece size, because each reader uses it up.
            if (failAt != never) platform::testing::FailReadAfter(failAt);
            platform::FileReader file(target_);
            ASSERT_TRUE(file.IsOpen());
            std::string got;
            std::string buf(piece, '\0');
            std::optional<size_t> n;
            while ((n = file.Read(buf)) && *n > 0) got.append(buf, 0, *n);
            if (failAt == never) {
                EXPECT_EQ(got, contents) << piece;
                EXPECT_EQ(file.Read(buf), 0u) << "the end stays the end";
            } else {
                // When failAt equals contents.size(), all 28890 bytes arrive and the failure takes
                // the place of the end, so n is empty rather than 0.
                EXPECT_EQ(got, contents.substr(0, failAt)) << failAt << " " << piece;
                EXPECT_FALSE(n.has_value()) << failAt << " " << piece;
                EXPECT_FALSE(file.Read(buf).has_value()) << "a failure stays a failure";
            }
        }
    }
    // The failure is one-shot, and ReadFileBytes reads through it.
    platform::testing::FailReadAfter(10);
    // The first ReadFileBytes meets the armed failure after 10 bytes and gives nothing, not those
    // 10 bytes. The second runs with no fault.
    EXPECT_FALSE(platform::ReadFileBytes(target_).has_value());
    EXPECT_EQ(platform::ReadFileBytes(target_).value_or("?"), contents);
}

TEST_F(FileReaderTest, OpensNoMissingFileOrDirectory) {
    EXPECT_FALSE(platform::FileReader(target_).IsOpen());
    EXPECT_FALSE(platform::FileReader(dir_.path().u16string()).IsOpen());
    // FileReader opens neither a directory nor an empty path, and IsOpen reports this.
    EXPECT_FALSE(platform::FileReader(u"").IsOpen());
    ASSERT_TRUE(platform::SaveFileAtomic(target_, "x"));
    // The callback deletes the target before this reader opens it. Read on a reader that never
    // opened then gives an empty optional, not 0.
    platform::testing::BeforeNextRead([&] { platform::DelFile(target_); });
    platform::FileReader vanished(target_);
    EXPECT_FALSE(vanished.IsOpen());
    char byte = 0;
    EXPECT_FALSE(vanished.Read({&byte, 1}).has_value());
}

// A directory, an empty path and a path in a missing folder all count as no file, and DelFile
// returns false for each.
TEST_F(SaveFileAtomicTest, IsFileAndDelFile) {
    const auto file = (dir_ / "寸法.txt").u16string();
    ASSERT_TRUE(platform::SaveFileAtomic(file, "x"));
    EXPECT_TRUE(platform::IsFile(file));
    EXPECT_FALSE(platform::IsFile(dir_.path().u16string()));  // a directory is not a file
    EXPECT_FALSE(platform::IsFile(u""));
    EXPECT_TRUE(platform::DelFile(file));
    EXPECT_FALSE(platform::IsFile(file));
    EXPECT_FALSE(platform::DelFile(file));  // already gone
    EXPECT_FALSE(platform::DelFile(dir_.path().u16string()));
    EXPECT_FALSE(platform::DelFile(u""));
    EXPECT_FALSE(platform::DelFile((dir_ / "missing" / "x.txt").u16string()));
}

TEST(EscPressed, FollowsTheKeyState) {
    // Escape starts up and EscPressed follows each SetEscapeDown. The test leaves the key up again
    // so that later tests start from the same state.
    EXPECT_FALSE(platform::EscPressed());
    platform::testing::SetEscapeDown(true);
    EXPECT_TRUE(platform::EscPressed());
    platform::testing::SetEscapeDown(false);
    EXPECT_FALSE(platform::EscPressed());
}

TEST(ExecutablePath, NamesTheTestProgram) {
    // Only the test binary's name has to appear in the path; the rest of it depends on where the
    // program runs from.
    const std::u16string path = platform::ExecutablePath();
    EXPECT_NE(path.find(u"test_platform"), std::u16string::npos);
}

}  // namespace
