// Test helper: golden files, compared byte for byte; a mismatch writes the
// actual output beside the golden file as NAME.new for review.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace golden {

// A file under tests/data. The folder is "Z:/..." in the Windows build, where
// Wine maps the Unix root to drive Z:; std::filesystem takes both forms, and
// reads the golden file without the file layer that the tests examine.
inline std::filesystem::path TestData(const std::string& name) {
    return std::filesystem::u8path(std::string(KW62_TEST_DATA) + "/" + name);
}

// A file's bytes, or nothing when it cannot be read: the tests' one reader of
// their data files.
inline std::optional<std::string> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string Shown(const std::filesystem::path& path) {
    const std::u8string s = path.generic_u8string();
    return std::string(s.begin(), s.end());
}

// True when actual is the golden file's bytes exactly. Otherwise writes
// actual to golden.new (a missing golden file included, so that a new case
// can be reviewed and renamed into place) and fails naming that file.
inline bool ExpectGolden(const std::string& actual, const std::filesystem::path& golden) {
    const std::optional<std::string> expected = ReadBytes(golden);
    if (expected && actual == *expected) return true;
    std::filesystem::path review = golden;
    review += ".new";
    std::ofstream out(review, std::ios::binary);
    const bool written = static_cast<bool>(out << actual << std::flush);
    const std::string where = written ? "; the actual output is in " + Shown(review)
                                      : "; and " + Shown(review) + " could not be written";
    if (!expected) {
        ADD_FAILURE() << Shown(golden) << " is missing" << where;
    } else {
        EXPECT_EQ(actual, *expected) << Shown(golden) << " differs" << where;
    }
    return false;
}

}  // namespace golden
