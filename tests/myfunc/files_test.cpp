// File and key routines of MyFunc over the platform layer.
#include <gtest/gtest.h>

#include <filesystem>

#include "MyFunc.h"
#include "platform/os.h"

namespace {

// Path turns a filesystem path into the UTF-16 string that IsFile, DelFile and SaveFileAtomic
// take, so a name such as 寸法.txt goes through unchanged.
std::u16string Path(const std::filesystem::path& p) {
    return p.u16string();
}

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder name joins the gtest random seed and the test's name, so each test gets its
        // own folder; remove_all first clears whatever an earlier run with the same seed left
        // there.
        dir_ = std::filesystem::temp_directory_path() /
               ("kw62-myfunc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(FilesTest, IsFileAndDelFile) {
    const auto file = dir_ / "寸法.txt";
    ASSERT_TRUE(platform::SaveFileAtomic(Path(file), "x"));
    EXPECT_TRUE(IsFile(Path(file)));
    EXPECT_FALSE(IsFile(Path(dir_)));  // a directory is not a file
    EXPECT_FALSE(IsFile(u""));
    EXPECT_TRUE(DelFile(Path(file)));
    EXPECT_FALSE(IsFile(Path(file)));
    EXPECT_FALSE(DelFile(Path(file)));  // already gone
    // DelFile refuses a directory, so this stays false and the folder is left for TearDown to
    // remove.
    EXPECT_FALSE(DelFile(Path(dir_)));
    EXPECT_FALSE(DelFile(u""));
    EXPECT_FALSE(DelFile(Path(dir_ / "missing" / "x.txt")));
}

// EscPressed reads the key state set through platform::testing, so it starts false and follows
// each SetEscapeDown call.
TEST(EscPressed, FollowsTheKeyState) {
    EXPECT_FALSE(EscPressed());
    platform::testing::SetEscapeDown(true);
    EXPECT_TRUE(EscPressed());
    platform::testing::SetEscapeDown(false);
    EXPECT_FALSE(EscPressed());
}

}  // namespace
