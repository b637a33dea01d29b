// Test helper: an output style named by its unit list text, as tables of
// cases name it, rather than by its index.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/ValueEngine.h"
#include "support/u8.h"

// The index of the style whose list text (the unit list item without its
// leading U+3000) is listText: StyleNamed(u"m・cm・mm") is 13. A text that names
// no style is a fault of the table, not a case: it stops the run at once
// rather than pass on the index -1, which MakeUnitText would quietly refuse.
inline int StyleNamed(std::u16string_view listText) {
    const int index = engine::FindOutputStyle(listText);
    if (index < 0) {
        std::fprintf(stderr, "no output style has the list text \"%s\"\n", U8(listText).c_str());
        std::abort();
    }
    return index;
}
