// GroupWholePart: the host's digit grouping, "," every three digits of a whole part.
#include "format_steps.h"

namespace engine {

void GroupWholePart(std::u16string& out, size_t from) {
    size_t end = from;
    while (end < out.size() && out[end] >= u'0' && out[end] <= u'9') ++end;
    while (end - from > 3) {
        end -= 3;
        out.insert(end, 1, u',');
    }
}

}  // namespace engine
