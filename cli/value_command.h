// `kw62-cli value`: its option values and texts converted as the dialog's test button does.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ValueEngine.h"

namespace cli {

// Option values as typed (UTF-8); nothing when the text is not one of the choices.
std::optional<int> ParseStyle(std::string_view text);     // 0-51 or the list text
std::optional<int> ParseDecimals(std::string_view text);  // 0-9
std::optional<int> ParseRounding(std::string_view text);  // truncate, up, half-up or 0, 1, 2

// The answer for one text (UTF-8), as the test field shows it: a text that is
// not a length as it is, a length (0 included) in the chosen style with the
// label, parentheses and mark around it, "(桁数オーバー)" when it cannot be
// written, "(桁数不足)" when it would read as none.
std::string ConvertText(std::string_view text, const engine::UnitOptions& options);

// Answers each text, one line each.
void ConvertTexts(const std::vector<std::string>& texts, const engine::UnitOptions& options,
                  std::ostream& out);

// Answers each line of in until its end, one line each.
void ConvertLines(std::istream& in, const engine::UnitOptions& options, std::ostream& out);

// The 52 styles with index and list text, one per line, for the help.
std::string StyleList();

// One line naming every list text, for an error message.
std::string StyleChoices();

}  // namespace cli
