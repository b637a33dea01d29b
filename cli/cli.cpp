// kw62-cli's command line: CLI11 reads it; every usage error is one line and status 2.
#include "Cli.h"

#include <CLI/CLI.hpp>
#include <istream>
#include <ostream>

#include "value_command.h"

namespace cli {
namespace {

constexpr const char* kUsage =
    "usage: kw62-cli value [--style S] [--decimals 0-9] [--round truncate|up|half-up] [--zeros] "
    "[TEXT ...]; kw62-cli --help lists the 52 styles";

std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '.')) text.pop_back();
    return text;
}

int UsageError(std::ostream& err, const std::string& what) {
    err << "kw62-cli: " << what << '\n';
    return kUsageError;
}

// The value command's arguments as typed; checked after parsing, so that each
// bad value gets a message naming its own choices.
struct ValueArguments {
    std::string style = "0";
    std::string decimals = "0";
    std::string rounding = "truncate";
    bool zeros = false;
    std::vector<std::string> texts;
};

CLI::App* AddValueCommand(CLI::App& app, ValueArguments& a) {
    CLI::App* value = app.add_subcommand(
        "value",
        "Convert each TEXT, or each line of standard input when there is none, as the dialog's "
        "test button does: one answer per line, \"(桁数オーバー)\" when it cannot be written");
    const auto last = CLI::MultiOptionPolicy::TakeLast;
    value->add_option("--style", a.style, "output style: its index 0-51 or its text (list below)")
        ->type_name("S")
        ->multi_option_policy(last);
    value->add_option("--decimals", a.decimals, "decimal places, 0-9")
        ->type_name("D")
        ->multi_option_policy(last);
    value
        ->add_option("--round", a.rounding,
                     "the digit below the last kept place: truncate, up or half-up (or 0, 1, 2)")
        ->type_name("R")
        ->multi_option_policy(last);
    value->add_flag("--zeros", a.zeros, "keep the zeros after the decimal point");
    value->add_option("TEXT", a.texts,
                      "texts to convert (UTF-8); put -- before one that begins with -");
    return value;
}

std::optional<engine::UnitOptions> CheckedOptions(const ValueArguments& a, std::ostream& err) {
    engine::UnitOptions options;
    if (auto style = ParseStyle(a.style)) {
        options.style = *style;
    } else {
        UsageError(
            err, "--style '" + a.style + "' is not a style; use 0-51 or one of: " + StyleChoices());
        return {};
    }
    if (auto decimals = ParseDecimals(a.decimals)) {
        options.decimals = *decimals;
    } else {
        UsageError(err, "--decimals '" + a.decimals + "' is not one of 0-9");
        return {};
    }
    if (auto rounding = ParseRounding(a.rounding)) {
        options.rounding = *rounding;
    } else {
        UsageError(err,
                   "--round '" + a.rounding + "' is not one of truncate, up, half-up, 0, 1, 2");
        return {};
    }
    options.keepZeros = a.zeros ? 1 : 0;
    return options;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err) {
    CLI::App app("kw62-cli: the lengths that drawing texts state, in one of 52 unit styles",
                 "kw62-cli");
    app.set_version_flag("--version", "kw62-cli " KW62_VERSION);
    app.require_subcommand(1);
    ValueArguments arguments;
    CLI::App* value = AddValueCommand(app, arguments);
    const std::string styles =
        "Output styles (--style takes the index or the text):\n" + StyleList();
    app.footer(styles);
    value->footer(styles);

    std::vector<const char*> argv = {"kw62-cli"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp&) {
        // The program has one command: its help shows that command's options too.
        if (value->parsed()) {
            std::string help = value->help();
            const std::string usage = "Usage: value";  // CLI11 names a subcommand alone
            if (const size_t at = help.find(usage); at != std::string::npos) {
                help.replace(at, usage.size(), "Usage: kw62-cli value");
            }
            out << help;
        } else {
            out << app.help("", CLI::AppFormatMode::All);
        }
        return kSuccess;
    } catch (const CLI::Success& e) {  // --version
        return app.exit(e, out, err);
    } catch (const CLI::ExtrasError& e) {
        return UsageError(
            err, OneLine(e.what()) + " (put -- before a TEXT that begins with -); " + kUsage);
    } catch (const CLI::ParseError& e) {
        return UsageError(err, OneLine(e.what()) + "; " + kUsage);
    }

    const auto options = CheckedOptions(arguments, err);
    if (!options) return kUsageError;
    if (arguments.texts.empty()) {
        ConvertLines(in, *options, out);
    } else {
        ConvertTexts(arguments.texts, *options, out);
    }
    out.flush();
    return kSuccess;
}

}  // namespace cli
