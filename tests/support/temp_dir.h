// Test helper: a fresh, empty folder per test, named after the test, removed
// afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class TempDir {
  public:
    // Must be built inside a running test; it names the folder prefix-suite-test, for example
    // "db-Reader-Empty", and first removes any folder left under that name so each test starts
    // empty.
    explicit TempDir(const std::string& prefix) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (prefix + "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // No copies, so only one object ever removes the folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};
