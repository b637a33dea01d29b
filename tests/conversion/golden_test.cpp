// Golden command lists: each fixture selection converted with a few option
// sets must give these bytes exactly. A mismatch writes NAME.new beside the
// golden file for review; each fixture runs again with LF line ends.
#include <gtest/gtest.h>

#include <string>

#include "conversion/conversion.h"
#include "support/golden_file.h"
#include "support/style_named.h"

namespace {

struct Golden {
    const char* fixture;
    const char* label;
    ConversionChoices choices;
};

const Golden kGoldens[] = {
    {"selection_cp932.txt", "metres", {2, 1, {StyleNamed(u"m"), 2, 2, 0}}},
    {"selection_cp932.txt", "feet-inch", {1, 1, {StyleNamed(u"′-″1/16"), 0, 0, 0}}},
    {"selection_utf8bom.txt", "shaku", {2, 1, {StyleNamed(u"尺寸分厘毛"), 1, 1, 1}}},
    {"selection_utf8bom.txt", "dims-mm", {0, 1, {StyleNamed(u"mm"), 0, 0, 0}}},
    // A house plan: dimension values as "cs" texts without z3, labels as "ch".
    {"selection_plan.txt", "dimension-texts", {1, 1, {StyleNamed(u"m"), 2, 2, 0}}},
    {"selection_plan.txt", "all-texts", {2, 1, {StyleNamed(u"m"), 2, 2, 0}}},
    // The plan in its own hand: mm, grouped, no unit; only values not so written change.
    {"selection_plan.txt", "host-form", {2, 1, {StyleNamed(u"mm"), 0, 2, 0, 1, 1}}},
};

std::string WithLfLineEnds(std::string bytes) {
    std::string out;
    for (char c : bytes) {
        if (c != '\r') out.push_back(c);
    }
    return out;
}

std::string Convert(const std::string& selection, const ConversionChoices& choices) {
    TJGdata jg;
    jg.ReadTempBytes(selection);
    jg.S_Init();
    ConvertSelection(jg, choices);
    return jg.CommandFileBytes();
}

TEST(Golden, CommandListsByteForByte) {
    for (const Golden& g : kGoldens) {
        const auto selection = golden::ReadBytes(golden::TestData(g.fixture));
        ASSERT_TRUE(selection.has_value()) << g.fixture;
        const std::string actual = Convert(*selection, g.choices);
        if (!golden::ExpectGolden(actual, golden::TestData(std::string("golden/") + g.fixture +
                                                           "." + g.label + ".txt")))
            continue;
        EXPECT_EQ(Convert(WithLfLineEnds(*selection), g.choices), actual)
            << g.fixture << " with LF";
    }
}

}  // namespace
