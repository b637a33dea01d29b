// The field rules of a selection line: separators, the quote and the equals sign.
#include "reader_fields.h"

#include <algorithm>
#include <type_traits>

#include "MyFunc.h"
#include "platform/word_scan.h"

namespace {
using namespace platform::words;

template <typename Char>
unsigned Code(Char c) {
    return static_cast<std::make_unsigned_t<Char>>(c);
}

// Most characters are neither separators, quotes, equals signs nor control
// characters; only those below U+0023 and the equals sign need a decision.
template <typename Char>
bool IsPlain(Char c) {
    return Code(c) > '"' && Code(c) != '=';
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

size_t PlainRunEnd(const char* s, size_t i, size_t n) {
    for (; i + 8 <= n; i += 8) {
        const uint64_t word = Load8(s + i);
        const uint64_t stops = BytesBelow(word, '"' + 1) | BytesEqual(word, '=');
        if (stops != 0) return i + FirstByte(stops);
    }
    while (i < n && IsPlain(s[i])) ++i;
    return i;
}

// Splits base[0, n) in place into fields, returns their count.
template <typename Char>
int32_t SplitInPlace(Char* const base, size_t n,
                     std::array<std::basic_string_view<Char>, TJwwFields::kMaxFields>& fields) {
    // Fields are written back into the line itself: the write position never
    // passes the read position, since characters are only dropped, and the
    // characters after a dropped one move down to close the gap. A field that
    // is still empty has nothing to move, so it starts again after the gap;
    // on the usual line, whose only dropped characters are separators and the
    // quote before a text, nothing moves at all.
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
        const Char c = base[read++];
        if (splitting) {
            if (c == ' ' || c == '\t') {
                if (write != fieldStart) {  // runs of separators count once
                    fields[static_cast<size_t>(field)] = {base + fieldStart, write - fieldStart};
                    if (field + 1 == TJwwFields::kMaxFields) return TJwwFields::kMaxFields;
                    ++field;
                    fieldStart = write;
                }
                drop();
                continue;
            }
            if (c == '"') {
                splitting = false;
                drop();
                continue;
            }
            if (c == '=') splitting = false;
        }
        if (Code(c) < ' ') {
            drop();
            continue;
        }
        base[write++] = c;
    }
    fields[static_cast<size_t>(field)] = {base + fieldStart, write - fieldStart};
    return field + 1;
}
}  // namespace

void TJwwFields::Split(std::span<char16_t> line) {
    narrow_ = false;
    count_ = SplitInPlace(line.data(), line.size(), units_);
}

void TJwwFields::Split(std::span<char> line, size_t readableAfter) {
    narrow_ = true;
    line_ = line.data();
    readableEnd_ = line.data() + line.size() + readableAfter;
    if (widened_.size() < line.size()) widened_.resize(line.size());
    count_ = SplitInPlace(line.data(), line.size(), bytes_);
}

std::u16string_view TJwwFields::operator[](int32_t k) const {
    if (!InRange(k)) return {};
    const auto i = static_cast<size_t>(k);
    if (!narrow_) return units_[i];
    const std::string_view field = bytes_[i];
    const auto at = static_cast<size_t>(field.data() - line_);
    std::copy(field.begin(), field.end(), widened_.begin() + static_cast<ptrdiff_t>(at));
    return {widened_.data() + at, field.size()};
}

double TJwwFields::Real(int32_t k) const {
    if (!InRange(k)) return 0.0;
    const auto i = static_cast<size_t>(k);
    if (!narrow_) return StrToFloat0(units_[i]);
    const std::string_view field = bytes_[i];
    return readableEnd_ - field.data() >= static_cast<ptrdiff_t>(kNumberReadAhead)
               ? StrToFloat0ReadAhead(field)
               : StrToFloat0(field);
}
