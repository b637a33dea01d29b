// The keyword table of the selection reader: which line goes to which handler,
// tried in order, the first match winning.
#include <algorithm>
#include <array>
#include <string_view>

#include "entity_kinds.h"
#include "myfunc/MyFunc.h"
#include "reader.h"

namespace {
enum class Match : uint8_t {
    Anywhere,  // the key occurs somewhere in field 0
    Exact,     // field 0 is the key
    Prefix,    // field 0 begins with the key
    Any,       // every line
};

constexpr int32_t kNoMax = TJwwFields::kMaxFields;

struct Rule {
    Match match;
    std::u16string_view key;
    int32_t minFields;  // n must lie in [minFields, maxFields]
    int32_t maxFields;
    TJwwReader::Handler run;
    int32_t arg;
};

using R = TJwwReader;

// An entity kind's keyword and its line's fewest fields (entity_kinds.h).
constexpr std::u16string_view Key(TJwwKind kind) {
    return EntityKeyword(kind);
}
constexpr int32_t Fields(TJwwKind kind) {
    return EntityFields(kind);
}
constexpr std::u16string_view TextKey(size_t code) {
    return kTextKinds[code].keyword;
}

// A keyword whose field count does not fit falls through to later rules; a
// line that matches none is ignored. Order matters: "lgn" before "lg", "cn$"
// before "cn", and every keyword before the four-field coordinate line.
// Field 0 holds "file=" only on a line of one field, since the equals sign
// ends the splitting.
// clang-format off
constexpr Rule kRules[] = {
    {Match::Anywhere, u"file=", 1, 1,      &R::File, 0},
    {Match::Exact, u"hk",    2, kNoMax, &R::Jikukaku, 0},
    {Match::Exact, u"hs",   17, kNoMax, &R::LGrpScale, 0},
    {Match::Exact, u"hzs",   3, kNoMax, &R::ZumenSize, 0},
    {Match::Exact, u"hcw",  11, kNoMax, &R::MojisyuRow, 0},
    {Match::Exact, u"hch",  11, kNoMax, &R::MojisyuRow, 1},
    {Match::Exact, u"hcd",  11, kNoMax, &R::MojisyuRow, 2},
    {Match::Exact, u"hcc",  11, kNoMax, &R::MojisyuRow, 3},
    {Match::Exact, u"bz",    1, kNoMax, &R::Zusun, 0},
    {Match::Exact, u"hn",    5, kNoMax, &R::Area, 0},
    {Match::Exact, u"hrgb",  9, kNoMax, &R::Rgb, 0},
    {Match::Prefix, u"lgn",  1, kNoMax, &R::LGrpName, 0},
    {Match::Prefix, u"lyn",  1, kNoMax, &R::LayName, 0},
    {Match::Prefix, u"lg",   1, kNoMax, &R::LGrp, 0},
    {Match::Prefix, u"ly",   1, kNoMax, &R::Lay, 0},
    {Match::Prefix, u"lc",   1, kNoMax, &R::Col, 0},
    {Match::Prefix, u"lt",   1, kNoMax, &R::Ltp, 0},
    {Match::Prefix, u"lw",   1, kNoMax, &R::Wid, 0},
    {Match::Prefix, u"cn$",  1, kNoMax, &R::Font, 0},
    {Match::Prefix, u"cn",   1, kNoMax, &R::Mjs, 0},
    {Match::Prefix, u"cc",   1, kNoMax, &R::Mbs, 0},
    {Match::Exact, u"z1",    1, kNoMax, &R::AttrBit, 1},
    {Match::Exact, u"z2",    1, kNoMax, &R::AttrBit, 2},
    {Match::Exact, u"z3",    1, kNoMax, &R::AttrBit, 4},
    {Match::Exact, u"z4",    1, kNoMax, &R::AttrBit, 8},
    {Match::Exact, u"z5",    1, kNoMax, &R::AttrBit, 16},
    {Match::Prefix, u"pn",   1, kNoMax, &R::PtCol, 0},
    {Match::Exact, u"pl",    1, kNoMax, &R::PLine, 0},
    {Match::Exact, Key(kEntDim), Fields(kEntDim), kNoMax, &R::Msg, 0},
    {Match::Exact, u"#",     1, kNoMax, &R::EndSequence, 0},
    {Match::Prefix, u"hp",   3, kNoMax, &R::IndPoint, 0},
    {Match::Prefix, u"hhp",  1, kNoMax, &R::IPNo, 0},
    {Match::Exact, Key(kEntCirc), Fields(kEntCirc), Fields(kEntCirc), &R::Circle, 0},
    {Match::Exact, Key(kEntArc),  Fields(kEntArc),  kNoMax, &R::Arc, 0},
    {Match::Exact, TextKey(0), Fields(kEntText), kNoMax, &R::Text, 0},
    {Match::Exact, TextKey(1), Fields(kEntText), kNoMax, &R::Text, 1},
    {Match::Exact, TextKey(2), Fields(kEntText), kNoMax, &R::Text, 2},
    {Match::Exact, TextKey(3), Fields(kEntText), kNoMax, &R::Text, 3},
    {Match::Exact, TextKey(4), Fields(kEntText), kNoMax, &R::Text, 4},
    {Match::Exact, TextKey(5), Fields(kEntText), kNoMax, &R::Text, 5},
    {Match::Exact, TextKey(6), Fields(kEntText), kNoMax, &R::Text, 6},
    {Match::Exact, TextKey(7), Fields(kEntText), kNoMax, &R::Text, 7},
    {Match::Exact, TextKey(8), Fields(kEntText), kNoMax, &R::Text, 8},
    {Match::Exact, TextKey(9), Fields(kEntText), kNoMax, &R::Text, 9},
    {Match::Exact, Key(kEntPnt),  Fields(kEntPnt),  Fields(kEntPnt), &R::Point, 0},
    {Match::Exact, Key(kEntMark), Fields(kEntMark), kNoMax, &R::Mark, 0},
    {Match::Exact, Key(kEntBlk),  Fields(kEntBlk),  kNoMax, &R::Block, 0},
    {Match::Exact, Key(kEntSld2), Fields(kEntSld2), Fields(kEntSld2), &R::Solid2, 0},
    {Match::Exact, Key(kEntSld3), Fields(kEntSld3), Fields(kEntSld3), &R::Solid3Points, 0},
    {Match::Exact, Key(kEntSld4), Fields(kEntSld4), kNoMax, &R::Solid4Points, 0},
    {Match::Exact, Key(kEntSldC), Fields(kEntSldC), kNoMax, &R::SolidC, kEntSldC},
    {Match::Exact, Key(kEntSldE), Fields(kEntSldE), kNoMax, &R::SolidC, kEntSldE},
    {Match::Exact, Key(kEntSldO), Fields(kEntSldO), kNoMax, &R::SolidO, kEntSldO},
    {Match::Exact, Key(kEntSldG), Fields(kEntSldG), kNoMax, &R::SolidO, kEntSldG},
    {Match::Any, Key(kEntLine), Fields(kEntLine), Fields(kEntLine), &R::Coordinates, 0},
};
// clang-format on

static_assert(kRules[0].key == u"file=" && kRules[std::size(kRules) - 1].match == Match::Any);

// Every text kind is read by the rule of its keyword, with its own code.
// (Keys are compared, not handlers: a comparison of member pointers is no
// constant expression under the sanitizers.)
constexpr bool TextRulesFollowTheKinds() {
    for (size_t code = 0; code < kTextKinds.size(); ++code) {
        size_t rules = 0;
        for (const Rule& rule : kRules) {
            if (rule.key != kTextKinds[code].keyword) continue;
            if (rule.match != Match::Exact || rule.arg != static_cast<int32_t>(code)) return false;
            ++rules;
        }
        if (rules != 1) return false;
    }
    return true;
}
static_assert(TextRulesFollowTheKinds());

template <typename Char>
bool SameText(std::basic_string_view<Char> text, std::u16string_view key) {
    return std::equal(text.begin(), text.end(), key.begin(), key.end(),
                      [](Char c, char16_t k) { return CodeOf(c) == k; });
}

template <typename Char>
bool Matches(const Rule& rule, std::basic_string_view<Char> f0, int32_t n) {
    if (n < rule.minFields || n > rule.maxFields) return false;
    switch (rule.match) {
        case Match::Anywhere:
            return std::search(f0.begin(), f0.end(), rule.key.begin(), rule.key.end(),
                               [](Char c, char16_t k) { return CodeOf(c) == k; }) != f0.end();
        case Match::Exact:
            return SameText(f0, rule.key);
        case Match::Prefix:
            return f0.size() >= rule.key.size() &&
                   SameText(f0.substr(0, rule.key.size()), rule.key);
        case Match::Any:
            return true;
    }
    return false;
}

constexpr bool Unkeyed(const Rule& rule) {
    return rule.match == Match::Anywhere || rule.match == Match::Any;
}

// The rules worth trying for a line, in table order, chosen by the first two
// characters of field 0: the rules whose key begins with those two (or, for a
// one-character key, whose key is all of field 0), and those that match
// without a leading key. A line of a large file then tries two or three rules
// instead of every rule of its first letter.
struct Candidates {
    uint8_t count = 0;
    std::array<uint8_t, 7> rules{};
};

// The first two characters of a key or of field 0 (the second 0 when there is
// none), or kOtherSlot when either is not ASCII: no key begins like that.
constexpr size_t kOtherSlot = 128 * 128;
template <typename Char>
constexpr size_t Slot(std::basic_string_view<Char> s) {
    if (s.empty() || CodeOf(s[0]) >= 128) return kOtherSlot;
    const char16_t second = s.size() > 1 ? CodeOf(s[1]) : 0;
    return second < 128 ? size_t{CodeOf(s[0])} * 128 + second : kOtherSlot;
}

struct RuleIndex {
    std::array<uint8_t, kOtherSlot + 1> listOf{};  // list 0: only the unkeyed rules
    std::array<Candidates, 48> lists{};
};

// Built while compiling; a list or a table that overflows stops the build.
constexpr RuleIndex BuildIndex() {
    RuleIndex index;
    size_t lists = 1;
    for (const Rule& rule : kRules) {
        if (!Unkeyed(rule) && index.listOf[Slot(rule.key)] == 0)
            index.listOf[Slot(rule.key)] = static_cast<uint8_t>(lists++);
    }
    for (size_t i = 0; i < std::size(kRules); ++i) {
        for (size_t list = 0; list < lists; ++list) {
            if (Unkeyed(kRules[i]) || index.listOf[Slot(kRules[i].key)] == list) {
                Candidates& c = index.lists[list];
                c.rules[c.count++] = static_cast<uint8_t>(i);
            }
        }
    }
    return index;
}
constexpr RuleIndex kIndex = BuildIndex();

// A prefix key of one character would have to be listed under every second
// character; the table has none.
constexpr bool PrefixKeysHaveTwoCharacters() {
    for (const Rule& rule : kRules) {
        if (rule.match == Match::Prefix && rule.key.size() < 2) return false;
    }
    return true;
}
static_assert(PrefixKeysHaveTwoCharacters());

// The first rule that a line with field 0 f0 and n fields matches, or none.
template <typename Char>
const Rule* FindRule(std::basic_string_view<Char> f0, int32_t n) {
    const Candidates& candidates = kIndex.lists[kIndex.listOf[Slot(f0)]];
    for (size_t k = 0; k < candidates.count; ++k) {
        const Rule& rule = kRules[candidates.rules[k]];
        if (Matches(rule, f0, n)) return &rule;
    }
    return nullptr;
}
}  // namespace

void TJwwReader::Dispatch() {
    if (f_.Blank()) return;
    const Rule* rule =
        f_.Narrow() ? FindRule(f_.Bytes(0), FieldCount()) : FindRule(f_[0], FieldCount());
    if (rule != nullptr) (this->*rule->run)(rule->arg);
}

int32_t TJwwReader::IntField(int32_t k) const {
    return f_.Narrow() ? StrToInt0(f_.Bytes(k)) : StrToInt0(TextField(k));
}

std::u16string_view TJwwReader::After(size_t skip) const {
    const std::u16string_view f0 = F(0);
    return skip < f0.size() ? f0.substr(skip) : std::u16string_view{};
}
