// A dialog run in a folder of its own: the executable's path points there, so
// the exchange file and the settings file of the run are files of the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/Unit1.h"
#include "platform/os.h"
#include "platform/ui_headless.h"
#include "support/golden_file.h"

namespace dialog_test {

namespace fs = std::filesystem;
namespace headless = platform::ui::headless;

// The selection, stored settings and command list the end-to-end run uses too.
inline fs::path E2eData(const std::string& name) {
    return golden::TestData("../e2e/data/" + name);
}

using golden::ReadBytes;

// A file of one line as the host reads it, in its code page: a note alone.
inline std::string OneLineFile(std::u16string_view line) {
    return platform::EncodeAnsi(line) + "\r\n";
}

class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::Reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '-';
        dir_ = fs::temp_directory_path() / ("kw62-dialog-" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        headless::SetExeName((dir_ / "kw62.exe").u16string());
    }
    void TearDown() override {
        form_.reset();
        headless::Reset();
        fs::remove_all(dir_);
    }

    fs::path File(const std::string& name) const { return dir_ / name; }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    void CopyIn(const fs::path& from, const std::string& name) {
        fs::copy_file(from, File(name), fs::copy_options::overwrite_existing);
    }
    std::optional<std::string> Read(const std::string& name) const { return ReadBytes(File(name)); }

    // A new dialog, shown as the application shows it.
    TForm1& Show() {
        form_ = std::make_unique<TForm1>();
        headless::Show(*form_);
        return *form_;
    }

    fs::path dir_;
    std::unique_ptr<TForm1> form_;
};

}  // namespace dialog_test
