// The field rules of a selection line: separators, the quote and the equals sign.
#include "reader_fields.h"

#include <algorithm>
#include <bit>

#include "myfunc/MyFunc.h"
#include "words/allowances.h"
#include "words/word_scan.h"

namespace {
using namespace words;

// Most characters are neither separators, quotes, equals signs nor control
// characters; only those below U+0023 and the equals sign need a decision.
template <typename Char>
bool IsPlain(Char c) {
    return CodeOf(c) > '"' && CodeOf(c) != '=';
}

// The end of the run of plain characters at i: the first other one, or n.
template <typename Char>
size_t PlainRunEnd(const Char* s, size_t i, size_t n) {
    for (; i + Lanes<Char> <= n; i += Lanes<Char>) {
        const uint64_t word = Load8(s + i);
        const uint64_t stops = LanesBelow<Char>(word, '"' + 1) | LanesEqual<Char>(word, '=');
        if (stops != 0) return i + FirstLane<Char>(stops);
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
        if (CodeOf(c) < ' ') {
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

namespace {
// A line of ASCII bytes whose only stops are blanks (nearly every line of a
// selection) splits into the runs between them, found from bit masks of up to
// 64 bytes at a time: no loop turns on a field's length (why: see "Branches
// that no predictor can learn" in docs/performance.md).
// Reads up to words::kFieldSplitReadNeeds bytes past the line (words/allowances.h).
// -1 for a line with a quote, an equals sign or another control character,
// which goes the long way.
int32_t SplitBetweenBlanks(char* const base, size_t n,
                           std::array<std::string_view, TJwwFields::kMaxFields>& fields) {
    int32_t count = 0;
    size_t runStart = 0;
    uint64_t inRun = 0;  // the byte before the block belongs to a field
    for (size_t block = 0; block < n; block += 64) {
        const size_t length = std::min<size_t>(64, n - block);
        uint64_t blanks = 0;
        uint64_t others = 0;
        for (size_t w = 0; w * 8 < length; ++w) {
            const uint64_t word = Load8(base + block + 8 * w);
            const uint64_t blank = ZeroBytes(word ^ (' ' * kEachByte));
            // Bytes below '#' other than blanks, and equals signs. Exact for
            // the bytes of the line, every one below 0x80: adding 0x80 - '#'
            // to such a byte sets its top bit exactly when it is '#' or above
            // and never carries out of it, so no byte of the line receives a
            // carry. A byte past the line may be anything and carry, but only
            // upward, into bytes past the line, whose marks are masked off
            // below. The blanks and equals signs are exact the same way.
            const uint64_t stop = ~(word + (0x80 - '#') * kEachByte) & kTopBits;
            const uint64_t other = (stop & ~blank) | ZeroBytes(word ^ ('=' * kEachByte));
            blanks |= PackTopBits(blank) << (8 * w);
            others |= PackTopBits(other) << (8 * w);
        }
        const uint64_t inLine = length == 64 ? ~0ULL : (1ULL << length) - 1;
        if ((others & inLine) != 0) return -1;
        const uint64_t filled = ~blanks & inLine;
        const uint64_t after = (filled << 1) | inRun;  // the byte before is filled
        const uint64_t starts = filled & ~after;
        uint64_t events = starts | (blanks & inLine & after);
        while (events != 0) {
            const auto at = static_cast<size_t>(std::countr_zero(events));
            if ((starts >> at) & 1) {
                runStart = block + at;
            } else {
                fields[static_cast<size_t>(count++)] = {base + runStart, block + at - runStart};
                if (count == TJwwFields::kMaxFields) return count;
            }
            events &= events - 1;
        }
        inRun = (filled >> (length - 1)) & 1;
    }
    if (inRun) {
        fields[static_cast<size_t>(count++)] = {base + runStart, n - runStart};
        return count;
    }
    // A blank line, or one whose last field is followed by blanks: an empty
    // field closes it.
    fields[static_cast<size_t>(count++)] = {base + n, 0};
    return count;
}
}  // namespace

void TJwwFields::Split(std::span<char> line, size_t readableAfter) {
    narrow_ = true;
    line_ = line.data();
    readableEnd_ = line.data() + line.size() + readableAfter;
    if (widened_.size() < line.size()) widened_.resize(line.size());
    count_ = readableAfter >= kFieldSplitReadNeeds
                 ? SplitBetweenBlanks(line.data(), line.size(), bytes_)
                 : -1;
    if (count_ < 0) count_ = SplitInPlace(line.data(), line.size(), bytes_);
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

namespace {
// The numbers of a line that is not ASCII (a text line with its Japanese text)
// are nearly always ASCII themselves: copied into bytes with room after them,
// they are read a word at a time like those of ASCII lines. A field with any
// other character, or longer than the word-wise reader takes, is read as it is.
double RealOfUnits(std::u16string_view field) {
    constexpr size_t kLongest = 17;  // a sign, 16 digits and a point
    if (field.size() > kLongest) return StrToFloat0(field);
    char bytes[kLongest + kNumberReadAhead] = {};
    char16_t all = 0;
    for (size_t c = 0; c < field.size(); ++c) {
        all |= field[c];
        bytes[c] = static_cast<char>(field[c]);
    }
    return all < 0x80 ? StrToFloat0ReadAhead(std::string_view(bytes, field.size()))
                      : StrToFloat0(field);
}
}  // namespace

double TJwwFields::Real(int32_t k) const {
    if (!InRange(k)) return 0.0;
    const auto i = static_cast<size_t>(k);
    if (!narrow_) return RealOfUnits(units_[i]);
    const std::string_view field = bytes_[i];
    return readableEnd_ - field.data() >= static_cast<ptrdiff_t>(kNumberReadAhead)
               ? StrToFloat0ReadAhead(field)
               : StrToFloat0(field);
}
