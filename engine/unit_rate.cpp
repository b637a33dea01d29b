// FindUnit and GetUnitRate: the unit a word names, searched in the spellings sorted at compile
// time.
#include <algorithm>
#include <array>

#include "engine/ValueEngine.h"
#include "unit_table.h"

namespace engine {
namespace {

struct Entry {
    std::u16string_view text;
    UnitRate rate;
};

// One entry per spelling, sorted by text at compile time so that FindUnit can binary-search it;
// each rate is the double nearest to the unit's exact size, legal and with the 910 module's 尺.
constexpr auto kUnitsByText = [] {
    std::array<Entry, std::size(kUnitSpellings)> units{};
    for (size_t i = 0; i < units.size(); ++i) {
        const UnitSpelling& s = kUnitSpellings[i];
        // The foot flag compares sizes, so every spelling of the foot, ′ included, sets it.
        units[i] = {s.text, {s.size.Millimetres(), s.SizeIn(true).Millimetres(), s.size == kFoot}};
    }
    std::sort(units.begin(), units.end(),
              [](const Entry& a, const Entry& b) { return a.text < b.text; });
    return units;
}();

// Once sorted, a duplicate spelling sits beside its twin, so this fails the build.
static_assert(std::adjacent_find(kUnitsByText.begin(), kUnitsByText.end(),
                                 [](const Entry& a, const Entry& b) { return a.text == b.text; }) ==
                  kUnitsByText.end(),
              "a spelling names two units");

}  // namespace

const UnitRate* FindUnit(std::u16string_view word) {
    if (word.empty() || word.size() > kLongestUnitSpelling) return nullptr;
    const auto it =
        std::lower_bound(kUnitsByText.begin(), kUnitsByText.end(), word,
                         [](const Entry& e, std::u16string_view w) { return e.text < w; });
    // lower_bound finds the first text not below word; only an equal text is a match.
    return (it != kUnitsByText.end() && it->text == word) ? &it->rate : nullptr;
}

double GetUnitRate(std::u16string_view unit) {
    const UnitRate* found = FindUnit(unit);
    // An unknown word gives 1.0, the millimetre's rate.
    return found != nullptr ? found->millimetres : 1.0;
}

}  // namespace engine
