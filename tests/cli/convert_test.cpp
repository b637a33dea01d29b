// kw62-cli convert: the dialog's OK from the command line, its refusals and
// errors, and the dry-run preview.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/Cli.h"
#include "conversion/conversion.h"
#include "platform/os.h"
#include "support/golden_file.h"
#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;

// Fixture that gives each test a copy of the CP932 test selection, saved as JWC_TEMP.TXT in a
// temporary folder of its own, and runs the convert command on it with an empty standard input.
class ConvertCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        selection_ = Read(golden::TestData("selection_cp932.txt"));
        // Read turns a failed read into an empty string, so this check stops the tests when the
        // test data cannot be found.
        ASSERT_FALSE(selection_.empty());
        file_ = Path("JWC_TEMP.TXT");
        ASSERT_TRUE(platform::SaveFileAtomic(fs::path(file_).u16string(), selection_));
    }
    // Path("") names the temporary folder itself, which the unreadable-selection test relies on.
    std::string Path(const std::string& name) const {
        return platform::ToUtf8((dir_ / name).u16string());
    }
    static std::string Read(const fs::path& p) {
        return platform::ReadFileBytes(p.u16string()).value_or("");
    }
    // The arguments are taken by value so "convert" can be put in front; out_ and err_ are
    // overwritten on each call, so checks see only the latest run.
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), "convert");
        std::istringstream in;
        std::ostringstream out, err;
        const int status = cli::Run(args, in, out, err);
        out_ = out.str();
        err_ = err.str();
        return status;
    }

    // Declared before the strings and before SetUp runs, so Path and the saved selection already
    // have their folder.
    TempDir dir_{"kw62-cli"};
    std::string selection_, file_, out_, err_;
};

TEST_F(ConvertCommand, WritesTheCommandListInPlaceAsTheDialogWould) {
    EXPECT_EQ(Run({"--style", "3", "--decimals", "2", "--round", "half-up", file_}), 0) << err_;
    EXPECT_EQ(err_, "kw62-cli: 1 dimension figure and 0 texts changed\n");
    EXPECT_EQ(Read(file_), Read(golden::TestData("golden/selection_cp932.txt.metres.txt")));
}

// The plan in its own hand: --group and --no-unit give the dialog's command list.
TEST_F(ConvertCommand, TakesTheHostsForm) {
    const std::string plan = Path("plan.txt");
    ASSERT_TRUE(platform::SaveFileAtomic(fs::path(plan).u16string(),
                                         Read(golden::TestData("selection_plan.txt"))));
    EXPECT_EQ(Run({"--style", "mm", "--round", "half-up", "--group", "--no-unit", plan}), 0)
        << err_;
    EXPECT_EQ(Read(plan), Read(golden::TestData("golden/selection_plan.txt.host-form.txt")));
}

// A headless run is never stopped by a key, held in whatever window.
TEST_F(ConvertCommand, TheEscapeKeyDoesNotStopIt) {
    platform::testing::SetEscapeDown(true);
    const int status = Run({"--style", "3", "--decimals", "2", "--round", "half-up", file_});
    // The key is released before any check, so later tests never start with it held down.
    platform::testing::SetEscapeDown(false);
    EXPECT_EQ(status, 0) << err_;
    EXPECT_EQ(Read(file_), Read(golden::TestData("golden/selection_cp932.txt.metres.txt")));
}

TEST_F(ConvertCommand, OutputElsewhereLeavesTheSelection) {
    const std::string out = Path("commands.txt");
    EXPECT_EQ(Run({"--texts", "dim", "--dims", "1", "--style", "′-″1/16", "--output", out, file_}),
              0);
    EXPECT_EQ(Read(out), Read(golden::TestData("golden/selection_cp932.txt.feet-inch.txt")));
    // With --output the selection file keeps its bytes, compared against the copy SetUp saved.
    EXPECT_EQ(Read(file_), selection_);
}

TEST_F(ConvertCommand, EndOfOptionsMarkBeforeOrAfterTheFile) {
    const std::string golden = Read(golden::TestData("golden/selection_cp932.txt.metres.txt"));
    const std::vector<std::string> options = {"--style", "3",       "--decimals",
                                              "2",       "--round", "half-up"};
    for (const auto& tail :
         {std::vector<std::string>{"--", file_}, std::vector<std::string>{file_, "--"}}) {
        // Each pass converts the file in place, so the original is saved again before the next
        // pass.
        ASSERT_TRUE(platform::SaveFileAtomic(fs::path(file_).u16string(), selection_));
        std::vector<std::string> args = options;
        args.insert(args.end(), tail.begin(), tail.end());
        EXPECT_EQ(Run(args), 0) << err_;
        EXPECT_EQ(Read(file_), golden) << tail.front();
    }
    ASSERT_TRUE(platform::SaveFileAtomic(fs::path(file_).u16string(), selection_));
    for (const auto& args : {std::vector<std::string>{file_, "--", "second.txt"},
                             std::vector<std::string>{"--", file_, "second.txt"}}) {
        // A second file name is a usage error whichever side of "--" it stands on.
        EXPECT_EQ(Run(args), 2);
        EXPECT_NE(err_.find("not expected: second.txt"), std::string::npos) << err_;
        // The hint that value gives for a leading "-" must not appear here.
        EXPECT_EQ(err_.find("put --"), std::string::npos) << err_;  // value's hint
    }
    // Neither refused run touched the selection, restored before the loop.
    EXPECT_EQ(Read(file_), selection_);
}

// Nothing changed: the note alone, as after the dialog's OK, in the file or
// in an output of its own.
TEST_F(ConvertCommand, NothingChangedWritesTheNoteAlone) {
    // A selection in which nothing changes under --style m; the expected note is the
    // nothing-changed text behind "h#", encoded in ANSI and closed with CR LF.
    const std::string selection = "hq\r\nch 0 0 1 0 \"abc\r\ncp 0 0 1 0 \"90\r\n";
    const std::string note =
        platform::EncodeAnsi(u"h#" + std::u16string(kNothingChangedNote)) + "\r\n";
    ASSERT_TRUE(platform::SaveFileAtomic(fs::path(file_).u16string(), selection));
    const std::string out = Path("commands.txt");
    // With --output the note goes to that file alone and the selection stays.
    EXPECT_EQ(Run({"--style", "m", "--output", out, file_}), 0);
    EXPECT_EQ(Read(out), note);
    EXPECT_EQ(Read(file_), selection);
    // Without --output the note replaces the selection itself.
    EXPECT_EQ(Run({"--style", "m", file_}), 0);
    EXPECT_EQ(Read(file_), note);
    EXPECT_EQ(err_, "kw62-cli: nothing changed\n");
}

TEST_F(ConvertCommand, NothingToConvertIsRefused) {
    // Texts none and dimensions off leave nothing to do, so the run is refused with status 2 and
    // the file is left as it was.
    EXPECT_EQ(Run({"--texts", "none", "--dims", "off", file_}), 2);
    EXPECT_EQ(err_, "kw62-cli: 変換を行わない指定となっています。\n");
    EXPECT_EQ(Read(file_), selection_);
}

TEST_F(ConvertCommand, BadChoicesAreUsageErrors) {
    EXPECT_EQ(Run({"--texts", "some", file_}), 2);
    EXPECT_NE(err_.find("none, dim, all"), std::string::npos) << err_;
    EXPECT_EQ(Run({"--dims", "yes", file_}), 2);
    EXPECT_NE(err_.find("off, on"), std::string::npos) << err_;
    EXPECT_EQ(Run({"--style", "furlongs", file_}), 2);
    EXPECT_EQ(Read(file_), selection_);
}

TEST_F(ConvertCommand, UnreadableSelectionOrUnwritableOutputFailLoudly) {
    // A selection that cannot be read gives status 1 and exactly one error line.
    EXPECT_EQ(Run({Path("missing.txt")}), 1);
    EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << err_;
    EXPECT_EQ(Run({Path("")}), 1);  // the folder itself
    // An output in a folder that does not exist gives status 1 and "cannot write".
    EXPECT_EQ(Run({"--output", Path("no/such/folder/out.txt"), file_}), 1);
    EXPECT_NE(err_.find("cannot write"), std::string::npos) << err_;
    EXPECT_EQ(Read(file_), selection_);
}

TEST_F(ConvertCommand, DryRunPreviewsChangesAndWritesNothing) {
    EXPECT_EQ(Run({"--dry-run", "--style", "m", "--decimals", "2", "--round", "2", file_}), 0)
        << err_;
    // One tab-separated line per change: kind, index, text before, text after; 1000000 mm at the m
    // style with 2 decimals is "1000m".
    EXPECT_EQ(out_, "dim\t0\t1000000\t1000m\n");  // the texts are no lengths
    EXPECT_EQ(Read(file_), selection_);
    // The folder still holds only JWC_TEMP.TXT, so the dry run created no file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), {}), 1);
}

}  // namespace
