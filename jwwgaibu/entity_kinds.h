// The entity kinds as the host's lines give them: one row per kind, its
// keyword and the fewest fields its line takes. The reader's rule table and
// the writer's lines both take them from here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "jwwgaibu/JwwRecords.h"

struct TJwwEntityKind {
    // The first field of the kind's line; empty for a line of four numbers and
    // for a text, whose keyword is its text kind's (kTextKinds).
    std::u16string_view keyword;
    // The fewest fields of the kind's line, the keyword included. A dimension
    // is three lines: "msg", its line of four numbers and its figure's text.
    int32_t fields;
};

// clang-format off
inline constexpr std::array<TJwwEntityKind, kEntSldG + 1> kEntityKinds = [] {
    std::array<TJwwEntityKind, kEntSldG + 1> by{};  // by kind code; 0 is no kind
    by[kEntLine] = {u"",    4};  // x1 y1 x2 y2
    by[kEntCirc] = {u"ci",  4};  // cx cy cr
    by[kEntArc]  = {u"ci",  8};  // cx cy cr sa ea he ka
    by[kEntText] = {u"",    6};  // x1 y1 x2 y2 "text
    by[kEntPnt]  = {u"pt",  3};  // px py
    by[kEntMark] = {u"pt",  6};  // px py bai ang cod
    by[kEntDim]  = {u"msg", 1};  // then the line and the figure
    by[kEntBlk]  = {u"BL",  4};  // px py name
    by[kEntSld2] = {u"sl",  5};  // x1 y1 x2 y2
    by[kEntSld3] = {u"sl",  7};  // ... x3 y3
    by[kEntSld4] = {u"sl",  9};  // ... x4 y4
    by[kEntSldC] = {u"sc",  9};  // cx cy cr he ka sa da fl
    by[kEntSldE] = {u"se",  9};  // as C
    by[kEntSldO] = {u"so",  9};  // as C, an inner radius for the flag
    by[kEntSldG] = {u"sg",  9};  // as O
    return by;
}();
// clang-format on

constexpr std::u16string_view EntityKeyword(TJwwKind kind) {
    return kEntityKinds[kind].keyword;
}
constexpr int32_t EntityFields(TJwwKind kind) {
    return kEntityKinds[kind].fields;
}
// The values of a kind's line: every field but the keyword, which only a line
// of four numbers has none of.
constexpr int32_t EntityValues(TJwwKind kind) {
    return EntityFields(kind) - (kind == kEntLine ? 0 : 1);
}
