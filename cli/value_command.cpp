// `kw62-cli value`: option values, and each text answered on one line.
#include "value_command.h"

#include <array>
#include <charconv>
#include <istream>
#include <ostream>

#include "conversion/conversion.h"
#include "platform/os.h"

namespace cli {
namespace {

std::optional<int> WholeNumberIn(std::string_view text, int first, int last) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
    if (value < first || value > last) return {};
    return value;
}

// The rounding modes by their index in the dialog's list.
constexpr std::array<std::string_view, 3> kRoundingNames = {"truncate", "up", "half-up"};

std::string ListText(int style) {
    return platform::ToUtf8(engine::OutputStyleItem(style).substr(1));
}

struct LookAlike {
    char16_t typed;
    char16_t listed;
};
constexpr LookAlike kTypedLookAlikes[] = {{u'\u00C5', u'\u212B'}, {u'\u00B5', u'\u03BC'}};

// A UTF-8 byte-order mark, as some Windows tools put before piped text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::optional<int> ParseStyle(std::string_view text) {
    if (auto index = WholeNumberIn(text, 0, engine::kOutputStyleCount - 1)) return index;
    std::u16string listText = platform::FromUtf8(text);
    // Keyboards and Unicode normalisation give the letter Å (U+00C5) and the
    // micro sign (U+00B5); the list has the angstrom sign and the Greek mu.
    for (char16_t& c : listText) {
        for (const auto& [typed, listed] : kTypedLookAlikes) {
            if (c == typed) c = listed;
        }
    }
    const int found = engine::FindOutputStyle(listText);
    if (found < 0) return {};
    return found;
}

std::optional<int> ParseDecimals(std::string_view text) {
    return WholeNumberIn(text, 0, 9);
}

std::optional<int> ParseRounding(std::string_view text) {
    for (size_t i = 0; i < kRoundingNames.size(); ++i) {
        if (text == kRoundingNames[i]) return static_cast<int>(i);
    }
    return WholeNumberIn(text, 0, static_cast<int>(kRoundingNames.size()) - 1);
}

std::string ConvertText(std::string_view text, const engine::UnitOptions& options) {
    return platform::ToUtf8(PreviewString(platform::FromUtf8(text), options));
}

void ConvertTexts(const std::vector<std::string>& texts, const engine::UnitOptions& options,
                  std::ostream& out) {
    for (const std::string& text : texts) out << ConvertText(text, options) << '\n';
}

void ConvertLines(std::istream& in, const engine::UnitOptions& options, std::ostream& out) {
    std::string line;
    for (bool first = true; std::getline(in, line); first = false) {
        std::string_view text = line;
        if (first && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        if (text.ends_with('\r')) text.remove_suffix(1);
        out << ConvertText(text, options) << '\n';
        // Someone typing waits for each answer; a pipe gets them in blocks.
        if (in.rdbuf()->in_avail() <= 0) out.flush();
    }
}

std::string StyleList() {
    std::string list;
    for (int i = 0; i < engine::kOutputStyleCount; ++i) {
        list += (i < 10 ? "   " : "  ") + std::to_string(i) + "  " + ListText(i) + '\n';
    }
    return list;
}

std::string StyleChoices() {
    std::string choices;
    for (int i = 0; i < engine::kOutputStyleCount; ++i) {
        choices += (i == 0 ? "" : ", ") + ListText(i);
    }
    return choices;
}

}  // namespace cli
