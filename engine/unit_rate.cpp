// GetUnitRate: millimetres per unit text, searched in the spellings sorted at compile time.
#include <algorithm>
#include <array>

#include "engine/ValueEngine.h"
#include "unit_table.h"

namespace engine {
namespace {

struct Rate {
    std::u16string_view text;
    double millimetres;
};

constexpr auto kRatesByText = [] {
    std::array<Rate, std::size(kUnitSpellings)> rates{};
    for (size_t i = 0; i < rates.size(); ++i) {
        rates[i] = {kUnitSpellings[i].text, kUnitSpellings[i].size.Millimetres()};
    }
    std::sort(rates.begin(), rates.end(),
              [](const Rate& a, const Rate& b) { return a.text < b.text; });
    return rates;
}();

static_assert(std::adjacent_find(kRatesByText.begin(), kRatesByText.end(),
                                 [](const Rate& a, const Rate& b) { return a.text == b.text; }) ==
                  kRatesByText.end(),
              "a spelling names two units");

}  // namespace

double GetUnitRate(std::u16string_view unit) {
    if (unit.empty() || unit.size() > kLongestUnitSpelling) return 1.0;
    const auto it =
        std::lower_bound(kRatesByText.begin(), kRatesByText.end(), unit,
                         [](const Rate& r, std::u16string_view u) { return r.text < u; });
    return (it != kRatesByText.end() && it->text == unit) ? it->millimetres : 1.0;
}

}  // namespace engine
