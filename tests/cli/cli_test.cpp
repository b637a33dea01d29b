// kw62-cli: options and their errors, texts from arguments and standard input, help.
#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

Result RunCli(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::Run(args, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(KwCliValue, ConvertsEachTextWithTheOptions) {
    const struct {
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {{"value", "1234.5", "1,234.5mm"}, "1234mm\n1234mm\n"},  // defaults: mm, 0, truncate
        {{"value", "--style", "3", "--decimals", "2", "--round", "half-up", "1,234.5mm"},
         "1.23m\n"},
        {{"value", "--style", "m", "--decimals", "2", "--round", "2", "1,234.5mm"}, "1.23m\n"},
        {{"value", "--decimals", "1", "--round", "up", "1.22"}, "1.3mm\n"},
        {{"value", "--decimals", "1", "--round", "1", "1.21"}, "1.3mm\n"},
        {{"value", "--decimals", "2", "--zeros", "1200"}, "1200.00mm\n"},
        {{"value", "--style", "m・cm・mm", "--decimals", "2", "--round", "half-up", "1234.56"},
         "1m 23cm 4.56mm\n"},
        {{"value", "--style", "′-″1/16", "5'-6 1/2\""}, "5′-6 1/2″\n"},
        {{"value", "--style", "尺寸", "--decimals", "1", "1017"}, "3尺 3.5寸\n"},
        {{"value", "--round", "half-up", "--group", "--no-unit", "1,820", "1819.6", "5'-6\""},
         "1,820\n1,820\n1,676\n"},
        {{"value", "--style", "m", "--decimals", "2", "--group", "12345670"}, "12,345.67m\n"},
        {{"value", "--style", "尺寸", "--no-unit", "--group", "374242"}, "1,234尺 9寸\n"},
        {{"value", "--style", "m", "--decimals", "2", "--round", "half-up", "（１，８２０）"},
         "（１．８２ｍ）\n"},
        {{"value", "--style", "尺寸分", "--module-910", "1820", "3尺"}, "6尺\n3尺\n"},
        {{"value", "--module-910", "3尺"}, "910mm\n"},
        {{"value", "--style", "m", "1"}, "(桁数不足)\n"},           // rounds to nothing
        {{"value", "--style", "\u212B", "1"}, "10000000\u212B\n"},  // the angstrom sign
        {{"value", "--style", "\u00C5", "1"}, "10000000\u212B\n"},  // typed as the letter Å
        {{"value", "--style", "\u00B5m", "1"}, "1000\u03BCm\n"},    // typed with the micro sign
        {{"value", "--style", "14", "0"}, "(桁数オーバー)\n"},      // a compound style has no 0
        {{"value", "--style", "pm", "1000000"}, "(桁数オーバー)\n"},
        {{"value", "--style", "pm", "--style", "mm", "5"}, "5mm\n"},  // the last one counts
        {{"value", "-1200", "-5m"}, "-1200mm\n-5000mm\n"},            // a digit after "-": a TEXT
        {{"value", "--", "-.5", "ー5"}, "(桁数不足)\n-5mm\n"},
        // "--" ends the options wherever it stands, also after a TEXT; behind it
        // even "--" and an option's name are TEXTs.
        {{"value", "1820", "--", "-.5"}, "1820mm\n(桁数不足)\n"},
        {{"value", "--style", "46", "1820", "--", "-1200"}, "6尺\n-3尺 9寸 6分\n"},
        {{"value", "1", "--style", "m", "--", "-5m"}, "(桁数不足)\n-5m\n"},
        {{"value", "1", "--", "--", "--style", "-5m"}, "1mm\n--\n--style\n-5000mm\n"},
    };
    for (const auto& c : cases) {
        const Result r = RunCli(c.args, "not read\n");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.expected) << c.args.back();
        EXPECT_EQ(r.err, "");
    }
}

TEST(KwCliValue, ReadsLinesFromStandardInputWithoutTexts) {
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"1,234.5mm\n3尺2寸\n", "1234mm\n969mm\n"},
        {"1.5m\r\n2m\r\n", "1500mm\n2000mm\n"},  // CR LF line ends
        {"1m", "1000mm\n"},                      // no line end after the last line
        {"\xEF\xBB\xBF"
         "7\n",
         "7mm\n"},         // a byte-order mark first
        {"\n\n", "\n\n"},  // an empty line is no length: shown as it is
        {"100 \n", "100mm \n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const Result r = RunCli({"value"}, c.input);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.expected) << c.input;
    }
    EXPECT_EQ(RunCli({"value", "--style", "尺寸分", "--decimals", "1"}, "1000\n").out, "3尺 3寸\n");
}

// The test field's rule: only a text that reads wholly as a length is
// rewritten, with its label, parentheses and mark; any other is shown as it is.
TEST(KwCliValue, OnlyLengthsAreRewritten) {
    const Result r =
        RunCli({"value", "--style", "m", "--decimals", "2", "--round", "half-up", "L=500",
                "(1,820)", "R500", "１，８２０", "X1", "(7.85㎡)", "100-200"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "L=0.5m\n(1.82m)\nR0.5m\n１．８２ｍ\nX1\n(7.85㎡)\n100-200\n");
}

// Every usage error is one line on the error stream naming the valid choices, and status 2.
TEST(KwCliValue, UsageErrorsAreOneLineAndStatusTwo) {
    const struct {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"value", "--style", "52", "1"}, "里町間尺寸分厘毛"},
        {{"value", "--style", "\u3000mm", "1"}, "use 0-51 or one of: mm, cm, dm"},
        {{"value", "--style", "M", "1"}, "Ｍ"},
        {{"value", "--decimals", "10", "1"}, "0-9"},
        {{"value", "--decimals", "-1", "1"}, "0-9"},
        {{"value", "--decimals", "2x", "1"}, "0-9"},
        {{"value", "--round", "down", "1"}, "truncate, up, half-up"},
        {{"value", "--round", "3", "1"}, "truncate, up, half-up"},
        {{"value", "--colour", "1"}, "--style"},
        {{"value", "-.5"}, "put -- before"},
        {{"value", "1", "-.5", "--", "2"}, "put -- before"},
        {{"--", "value", "1"}, "usage: kw62-cli value"},
        {{"value", "--style"}, "usage: kw62-cli value"},
        {{}, "usage: kw62-cli value"},
        {{"frobnicate", "1"}, "usage: kw62-cli value"},
    };
    for (const auto& c : cases) {
        const Result r = RunCli(c.args, "1\n");
        EXPECT_EQ(r.status, cli::kUsageError) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.starts_with("kw62-cli: ")) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    }
}

TEST(KwCli, HelpListsTheStylesAndVersionPrintsIt) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"value", "--help"}}) {
        const Result r = RunCli(args);
        EXPECT_EQ(r.status, 0);
        for (const char* line : {"   0  mm\n", "  16  \u212B\n", "  25  ヤード・ポンド法\n",
                                 "  31  ′-″1/16\n", "  51  里町間尺寸分厘毛\n"}) {
            EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
        }
        EXPECT_NE(r.out.find("--round"), std::string::npos);
    }
    const Result version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(std::regex_match(version.out, std::regex("kw62-cli [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version.out;
}

}  // namespace
