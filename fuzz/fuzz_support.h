// Helpers shared by the fuzz targets: a failed invariant is a finding, and the
// conversion choices come from the input so the fuzzer explores them too.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "conversion/conversion.h"
#include "platform/os.h"

namespace fuzz {

// Stops the run with the invariant that failed; libFuzzer keeps the input.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

inline void Require(bool holds, const std::string& what) {
    if (!holds) Fail(what);
}

// The dialog's six choices, drawn from the last four bytes of the input: a
// selection file's tail is its least structured part, so taking the choices
// from there (without cutting them off the file) leaves the seeds intact.
inline ConversionChoices ChoicesFrom(std::string_view bytes) {
    uint32_t bits = 0;
    for (size_t k = 0; k < 4 && k < bytes.size(); ++k) {
        bits = (bits << 8) | static_cast<unsigned char>(bytes[bytes.size() - 1 - k]);
    }
    ConversionChoices choices;
    choices.texts = static_cast<int>(bits % 3);
    choices.dims = static_cast<int>(bits / 3 % 2);
    choices.unit.style = static_cast<int>(bits / 6 % engine::kOutputStyleCount);
    choices.unit.decimals = static_cast<int>(bits / 312 % 10);
    choices.unit.rounding = static_cast<int>(bits / 3120 % 3);
    choices.unit.keepZeros = static_cast<int>(bits / 9360 % 2);
    return choices;
}

inline std::string Show(std::u16string_view text) {
    return platform::ToUtf8(text);
}

}  // namespace fuzz
