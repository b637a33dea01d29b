// The field rules of a selection line: separators, the quote and the equals sign.
#include "reader_fields.h"

#include <algorithm>

#include "platform/word_scan.h"

namespace {
using namespace platform::words;

// Most characters are neither separators, quotes, equals signs nor control
// characters; only those below U+0023 and the equals sign need a decision.
bool IsPlain(char16_t c) {
    return c > u'"' && c != u'=';
}

// The end of the run of plain characters at i: the first other one, or n.
size_t PlainRunEnd(const char16_t* s, size_t i, size_t n) {
    for (; i + 4 <= n; i += 4) {
        const uint64_t word = Load8(s + i);
        const uint64_t stops = UnitsBelow(word, u'"' + 1) | UnitsEqual(word, u'=');
        if (stops != 0) return i + FirstUnit(stops);
    }
    while (i < n && IsPlain(s[i])) ++i;
    return i;
}
}  // namespace

void TJwwFields::Split(std::span<char16_t> line) {
    // Fields are written back into the line itself: the write position never
    // passes the read position, since characters are only dropped, and the
    // characters after a dropped one move down to close the gap. A field that
    // is still empty has nothing to move, so it starts again after the gap;
    // on the usual line, whose only dropped characters are separators and the
    // quote before a text, nothing moves at all.
    char16_t* const base = line.data();
    const size_t n = line.size();
    size_t read = 0;
    size_t write = 0;
    size_t fieldStart = 0;
    int32_t field = 0;
    bool splitting = true;
    const auto drop = [&] {
        if (write == fieldStart) fieldStart = write = read;
    };
    for (;;) {
        const size_t plainEnd = PlainRunEnd(base, read, n);
        if (write != read) std::copy(base + read, base + plainEnd, base + write);
        write += plainEnd - read;
        read = plainEnd;
        if (read == n) break;
        const char16_t c = base[read++];
        if (splitting) {
            if (c == u' ' || c == u'\t') {
                if (write != fieldStart) {  // runs of separators count once
                    fields_[static_cast<size_t>(field)] = {base + fieldStart, write - fieldStart};
                    if (field + 1 == kMaxFields) {
                        count_ = kMaxFields;
                        return;
                    }
                    ++field;
                    fieldStart = write;
                }
                drop();
                continue;
            }
            if (c == u'"') {
                splitting = false;
                drop();
                continue;
            }
            if (c == u'=') splitting = false;
        }
        if (c < u' ') {
            drop();
            continue;
        }
        base[write++] = c;
    }
    fields_[static_cast<size_t>(field)] = {base + fieldStart, write - fieldStart};
    count_ = field + 1;
}
