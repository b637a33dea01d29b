// A whole run of kw62 on a selection file in a folder of its own: the file is
// read, the chosen strings converted and the command list written back over
// it, as the dialog does after OK. Tests look at what the host would find.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "conversion/conversion.h"
#include "platform/os.h"
#include "platform/text_file.h"
#include "support/style_named.h"
#include "support/temp_dir.h"

namespace reliability {

namespace fs = std::filesystem;

// Metres, two decimals, half up; every text and dimension figure converted.
inline const ConversionChoices kMetres{2, 1, {StyleNamed(u"m"), 2, 2, 0}};

// The font line the writer sends first when the selection named no font.
inline const std::u16string kDefaultFontLine = u"cn\"$<ＭＳ ゴシック>";

// What the host finds after the run: the command list's lines and its encoding.
struct CommandList {
    bool utf8Mark = false;
    std::vector<std::u16string> lines;
};

class RunFolder : public ::testing::Test {
  protected:
    // The clock in the folder's name keeps two runs of the suite on one
    // machine apart.
    RunFolder()
        : dir_("kw62-reliability-" +
               std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())),
          path_((dir_ / "JWC_TEMP.TXT").u16string()) {}

    void WriteSelection(std::string_view bytes) const {
        ASSERT_TRUE(platform::SaveFileAtomic(path_, bytes));
    }

    // Reading, conversion and writing, as after OK; the model is kept for a
    // look. The command list is written even when no string changed (where OK
    // leaves the file alone), so that every input shows what the writer makes
    // of what the reader took.
    bool Run(const ConversionChoices& choices = kMetres) {
        model_ = std::make_unique<TJGdata>();
        model_->OpenTempFile(path_);
        model_->S_Init();
        ConvertStrings(*model_, choices);
        QueueCommandList(*model_);
        return model_->SaveTempFile(path_);
    }

    // The command list as the host reads it, or nothing when there is no file.
    std::optional<CommandList> Written() const {
        const auto bytes = platform::ReadFileBytes(path_);
        if (!bytes) return std::nullopt;
        platform::TextEncoding encoding;
        CommandList list;
        list.lines = platform::SplitLines(platform::DecodeText(*bytes, encoding));
        list.utf8Mark = encoding == platform::TextEncoding::Utf8Bom;
        return list;
    }

    // Files in the folder: only JWC_TEMP.TXT, or nothing; never a temporary file.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    TempDir dir_;
    std::u16string path_;
    std::unique_ptr<TJGdata> model_;
};

// Lines shown one per line in a failure message.
inline std::string Show(const std::vector<std::u16string>& lines) {
    std::string out;
    for (const auto& line : lines) out += "  " + platform::ToUtf8(line) + "\n";
    return out;
}

}  // namespace reliability
