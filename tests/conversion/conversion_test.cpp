// The conversion of the selection: which strings are converted, the 255-unit
// rule, and the shape of the command list.
#include "conversion/conversion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/style_named.h"
#include "support/u8.h"

namespace {

using Lines = std::vector<std::u16string>;

Lines Queued(const TJGdata& jg) {
    Lines lines;
    for (int i = 0; i < jg.t_MemN(); ++i) lines.push_back(jg.t_Mem[static_cast<size_t>(i)]);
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
// the text kinds that hold none, angles written with a degree sign whatever
// their kind, and the host's objects ("^@…", a pasted image). Dimension
// figures follow the same rules by the kind they were read with. Every text
// carries the dimension attribute, so both text modes reach it.
TEST(NotLengths, StayAsTheyAreInEveryMode) {
    const std::u16string image = u"^@BM%temp%a.jpg,40,30,0,0,1,0,255,255,255";
    // Exactly 255 units with full-width characters: a length text would be cut.
    const std::u16string wideImage = u"^@BM" + std::u16string(251, u'図');
    const std::u16string wideAngle = u"45°" + std::u16string(252, u'度');
    const struct {
        std::u16string_view keyword;
        std::u16string st;
        bool converts;
    } cases[] = {
        {u"ch", u"1200", true},    {u"cv", u"1200", true},    {u"cs", u"1200", true},
        {u"cr", u"1200", true},    {u"co", u"1200", true},    {u"ct", u"1200", true},
        {u"cp", u"45°", false},    {u"cp", u"30°15′", false}, {u"ck", u"1200", false},
        {u"cz", u"10000", false},  {u"c2", u"1200", false},   {u"ch", image, false},
        {u"cs", u"^@1200", false}, {u"ch", wideImage, false}, {u"ch", u"45°", false},
        {u"cs", u"30°15′", false}, {u"ch", u"90゜", false},   {u"ch", wideAngle, false},
    };
    const auto code = [](std::u16string_view keyword) {
        const auto kind = std::find_if(kTextKinds.begin(), kTextKinds.end(),
                                       [&](const TJwwTextKind& k) { return k.keyword == keyword; });
        EXPECT_NE(kind, kTextKinds.end()) << U8(keyword);
        return static_cast<int32_t>(kind - kTextKinds.begin());
    };
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        TJGdata jg;
        jg.A_Attr(kDimensionAttr);
        for (const auto& c : cases) {
            jg.A_Text(code(c.keyword), 0, 0, 1, 0, c.st);
            jg.A_Dim(0, 0, 2500, 0, 0, 1, 1, 0, c.st);
            jg.EntDim[static_cast<size_t>(jg.EntDimN) - 1].txt.no = code(c.keyword);
        }
        ASSERT_EQ(jg.EntTextN, static_cast<int>(std::size(cases)));
        ASSERT_EQ(jg.EntDimN, static_cast<int>(std::size(cases)));

        std::vector<int> changedTexts;
        std::vector<int> changedDims;
        for (const auto& c : ConvertStrings(jg, {mode, 1, kMetres}))
            (c.dimension ? changedDims : changedTexts).push_back(c.index);
        std::vector<int> expected;
        for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
            if (cases[i].converts) {
                expected.push_back(i);
            } else {
                EXPECT_EQ(jg.EntText[static_cast<size_t>(i)].st, cases[i].st) << i;
                EXPECT_EQ(jg.EntDim[static_cast<size_t>(i)].txt.st, cases[i].st) << i;
            }
        }
        EXPECT_EQ(changedTexts, expected);
        EXPECT_EQ(changedDims, expected);
    }
}

// The test field and kw62-cli value still convert a "^@" text: only the model's
// objects need keeping. An angle they show as it is.
TEST(NotLengths, PreviewReadsObjectsButNotAngles) {
    EXPECT_EQ(ConvertString(u"^@1200", kMetres), u"1.2m");
    EXPECT_EQ(PreviewString(u"^@1200", kMetres), u"1.2m");
    EXPECT_EQ(PreviewString(u"45°", kMetres), u"45°");
    EXPECT_EQ(PreviewString(u"30゜15′", kMetres), u"30゜15′");
}

// The mark that says what a length measures stays with the converted value:
// in front when it leads and a digit follows, behind when it ends the string
// after a digit; one mark at most, the leading one first.
TEST(Marks, StayWithTheConvertedValue) {
    const struct {
        std::u16string in, out;
    } cases[] = {
        {u"R500", u"R0.5m"},  {u"Ｒ500", u"Ｒ0.5m"}, {u"φ300", u"φ0.3m"},    {u"Φ300", u"Φ0.3m"},
        {u"∅300", u"∅0.3m"},  {u"@455", u"@0.46m"},  {u"＠455", u"＠0.46m"}, {u"R５００", u"R0.5m"},
        {u"500R", u"0.5mR"},  {u"300φ", u"0.3mφ"},   {u"300Φ", u"0.3mΦ"},    {u"500Ｒ", u"0.5mＲ"},
        {u"R500R", u"R0.5m"},  // one mark, the leading one
        {u"300∅", u"0.3m"},    // ∅ and @ only lead
        {u"455@", u"0.46m"},   //
        {u"R 500", u"0.5m"},   // a mark only right against the number
        {u"500 R", u"0.5m"},   //
        {u"RR500", u"0.5m"},   //
        {u"R0", u"R0"},        // no length: unchanged, no mark added
        {u"R", u"R"},          //
        {u"Room 2", u"0m"},    // a word, not a mark (2 mm is 0.00 m)
    };
    for (const auto& c : cases) EXPECT_EQ(ConvertString(c.in, kMetres), c.out) << U8(c.in);
    // The test field shows the mark too, also around a length of 0; its
    // overflow message stands alone.
    EXPECT_EQ(PreviewString(u"R500", kMetres), u"R0.5m");
    EXPECT_EQ(PreviewString(u"500φ", kMetres), u"0.5mφ");
    EXPECT_EQ(PreviewString(u"R0", kMetres), u"R0m");
    EXPECT_EQ(PreviewString(u"R1000000000000000000000", {StyleNamed(u"pm"), 0, 2, 0}), u"");
}

// Nothing to change, nothing queued: the caller leaves the file to the host.
TEST(ConvertSelection, NothingChangedQueuesNothing) {
    TJGdata empty;
    empty.S_Init();
    EXPECT_FALSE(ConvertSelection(empty, {2, 1, kMetres}));
    EXPECT_EQ(Queued(empty), Lines{});

    TJGdata same;
    same.A_Text(0, 0, 0, 1, 0, u"1.2m");  // already what the choices write
    same.A_Text(7, 0, 0, 1, 0, u"1200");  // the true north holds no length
    same.A_Dim(0, 0, 2500, 0, 0, 1, 1, 0, u"45°");
    same.S_Init();
    EXPECT_FALSE(ConvertSelection(same, {2, 1, kMetres}));
    EXPECT_EQ(Queued(same), Lines{});
}

}  // namespace
