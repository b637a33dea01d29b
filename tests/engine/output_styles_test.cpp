// The unit list: the exact item texts the dialog shows and writes, and the look-up by list text.
#include <gtest/gtest.h>

#include "engine/ValueEngine.h"
#include "support/u8.h"

namespace {

using engine::FindOutputStyle;
using engine::kOutputStyleCount;
using engine::OutputStyleItem;

// Written with escapes so that look-alikes cannot slip in: the full-width space
// U+3000, the angstrom sign U+212B (not U+00C5), the Greek mu U+03BC (not the
// micro sign U+00B5), the primes U+2032 and U+2033.
// clang-format off
const char16_t* const kItems[kOutputStyleCount] = {
    u"\u3000mm", u"\u3000cm", u"\u3000dm", u"\u3000m",
    u"\u3000km", u"\u3000Mm", u"\u3000Gm", u"\u3000Tm",
    u"\u3000\u03BCm", u"\u3000nm", u"\u3000pm", u"\u3000km・m・cm・mm",
    u"\u3000km・m・mm", u"\u3000m・cm・mm", u"\u3000m・mm", u"\u3000cm・mm",
    u"\u3000\u212B", u"\u3000Ｍ", u"\u3000in", u"\u3000ft",
    u"\u3000yd", u"\u3000rd", u"\u3000ch", u"\u3000fur",
    u"\u3000mi", u"\u3000ヤード・ポンド法", u"\u3000\u2032-\u2033(.)", u"\u3000\u2032-\u20331/1",
    u"\u3000\u2032-\u20331/2", u"\u3000\u2032-\u20331/4", u"\u3000\u2032-\u20331/8", u"\u3000\u2032-\u20331/16",
    u"\u3000\u2032-\u20331/32", u"\u3000\u2032-\u20331/64", u"\u3000\u2032-\u20331/128", u"\u3000\u2032-\u20331/256",
    u"\u3000尺", u"\u3000寸", u"\u3000分", u"\u3000厘",
    u"\u3000毛", u"\u3000丈", u"\u3000間", u"\u3000町",
    u"\u3000里", u"\u3000尺寸", u"\u3000尺寸分", u"\u3000尺寸分厘",
    u"\u3000尺寸分厘毛", u"\u3000丈尺寸分厘毛", u"\u3000里町間尺", u"\u3000里町間尺寸分厘毛",
};
// clang-format on

TEST(OutputStyleItem, EveryItemIsExact) {
    for (int i = 0; i < kOutputStyleCount; ++i) {
        EXPECT_EQ(OutputStyleItem(i), kItems[i]) << "style " << i << ": " << U8(OutputStyleItem(i));
    }
    EXPECT_EQ(OutputStyleItem(-1), u"");
    EXPECT_EQ(OutputStyleItem(kOutputStyleCount), u"");
}

TEST(FindOutputStyle, TakesTheListTextWithoutItsLeadingSpace) {
    for (int i = 0; i < kOutputStyleCount; ++i) {
        EXPECT_EQ(FindOutputStyle(std::u16string_view(kItems[i]).substr(1)), i) << i;
    }
    const struct {
        const char16_t* text;
        int expected;
    } cases[] = {
        {u"m・cm・mm", 13}, {u"\u2032-\u20331/16", 31},
        {u"尺寸", 45},      {u"M", -1},  // the nautical mile is the full-width Ｍ
        {u"\u00C5", -1},                 // A with ring is not the angstrom sign
        {u"\u3000mm", -1},               // the item itself, with its space
        {u"", -1},          {u"MM", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(FindOutputStyle(c.text), c.expected) << U8(c.text);
}

}  // namespace
