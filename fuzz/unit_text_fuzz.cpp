// Fuzz target: MakeUnitText on any double (NaN, infinities, subnormals, ±0,
// the largest values) in every style, with the decimals, rounding, zeros and
// grouping the input gives. A text never holds "E", "inf" or "nan", and a
// non-empty one reads back with GetMmValue to within one rounding step.
// Options out of range give the empty text.
#include <algorithm>
#include <cstring>

#include "fuzz_support.h"
#include "support/style_shape.h"

namespace {

bool HoldsWord(std::u16string text, std::u16string_view word) {
    std::transform(text.begin(), text.end(), text.begin(), [](char16_t c) {
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    });
    return text.find(word) != std::u16string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Bytes 0-7: the length; 8-10: decimals, rounding, zeros; 11-14 (if there):
    // raw options that may lie out of range.
    unsigned char raw[15] = {};
    std::memcpy(raw, data, std::min(size, sizeof raw));
    double mm;
    std::memcpy(&mm, raw, sizeof mm);
    engine::UnitOptions options{0, raw[8] % 10, raw[9] % 3, raw[10] & 1, (raw[10] >> 1) & 1};

    for (int style = 0; style < engine::kOutputStyleCount; ++style) {
        options.style = style;
        const std::u16string text = engine::MakeUnitText(mm, options);
        std::string fault = style_shape::ReadBackFault(mm, options, text);
        if (text.find(u'E') != std::u16string::npos || HoldsWord(text, u"inf") ||
            HoldsWord(text, u"nan")) {
            fault = "holds an exponent, infinity or NaN";
        }
        if (fault.empty()) continue;
        fuzz::Fail(std::to_string(mm) + " mm in style " + std::to_string(style) + ", " +
                   std::to_string(options.decimals) + " decimals, rounding " +
                   std::to_string(options.rounding) + ", zeros " +
                   std::to_string(options.keepZeros) + ": ‹" + fuzz::Show(text) + "› " + fault);
    }

    if (size >= sizeof raw) {
        const engine::UnitOptions odd{static_cast<signed char>(raw[11]),
                                      static_cast<signed char>(raw[12]),
                                      static_cast<signed char>(raw[13]), raw[14]};
        const bool inRange = odd.style >= 0 && odd.style < engine::kOutputStyleCount &&
                             odd.decimals >= 0 && odd.decimals <= 9 && odd.rounding >= 0 &&
                             odd.rounding <= 2;
        const std::u16string text = engine::MakeUnitText(mm, odd);
        fuzz::Require(inRange || text.empty(),
                      "options out of range gave ‹" + fuzz::Show(text) + "›");
    }
    return 0;
}
