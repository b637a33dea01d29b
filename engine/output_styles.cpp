// The unit list items, the look-up of a style by its list text, and which styles write one unit.
#include "output_styles.h"

namespace engine {

static_assert(
    [] {
        for (const OutputStyle& style : kOutputStyles) {
            if (!style.item.starts_with(u'\u3000')) return false;
        }
        return true;
    }(),
    "every unit list item begins with one full-width space");

std::u16string_view OutputStyleItem(int index) {
    if (index < 0 || index >= kOutputStyleCount) return {};
    return kOutputStyles[static_cast<size_t>(index)].item;
}

bool IsSingleUnitStyle(int index) {
    return index >= 0 && index < kOutputStyleCount &&
           kOutputStyles[static_cast<size_t>(index)].family == Family::SingleUnit;
}

int FindOutputStyle(std::u16string_view listText) {
    for (int i = 0; i < kOutputStyleCount; ++i) {
        if (kOutputStyles[static_cast<size_t>(i)].ListText() == listText) return i;
    }
    return -1;
}

}  // namespace engine
