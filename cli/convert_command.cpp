// `kw62-cli convert`: reads the selection, converts, writes the command list
// exactly as the dialog's OK does; --dry-run previews the changed strings.
#include "convert_command.h"

#include <ostream>

#include "cli/Cli.h"
#include "platform/os.h"

namespace cli {
namespace {
// The dialog's own message for choices that convert nothing.
constexpr std::string_view kNothingToConvert = "変換を行わない指定となっています。";

std::optional<int> ParseChoice(std::string_view text,
                               std::initializer_list<std::string_view> words) {
    int index = 0;
    for (std::string_view word : words) {
        if (text == word || text == std::to_string(index)) return index;
        ++index;
    }
    return std::nullopt;
}

void PrintChanges(const std::vector<StringChange>& changes, std::ostream& out) {
    for (const StringChange& c : changes) {
        out << (c.dimension ? "dim" : "text") << '\t' << c.index << '\t'
            << platform::ToUtf8(c.before) << '\t' << platform::ToUtf8(c.after) << '\n';
    }
}

// "38 dimension figures", "1 text".
std::string Counted(int n, std::string_view one, std::string_view many) {
    return std::to_string(n) + ' ' + std::string(n == 1 ? one : many);
}

// The one line of standard error after a conversion: what changed.
std::string Summary(const ChangeCount& count) {
    if (!count.Any()) return "nothing changed";
    return Counted(count.dims, "dimension figure", "dimension figures") + " and " +
           Counted(count.texts, "text", "texts") + " changed";
}
}  // namespace

std::optional<int> ParseTexts(std::string_view text) {
    return ParseChoice(text, {"none", "dim", "all"});
}
std::optional<int> ParseDims(std::string_view text) {
    return ParseChoice(text, {"off", "on"});
}

int RunConvert(const ConvertRequest& request, std::ostream& out, std::ostream& err) {
    if (request.choices.texts == 0 && request.choices.dims == 0) {
        err << "kw62-cli: " << kNothingToConvert << '\n';
        return kUsageError;
    }
    TJGdata jg;
    if (!jg.OpenTempFile(platform::FromUtf8(request.file))) {
        err << "kw62-cli: cannot read the selection file " << request.file << '\n';
        return kFailure;
    }
    if (request.dryRun) {
        PrintChanges(ConvertStrings(jg, request.choices), out);
        out.flush();
        return kSuccess;
    }
    // What OK writes, byte for byte: the command list and its note, or the
    // note alone when nothing changed.
    const std::string& target = request.output.empty() ? request.file : request.output;
    const RunResult result = ConvertSelection(jg, request.choices);
    if (!jg.SaveTempFile(platform::FromUtf8(target))) {
        err << "kw62-cli: cannot write the command list to " << target << '\n';
        return kFailure;
    }
    err << "kw62-cli: " << Summary(result.count) << '\n';
    return kSuccess;
}

}  // namespace cli
