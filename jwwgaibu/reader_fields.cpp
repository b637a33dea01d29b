// The field rules of a selection line: separators, the quote and the equals sign.
#include "reader_fields.h"

void TJwwFields::Split(std::span<char16_t> line) {
    // Fields are written back into the line itself: the write position never
    // passes the read position, since characters are only dropped.
    char16_t* const base = line.data();
    size_t write = 0;
    size_t fieldStart = 0;
    int32_t field = 0;
    bool splitting = true;
    for (const char16_t c : line) {
        // Most characters are neither separators, quotes, equals signs nor
        // control characters.
        if (c > u'"' && c != u'=') {
            base[write++] = c;
            continue;
        }
        if (splitting) {
            if (c == u' ' || c == u'\t') {
                if (write == fieldStart) continue;  // runs of separators count once
                fields_[static_cast<size_t>(field)] = {base + fieldStart, write - fieldStart};
                if (field + 1 == kMaxFields) {
                    count_ = kMaxFields;
                    return;
                }
                ++field;
                fieldStart = write;
                continue;
            }
            if (c == u'"') {
                splitting = false;
                continue;
            }
            if (c == u'=') splitting = false;
        }
        if (c < u' ') continue;
        base[write++] = c;
    }
    fields_[static_cast<size_t>(field)] = {base + fieldStart, write - fieldStart};
    count_ = field + 1;
}
