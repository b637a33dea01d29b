// Round trip: a selection written as a command list and read back gives the
// same entities in the same order. The only differences allowed are those the
// writer's rules make, each applied in Describe() with its reason.
#include "support/round_trip.h"

#include <gtest/gtest.h>

#include <string>

#include "support/golden_file.h"
#include "support/selection_generator.h"
#include "support/style_named.h"

namespace {

// Converts, writes and reads back; expects the same entities in the same order.
void ExpectRoundTrip(const std::string& bytes, const ConversionChoices& choices,
                     const std::string& what) {
    const round_trip::Result result = round_trip::WriteAndReadBack(bytes, choices);
    EXPECT_TRUE(result.encodingKept) << what;
    ASSERT_EQ(result.readBack.size(), result.written.size()) << what;
    for (size_t k = 0; k < result.written.size(); ++k) {
        ASSERT_EQ(result.readBack[k], result.written[k]) << what << ", entity " << k;
    }
}

const ConversionChoices kChoiceSets[] = {
    {2, 1, {StyleNamed(u"m"), 2, 2, 0}},           // metres, two decimals, half up
    {1, 1, {StyleNamed(u"′-″1/16"), 0, 0, 0}},     // feet and inches to 1/16
    {2, 0, {StyleNamed(u"尺寸分厘毛"), 1, 1, 1}},  // Japanese compound, zeros kept
    {0, 1, {StyleNamed(u"mm"), 0, 0, 0}},          // dimensions only, millimetres
};

TEST(RoundTrip, Fixtures) {
    for (const char* name :
         {"selection_cp932.txt", "selection_utf8bom.txt", "selection_utf16le.txt"}) {
        const auto bytes = golden::ReadBytes(golden::TestData(name));
        ASSERT_TRUE(bytes.has_value()) << name;
        for (const auto& choices : kChoiceSets) {
            ExpectRoundTrip(*bytes, choices,
                            std::string(name) + " style " + std::to_string(choices.unit.style));
        }
    }
}

// Small selections whose values lie outside what the host accepts; the writer
// normalises them, and the comparison must know each rule. The solid colours
// were found by fuzzing.
TEST(RoundTrip, ValuesTheWriterNormalises) {
    const char* const kSelections[] = {
        "lc10 -10\r\nsl 0 0 10 0 10 10 0 10\r\n",         // negative solid colour
        "lc10 16777216\r\nsl 0 0 10 0 10 10\r\n",         // solid colour beyond FFFFFF
        "lc10 16777215\r\nsl 0 0 10 0 10 10 0 10\r\n",    // the largest colour kept
        "z1\r\nz4\r\nz5\r\n 0 0 10 0\r\n",                // "z5" wins over "z4"
        "lw40000\r\n 0 0 10 0\r\nlw-1\r\n 0 0 0 10\r\n",  // widths out of range
        "pt 0 0 0 45 20\r\n",                             // mark of no scale, unknown code
        "cn297\r\nch 0 0 10 0 \"12\r\n",                  // the file's first kind unknown
    };
    for (const char* selection : kSelections) {
        for (const auto& choices : kChoiceSets) ExpectRoundTrip(selection, choices, selection);
    }
}

TEST(RoundTrip, GeneratedSelections) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        for (bool utf8 : {false, true}) {
            selection::Options options;
            options.entities = 3000;
            options.seed = seed;
            options.utf8 = utf8;
            const std::string bytes = selection::MakeSelectionFile(options);
            for (const auto& choices : kChoiceSets) {
                ExpectRoundTrip(bytes, choices,
                                "seed " + std::to_string(seed) + (utf8 ? " UTF-8" : " CP932") +
                                    " style " + std::to_string(choices.unit.style));
            }
        }
    }
}

}  // namespace
