// The conversion of the selection: which strings are converted, the 255-unit
// rule, and the shape of the command list.
#include "conversion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/style_named.h"
#include "support/u8.h"

namespace {

using Lines = std::vector<std::u16string>;

Lines Queued(const TJGdata& jg) {
    Lines lines;
    for (int i = 0; i < jg.t_MemN; ++i) lines.push_back(jg.t_Mem[static_cast<size_t>(i)]);
    return lines;
}

// Metres with two decimals, half up.
const engine::UnitOptions kMetres{StyleNamed(u"m"), 2, 2, 0};

class Selection : public ::testing::Test {
  protected:
    // Texts with the attribute sets 0, 1, 2, 4, 5, 8, 12 (in that order), each
    // reading 1200, and one dimension whose figure reads 2500.
    void SetUp() override {
        for (int attr : {0, 1, 2, 4, 5, 8, 12}) {
            jg_.A_Attr(attr);
            jg_.A_Text(0, 0, 0, 1, 0, u"1200");
        }
        jg_.A_Attr(0);
        jg_.A_Dim(0, 0, 2500, 0, 0, 1, 1, 0, u"2500");
        jg_.S_Init();
    }
    std::vector<std::u16string> Texts() const {
        std::vector<std::u16string> out;
        for (int i = 0; i < jg_.EntTextN; ++i)
            out.push_back(jg_.EntText[static_cast<size_t>(i)].st);
        return out;
    }
    std::u16string Dim() const { return jg_.EntDim[0].txt.st; }
    Lines Queue() const { return Queued(jg_); }

    TJGdata jg_;
};

TEST_F(Selection, DimensionAttributeOnlyConvertsTextsWithBit4) {
    const auto changes = ConvertStrings(jg_, {1, 0, kMetres});
    EXPECT_EQ(Texts(), (Lines{u"1200", u"1200", u"1200", u"1.2m", u"1.2m", u"1200", u"1.2m"}));
    EXPECT_EQ(Dim(), u"2500");
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].index, 3);
    EXPECT_EQ(changes[0].before, u"1200");
    EXPECT_EQ(changes[0].after, u"1.2m");
}

TEST_F(Selection, AllTextsAndDimensions) {
    ConvertStrings(jg_, {2, 1, kMetres});
    EXPECT_EQ(Texts(), Lines(7, u"1.2m"));
    EXPECT_EQ(Dim(), u"2.5m");
}

TEST_F(Selection, DimensionsOnlyStillQueuesEveryEntity) {
    ConvertSelection(jg_, {0, 1, kMetres});
    EXPECT_EQ(Texts(), Lines(7, u"1200"));
    EXPECT_EQ(Dim(), u"2.5m");
    const Lines q = Queue();
    ASSERT_FALSE(q.empty());
    EXPECT_EQ(q.front(), u"hd");
    int texts = 0;
    for (const auto& line : q) texts += line.rfind(u"ch ", 0) == 0;
    EXPECT_EQ(texts, 7);
    EXPECT_EQ(q.back(), u"cs 0 1 1 0 \"2.5m");  // the final layer lines repeat nothing
}

// Texts that are not lengths, in every mode that would otherwise take them:
// angle values, the true north, sun-shadow and 2.5D data by their keyword, and
// the host's objects ("^@…", a pasted image) whatever their keyword, dimension
// figures included. Every text carries the dimension attribute, so both text
// modes reach it.
TEST(NotLengths, StayAsTheyAreInEveryMode) {
    const std::u16string image = u"^@BM%temp%a.jpg,40,30,0,0,1,0,255,255,255";
    // Exactly 255 units with full-width characters: a length text would be cut.
    const std::u16string wideImage = u"^@BM" + std::u16string(251, u'図');
    const struct {
        std::u16string_view keyword;
        std::u16string st;
        bool converts;
    } texts[] = {
        {u"ch", u"1200", true},    {u"cv", u"1200", true},    {u"cs", u"1200", true},
        {u"cr", u"1200", true},    {u"co", u"1200", true},    {u"ct", u"1200", true},
        {u"cp", u"45°", false},    {u"cp", u"30°15′", false}, {u"ck", u"1200", false},
        {u"cz", u"10000", false},  {u"c2", u"1200", false},   {u"ch", image, false},
        {u"cs", u"^@1200", false}, {u"ch", wideImage, false},
    };
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        TJGdata jg;
        jg.A_Attr(kDimensionAttr);
        for (const auto& t : texts) {
            const auto code = std::find(kTextKeywords.begin(), kTextKeywords.end(), t.keyword);
            ASSERT_NE(code, kTextKeywords.end()) << U8(t.keyword);
            jg.A_Text(static_cast<int32_t>(code - kTextKeywords.begin()), 0, 0, 1, 0, t.st);
        }
        jg.A_Dim(0, 0, 2500, 0, 0, 1, 1, 0, u"2500");
        jg.A_Dim(0, 0, 2500, 0, 0, 1, 1, 0, image);
        ASSERT_EQ(jg.EntTextN, static_cast<int>(std::size(texts)));
        ASSERT_EQ(jg.EntDimN, 2);

        std::vector<int> changedTexts;
        std::vector<int> changedDims;
        for (const auto& c : ConvertStrings(jg, {mode, 1, kMetres}))
            (c.dimension ? changedDims : changedTexts).push_back(c.index);
        std::vector<int> expected;
        for (int i = 0; i < static_cast<int>(std::size(texts)); ++i) {
            if (texts[i].converts) {
                expected.push_back(i);
            } else {
                EXPECT_EQ(jg.EntText[static_cast<size_t>(i)].st, texts[i].st) << i;
            }
        }
        EXPECT_EQ(changedTexts, expected);
        EXPECT_EQ(changedDims, std::vector<int>{0});
        EXPECT_EQ(jg.EntDim[1].txt.st, image);
    }
}

// The test field and kw62-cli value convert whatever they are given.
TEST(NotLengths, ConvertStringStillReadsThem) {
    EXPECT_EQ(ConvertString(u"10000", kMetres), u"10m");
    EXPECT_EQ(ConvertString(u"^@1200", kMetres), u"1.2m");
}

TEST(ConvertString, Table) {
    const std::u16string wide255 = std::u16string(200, u'a') + std::u16string(55, u'寸');
    const std::u16string cut = std::u16string(200, u'a') + std::u16string(27, u'寸');
    const std::u16string wide256 = wide255 + u"b";
    const struct {
        std::u16string in, out;
    } cases[] = {
        {u"0", u"0"},              // states no length
        {u"abc", u"abc"},          // no number at all
        {u"-1200", u"-1.2m"},      // negative lengths convert
        {u"L=1,234.5", u"1.23m"},  // words around the number are dropped
        {u"1e3", u"0m"},           // no exponents: 1 mm + 3 mm, which is 0.00 m
        {wide255, cut},            // exactly 255 units: cut to width 255
        {wide256, wide256},        // 256 units stay as they are
    };
    for (const auto& c : cases) EXPECT_EQ(ConvertString(c.in, kMetres), c.out) << U8(c.in);
}

TEST(ConvertString, UnwritableValueKeepsTheText) {
    // 1e21 mm in picometres has far more than 15 digits.
    EXPECT_EQ(ConvertString(u"1000000000000000000000", {StyleNamed(u"pm"), 0, 2, 0}),
              u"1000000000000000000000");
}

TEST(ConvertSelection, EmptyModelGivesHdAndTheLayerLines) {
    TJGdata jg;
    jg.S_Init();
    ConvertSelection(jg, {2, 1, kMetres});
    EXPECT_EQ(Queued(jg), (Lines{u"hd", u"lg0", u"ly0"}));
}

}  // namespace
