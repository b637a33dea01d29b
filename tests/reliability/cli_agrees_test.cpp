// kw62-cli convert and the dialog's OK answer the host with the same bytes,
// whatever the run comes to: a command list with its note, or a note alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/dialog_fixture.h"
#include "cli/Cli.h"
#include "support/golden_file.h"

namespace {

using namespace dialog_test;

using CliAgrees = DialogTest;

// For each case, the settings and selection are written, OK is clicked, and the resulting
// JWC_TEMP.TXT is kept. Then cli convert runs with the same six values on a copy of the selection,
// and both outputs must match byte for byte.
TEST_F(CliAgrees, ConvertWritesWhatOkWrites) {
    const auto plan = ReadBytes(golden::TestData("selection_plan.txt"));
    const auto utf8 = ReadBytes(golden::TestData("selection_utf8bom.txt"));
    const auto e2e = ReadBytes(E2eData("JWC_TEMP.TXT"));
    ASSERT_TRUE(plan && utf8 && e2e);
    const struct {
        const char* how;
        std::string selection;
        std::array<int, 6> set;  // JWWset 1 to 6
    } cases[] = {
        {"dimension texts in metres", *e2e, {1, 1, 3, 2, 2, 0}},
        {"a plan, every text", *plan, {2, 1, 3, 2, 2, 0}},
        {"UTF-8, 尺寸分厘毛 with zeros", *utf8, {2, 1, 48, 1, 1, 1}},
        {"only the dimension figures", *utf8, {0, 1, 0, 0, 0, 0}},
        {"nothing that converts",
         "hq\r\nch 0 0 1 0 \"X1\r\ncp 0 0 1 0 \"90\r\n",
         {2, 1, 3, 2, 2, 0}},
        {"an empty selection", "", {2, 1, 3, 2, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // The two lines of 50 come before the six settings, which the loop below appends in order,
        // each ending in CRLF.
        std::string settings = "50\r\n50\r\n";
        for (int v : c.set) settings += std::to_string(v) + "\r\n";
        Write("kw62.dat", settings);
        Write("JWC_TEMP.TXT", c.selection);
        TForm1& f = Show();
        // OK closes the dialog and leaves its answer in JWC_TEMP.TXT, which the next line reads
        // back.
        f.Button1.Click();
        ASSERT_TRUE(f.Closed());
        const auto byOk = Read("JWC_TEMP.TXT");

        Write("cli.txt", c.selection);
        std::vector<std::string> args{"convert",
                                      "--texts",
                                      std::to_string(c.set[0]),
                                      "--dims",
                                      std::to_string(c.set[1]),
                                      "--style",
                                      std::to_string(c.set[2]),
                                      "--decimals",
                                      std::to_string(c.set[3]),
                                      "--round",
                                      std::to_string(c.set[4])};
        // The sixth setting is only on or off: any non-zero value adds --zeros.
        if (c.set[5] != 0) args.push_back("--zeros");
        args.push_back(platform::ToUtf8(File("cli.txt").u16string()));
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(cli::Run(args, in, out, err), 0) << err.str();
        const std::string said = err.str();
        // Whether the run converts something or nothing, the CLI must report on exactly one line
        // of its error stream and return 0.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(Read("cli.txt"), byOk);
    }
}

}  // namespace
