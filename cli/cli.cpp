// kw62-cli's command line: CLI11 reads it; every usage error is one line and status 2.
#include "cli/Cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <istream>
#include <ostream>

#include "convert_command.h"
#include "value_command.h"

namespace cli {
namespace {

// Parses kw62-cli's arguments with CLI11 into one argument struct per subcommand, checks the
// values, then runs the value or the convert command. The arguments are first cut at the first
// "--": only the part before it reaches CLI11, and AddPositionals attaches the rest to whichever
// subcommand was parsed. Option values stay as typed strings until after parsing, so each bad
// value gets a message naming its own choices. Every usage error is one line on err, with kUsage
// appended for CLI11's errors, and returns kUsageError; help and --version write to out.
constexpr const char* kUsage =
    "usage: kw62-cli value [--style S] [--decimals 0-9] [--round truncate|up|half-up] [--zeros] "
    "[--group] [--no-unit] [--module-910] [TEXT ...] | kw62-cli convert [--texts none|dim|all] "
    "[--dims off|on] [--style S] [--decimals 0-9] [--round R] [--zeros] [--group] [--no-unit] "
    "[--module-910] [--output OUT] [--dry-run] [FILE]; "
    "kw62-cli --help lists the 52 styles";

// CLI11 messages may span lines: newlines become spaces, then trailing spaces and periods go, so
// "; usage…" can follow; "Bad value.\n" becomes "Bad value".
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '.')) text.pop_back();
    return text;
}

// Returns kUsageError so callers can return it in one step; CheckedOptions ignores it and returns
// an empty optional instead.
int UsageError(std::ostream& err, const std::string& what) {
    err << "kw62-cli: " << what << '\n';
    return kUsageError;
}

// The unit options both commands take, as typed; checked after parsing, so
// that each bad value gets a message naming its own choices.
struct UnitArguments {
    // The defaults must pass the parsers, since CheckedOptions checks them even when the option
    // was never typed: "0" is style 0, and "truncate" is rounding index 0.
    std::string style = "0";
    std::string decimals = "0";
    std::string rounding = "truncate";
    bool zeros = false;
    bool group = false;
    bool noUnit = false;
    bool module910 = false;
};

struct ValueArguments {
    UnitArguments unit;
    std::vector<std::string> texts;
};

struct ConvertArguments {
    UnitArguments unit;
    std::string texts = "all";
    std::string dims = "on";
    std::string output;
    bool dryRun = false;
    std::string file = "JWC_TEMP.TXT";
};

// A repeated option keeps its last value: "--decimals 1 --decimals 3" gives 3 rather than an
// error.
constexpr auto kLastOneCounts = CLI::MultiOptionPolicy::TakeLast;

// CLI11 writes into a's fields during parse, so a must outlive the parse of command.
void AddUnitOptions(CLI::App* command, UnitArguments& a) {
    command->add_option("--style", a.style, "output style: its index 0-51 or its text (list below)")
        ->type_name("S")
        ->multi_option_policy(kLastOneCounts);
    command->add_option("--decimals", a.decimals, "decimal places, 0-9")
        ->type_name("D")
        ->multi_option_policy(kLastOneCounts);
    command
        ->add_option("--round", a.rounding,
                     "the digit below the last kept place: truncate, up or half-up (or 0, 1, 2)")
        ->type_name("R")
        ->multi_option_policy(kLastOneCounts);
    command->add_flag("--zeros", a.zeros, "keep the zeros after the decimal point");
    command->add_flag("--group", a.group,
                      "group whole parts of more than three digits by \",\" (1,820mm)");
    command->add_flag("--no-unit", a.noUnit,
                      "write a single-unit style without its unit (1820); compound and "
                      "feet-inch styles keep theirs");
    command->add_flag(
        "--module-910", a.module910,
        "尺貫 units on the 910 module (1間 = 1820 mm) instead of the legal 尺 (10/33 m)");
}

CLI::App* AddValueCommand(CLI::App& app, ValueArguments& a) {
    CLI::App* value = app.add_subcommand(
        "value",
        "Convert each TEXT, or each line of standard input when there is none, as the dialog's "
        "test button does: one answer per line, \"(桁数オーバー)\" when it cannot be written, "
        "\"(桁数不足)\" when it would read as none");
    AddUnitOptions(value, a.unit);
    // Any number of TEXTs; none at all makes the value command read standard input.
    value->add_option("TEXT", a.texts,
                      "texts to convert (UTF-8); put -- before one that begins with -");
    return value;
}

CLI::App* AddConvertCommand(CLI::App& app, ConvertArguments& a) {
    CLI::App* convert = app.add_subcommand(
        "convert",
        "Convert the texts and dimension figures of a selection file as the dialog's OK does, "
        "and write the command list for the host");
    convert
        ->add_option("--texts", a.texts,
                     "which texts: none, dim (those with the dimension attribute) or all "
                     "(or 0, 1, 2); default all")
        ->type_name("TEXTS")
        ->multi_option_policy(kLastOneCounts);
    convert->add_option("--dims", a.dims, "dimension figures: off or on (or 0, 1); default on")
        ->type_name("DIMS")
        ->multi_option_policy(kLastOneCounts);
    AddUnitOptions(convert, a.unit);
    convert
        ->add_option("--output", a.output, "where to write the command list; default FILE itself")
        ->type_name("OUT")
        ->multi_option_policy(kLastOneCounts);
    convert->add_flag("--dry-run", a.dryRun,
                      "write nothing; print text|dim, index, before and after (tab-separated) for "
                      "every string the conversion would change");
    // An empty type name keeps help from printing a type label after FILE.
    convert->add_option("FILE", a.file, "the selection file; default JWC_TEMP.TXT")->type_name("");
    return convert;
}

// Checks style, decimals and rounding in that order and stops at the first bad one, whose message
// is already on err. The four flags become 0 or 1.
std::optional<engine::UnitOptions> CheckedOptions(const UnitArguments& a, std::ostream& err) {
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
    options.grouping = a.group ? 1 : 0;
    options.noUnit = a.noUnit ? 1 : 0;
    options.module910 = a.module910 ? 1 : 0;
    return options;
}

// --texts and --dims are checked before the unit options, so of several bad values only the first
// in this order is reported. Texts none with dims off passes here and is refused by RunConvert.
int RunConvertCommand(const ConvertArguments& a, std::ostream& out, std::ostream& err) {
    ConvertRequest request;
    if (auto texts = ParseTexts(a.texts)) {
        request.choices.texts = *texts;
    } else {
        return UsageError(err, "--texts '" + a.texts + "' is not one of none, dim, all, 0, 1, 2");
    }
    if (auto dims = ParseDims(a.dims)) {
        request.choices.dims = *dims;
    } else {
        return UsageError(err, "--dims '" + a.dims + "' is not one of off, on, 0, 1");
    }
    const auto unit = CheckedOptions(a.unit, err);
    if (!unit) return kUsageError;
    request.choices.unit = *unit;
    request.file = a.file;
    request.output = a.output;
    request.dryRun = a.dryRun;
    return RunConvert(request, out, err);
}

// CLI11 ends the options at "--" only while a positional still waits for its
// first value; after a TEXT it hands "--" up to the program and reports the
// TEXTs behind it as unexpected. So the first "--" is cut off here: what
// follows it are positionals of the command, whatever they look like.
struct SplitArguments {
    std::vector<std::string> options;  // up to the first "--"
    std::vector<std::string> positionals;
};

SplitArguments SplitAtEndOfOptions(const std::vector<std::string>& args) {
    // {"value", "-x", "--", "-5mm", "--"} gives options {"value", "-x"} and positionals {"-5mm",
    // "--"}: a later "--" is an ordinary positional. Without any "--" the positionals are empty.
    const auto mark = std::find(args.begin(), args.end(), "--");
    return {{args.begin(), mark}, {mark == args.end() ? mark : mark + 1, args.end()}};
}

// The positionals after "--" join those before it; convert takes one FILE.
void AddPositionals(const std::vector<std::string>& positionals, CLI::App* convert,
                    ValueArguments& value, ConvertArguments& convertArguments) {
    if (positionals.empty()) return;
    // require_subcommand(1) makes exactly one subcommand parse, so when convert did not, value
    // did.
    if (!convert->parsed()) {
        value.texts.insert(value.texts.end(), positionals.begin(), positionals.end());
        return;
    }
    // Counts a FILE given before the "--".
    const bool fileGiven = convert->get_option("FILE")->count() > 0;
    // "convert -- -a.txt" makes "-a.txt" the FILE.
    if (!fileGiven && positionals.size() == 1) {
        convertArguments.file = positionals.front();
        return;
    }
    // Lists only the surplus: "convert a.txt -- b.txt" reports {"b.txt"}, and "convert -- a b"
    // reports {"b"}, since "a" would have been the FILE.
    throw CLI::ExtrasError(
        std::vector<std::string>(positionals.begin() + (fileGiven ? 0 : 1), positionals.end()));
}

}  // namespace

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err) {
    CLI::App app("kw62-cli: the lengths that drawing texts state, in one of 52 unit styles",
                 "kw62-cli");
    app.set_version_flag("--version", "kw62-cli " KW62_VERSION);
    app.require_subcommand(1);
    // The same syntax on every build: a path such as /tmp/x is a path, not an option.
    app.allow_windows_style_options(false);
    ValueArguments valueArguments;
    ConvertArguments convertArguments;
    CLI::App* value = AddValueCommand(app, valueArguments);
    CLI::App* convert = AddConvertCommand(app, convertArguments);
    // The style list follows the program's help and each command's help.
    const std::string styles =
        "Output styles (--style takes the index or the text):\n" + StyleList();
    app.footer(styles);
    value->footer(styles);
    convert->footer(styles);

    const SplitArguments split = SplitAtEndOfOptions(args);
    // CLI11's parse skips argv[0], so a program name goes first; the pointers stay valid while
    // split lives.
    std::vector<const char*> argv = {"kw62-cli"};
    for (const std::string& arg : split.options) argv.push_back(arg.c_str());
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
        // Inside the try so that its ExtrasError is reported like CLI11's own.
        AddPositionals(split.positionals, convert, valueArguments, convertArguments);
    } catch (const CLI::CallForHelp&) {
        // A command's help shows its own options under the program's name.
        if (CLI::App* command = value->parsed() ? value : convert->parsed() ? convert : nullptr) {
            std::string help = command->help();
            // "Usage: value [OPTIONS]" becomes "Usage: kw62-cli value [OPTIONS]"; only the first
            // match is replaced.
            const std::string usage = "Usage: " + command->get_name();  // CLI11 names it alone
            if (const size_t at = help.find(usage); at != std::string::npos) {
                help.replace(at, usage.size(), "Usage: kw62-cli " + command->get_name());
            }
            out << help;
        } else {
            out << app.help("", CLI::AppFormatMode::All);
        }
        return kSuccess;
    } catch (const CLI::Success& e) {  // --version
        // app.exit prints the version string and gives its status.
        return app.exit(e, out, err);
    } catch (const CLI::ExtrasError& e) {
        // Extras in value are mostly TEXTs taken for options; convert's are a
        // second FILE, which no "--" would make welcome.
        const char* hint = convert->parsed() ? "" : " (put -- before a TEXT that begins with -)";
        return UsageError(err, OneLine(e.what()) + hint + "; " + kUsage);
    } catch (const CLI::ParseError& e) {
        return UsageError(err, OneLine(e.what()) + "; " + kUsage);
    }

    // After a successful parse exactly one command remains; value is the other case.
    if (convert->parsed()) return RunConvertCommand(convertArguments, out, err);
    const auto options = CheckedOptions(valueArguments.unit, err);
    if (!options) return kUsageError;
    // No TEXT, even after "--": each line of in is answered instead.
    if (valueArguments.texts.empty()) {
        ConvertLines(in, *options, out);
    } else {
        ConvertTexts(valueArguments.texts, *options, out);
    }
    // Answers reach the stream before the status is returned.
    out.flush();
    return kSuccess;
}

}  // namespace cli
