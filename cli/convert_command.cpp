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

bool CopyFile(const std::string& from, const std::string& to) {
    const std::optional<std::string> bytes = platform::ReadFileBytes(platform::FromUtf8(from));
    return bytes && platform::SaveFileAtomic(platform::FromUtf8(to), *bytes);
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
    const std::string& target = request.output.empty() ? request.file : request.output;
    if (!ConvertSelection(jg, request.choices)) {
        // As the dialog does: the selection stays as the host wrote it. An
        // output of its own still appears, holding the input's bytes, so a
        // script that reads it back never finds it missing.
        err << "kw62-cli: nothing changed; " << request.file << " is left as it is\n";
        if (!request.output.empty() && !CopyFile(request.file, target)) {
            err << "kw62-cli: cannot write the command list to " << target << '\n';
            return kFailure;
        }
        return kSuccess;
    }
    if (!jg.SaveTempFile(platform::FromUtf8(target))) {
        err << "kw62-cli: cannot write the command list to " << target << '\n';
        return kFailure;
    }
    return kSuccess;
}

}  // namespace cli
