// `kw62-cli convert`: the dialog's OK without the dialog — reads a selection
// file, converts it with the given choices and writes the command list.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "conversion/conversion.h"

namespace cli {

// Option values as typed (UTF-8); nothing when the text is not one of the choices.
std::optional<int> ParseTexts(std::string_view text);  // none, dim, all or 0, 1, 2
std::optional<int> ParseDims(std::string_view text);   // off, on or 0, 1

struct ConvertRequest {
    ConversionChoices choices;
    std::string file = "JWC_TEMP.TXT";  // the selection, UTF-8 path
    std::string output;                 // empty: the selection file itself
    bool dryRun = false;
};

// Runs the conversion. Status 0 on success, 1 when the file cannot be read or
// the command list cannot be written, 2 when the choices convert nothing.
int RunConvert(const ConvertRequest& request, std::ostream& out, std::ostream& err);

}  // namespace cli
