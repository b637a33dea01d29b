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

// The command list of the model as it stands, for comparing two models.
Lines CommandsOf(TJGdata& jg) {
    jg.StopJwwGaibu();
    jg.S_Init();
    QueueCommandList(jg);
    Lines lines = Queued(jg);
    jg.StopJwwGaibu();
    return lines;
}

// Metres with two decimals, half up.
const engine::UnitOptions kMetres{StyleNamed(u"m"), 2, 2, 0};

// The command code of a text kind.
int32_t KindCode(std::u16string_view keyword) {
    const auto kind = std::find_if(kTextKinds.begin(), kTextKinds.end(),
                                   [&](const TJwwTextKind& k) { return k.keyword == keyword; });
    EXPECT_NE(kind, kTextKinds.end()) << U8(keyword);
    return static_cast<int32_t>(kind - kTextKinds.begin());
}

class Selection : public ::testing::Test {
  protected:
    // Texts with the attribute sets 0, 1, 2, 4, 5, 8, 12 (in that order), each
    // reading 1200, and one dimension whose figure reads 2500.
    void SetUp() override { Fill(jg_); }
    static void Fill(TJGdata& jg) {
        for (int attr : {0, 1, 2, 4, 5, 8, 12}) {
            jg.A_Attr(attr);
            jg.A_Text(0, 0, 0, 1, 0, u"1200");
        }
        jg.A_Attr(0);
        jg.A_Dim(0, 0, 2500, 0, 0, 1, 1, 0, u"2500");
        jg.S_Init();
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
    // The final layer lines repeat nothing; the note closes the list.
    ASSERT_GE(q.size(), 2u);
    EXPECT_EQ(q[q.size() - 2], u"cs 0 1 1 0 \"2.5m");
    EXPECT_EQ(q.back(), u"h#kw62：寸法図形 1 個、文字 0 個を m（2桁・四捨五入）で書き換えました");
}

// The count is what the conversion then changes, for every choice of texts
// and dimensions, and counting leaves the model as it is. Beside the
// fixture's strings stand some that one style leaves as they are and one
// that is no length.
TEST_F(Selection, CountIsWhatTheConversionChanges) {
    const auto fill = [](TJGdata& jg) {
        Fill(jg);
        jg.A_Attr(kDimensionAttr);
        jg.A_Text(0, 0, 0, 1, 0, u"1.2m");
        jg.A_Text(0, 0, 0, 1, 0, u"X1");
        jg.A_Attr(0);
        jg.A_Dim(0, 0, 2500, 0, 0, 1, 1, 0, u"2.5m");
    };
    const engine::UnitOptions millimetres{StyleNamed(u"mm"), 0, 0, 0};
    for (const engine::UnitOptions& unit : {kMetres, millimetres}) {
        for (int texts = -1; texts <= 2; ++texts) {
            for (int dims = -1; dims <= 1; ++dims) {
                SCOPED_TRACE(testing::Message() << "texts " << texts << " dims " << dims);
                const ConversionChoices choices{texts, dims, unit};
                TJGdata counted;
                fill(counted);
                const ChangeCount count = CountChanges(counted, choices);
                TJGdata converted;
                fill(converted);
                ChangeCount changed;
                for (const StringChange& c : ConvertStrings(converted, choices))
                    ++(c.dimension ? changed.dims : changed.texts);
                EXPECT_EQ(count, changed);
                TJGdata read;
                fill(read);
                EXPECT_EQ(CommandsOf(counted), CommandsOf(read));
            }
        }
    }
    TJGdata jg;
    fill(jg);
    EXPECT_EQ(CountChanges(jg, {2, 1, kMetres}), (ChangeCount{1, 7}));
    EXPECT_EQ(CountChanges(jg, {1, 1, millimetres}), (ChangeCount{2, 4}));
    EXPECT_EQ(CountChanges(jg, {0, -1, kMetres}), ChangeCount{});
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
        {u"ch", u"1200", true},    {u"cv", u"1200", true},       {u"cs", u"1200", true},
        {u"cr", u"1200", true},    {u"co", u"1200", true},       {u"ct", u"1200", true},
        {u"cp", u"45°", false},    {u"cp", u"30°15′", false},    {u"ck", u"1200", false},
        {u"cz", u"10000", false},  {u"c2", u"1200", false},      {u"ch", image, false},
        {u"cs", u"^@1200", false}, {u"ch", u"^@BM=1200", false}, {u"ch", wideImage, false},
        {u"ch", u"45°", false},    {u"cs", u"30°15′", false},    {u"ch", u"90゜", false},
        {u"ch", wideAngle, false},
    };
    const auto code = KindCode;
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

// Only a string that reads wholly as a length is rewritten: P + C + Q, the
// label, parentheses, blanks and mark of P and Q kept around the converted C.
// Any other string stays exactly as it is. At m, 2 decimals, half up.
TEST(OnlyLengths, AreRewrittenWithWhatStandsAroundThem) {
    const struct {
        std::u16string_view in;
        std::u16string_view out;  // empty: the string stays as it is
    } cases[] = {
        {u"1,820", u"1.82m"},
        {u"L=500", u"L=0.5m"},
        {u"ch=2500", u"ch=2.5m"},
        {u"(1,820)", u"(1.82m)"},
        {u"R500", u"R0.5m"},
        {u"1m20cm", u"1.2m"},
        {u"5′-6 1/2″", u"1.69m"},
        {u"3尺 2寸", u"0.97m"},
        {u"( 1820 )", u"( 1.82m )"},
        {u"(L=500)", u"(L=0.5m)"},
        {u"0.5mR", u""},  // kw62's own result with its mark reads back as itself
        {u"X1", u""},
        {u"洋室-1", u""},
        {u"(7.85㎡)", u""},
        {u"１階平面図　S=1/100", u""},
        {u"2-φ12", u""},
        {u"3-@455", u""},
        {u"W910×D455", u""},
        {u"45度", u""},
        {u"500mm以上", u""},
        {u"100-200", u""},
        {u"100mm-200mm", u""},
        {u"2×3", u""},
        {u"1e3", u""},
        {u"5 m", u""},
        {u"1/2", u""},
        {u"100 200", u""},
        {u"1 820", u""},
        {u"GL+500", u""},
        {u"R500R", u""},  // both marks: the trailing one is no mark, so no length
        {u"φ300φ", u""},
        // The full-width comma groups digits; the sign is read from C alone.
        {u"１，８２０", u"１．８２ｍ"},
        {u" -1200", u" -1.2m"},
        {u"1,82", u""},  // a malformed number
        {u"1.2.3", u""},
        {u"1,5m", u""},
        // Blanks and full-width parentheses, which need not match in width.
        {u"（1820）", u"（1.82m）"},
        {u"(1820）", u"(1.82m）"},
        {u"　1820　", u"　1.82m　"},
        {u"1820)", u""},  // ")" only after "("
        {u"天井高＝2400", u"天井高＝2.4m"},
        {u"(R500)", u"(R0.5m)"},
        {u"500R ", u"0.5mR "},
        {u"@455", u"@0.46m"},
        {u"5FUR", u"1005.84m"},  // a unit that ends in R, not a mark
        // A measure after a unit needs a unit too; a fraction needs one.
        {u"5′6", u""},
        {u"3 1/2", u""},
        {u"1/2in", u"0.01m"},
        // Negative compounds, and kw62's own compound results read back.
        {u"-3尺 9寸 6分", u"-1.2m"},
        {u"-5′-6″", u"-1.68m"},
        {u"4尺 7分 3厘 8.5毛", u"1.23m"},
        {u"3′-11 1/4″", u"1.2m"},
        {u"4ch 3rd 4yd 2ft 7in", u"100m"},
        {u"1m 82cm ", u"1.82m "},
        {u"3300尺 ", u"1000m "},
        // A label names a length; a sum, a product, a pitch times a count, a
        // count, an angle, a slope, a scale or an area does not.
        {u"W=910", u"W=0.91m"},
        {u"カウンター高=850", u"カウンター高=0.85m"},
        {u" n = 4", u""},
        {u"@455×4=1820", u""},
        {u"1820/2=910", u""},
        {u"X1=500", u""},
        {u"n=4", u""},
        {u"N＝4", u""},
        {u"数量=5", u""},
        {u"θ=45", u""},
        {u"角度=45", u""},
        {u"勾配=3", u""},
        {u"S=100", u""},
        {u"(S=100)", u""},
        {u"A=12", u""},
        {u"L+W=500", u""},
        {u"ー=500", u""},
        {u"a:b=500", u""},
        // Fractions of 0 and numbers that are none.
        {u"0/5m", u""},
        {u"1 0/2\"", u""},
        {u"12/0m", u""},
        {u"1/0\"", u""},
        {u".", u""},
        {u"0,100", u""},
        {u"1,82,000", u""},
        {u"12,34,567", u""},
        {u"1,820,000", u"1820m"},
        {u"1m  20cm", u""},
        {u"１９００", u"１．９ｍ"},  // a full-width length stays full-width
        // Brackets, each closed by its own; the minus sign.
        {u"【1820】", u"【1.82m】"},
        {u"「1820」", u"「1.82m」"},
        {u"『1820』", u"『1.82m』"},
        {u"［1820］", u"［1.82m］"},
        {u"[1820]", u"[1.82m]"},
        {u"〔1820〕", u"〔1.82m〕"},
        {u"【 L=500 】", u"【 L=0.5m 】"},
        {u"L=【500】", u"L=【0.5m】"},
        {u"【1820」", u""},
        {u"[1820)", u""},
        {u"1820】", u""},
        {u"−1820", u"-1.82m"},
        {u"L=−500", u"L=-0.5m"},
        // Marks: a leading one needs a digit after it.
        {u"Φ100", u"Φ0.1m"},
        {u"∅100", u"∅0.1m"},
        {u"φ-100", u""},
        {u"R.5", u""},
        // Angles, no length, the length 0.
        {u"45°", u""},
        {u"角度(°)=45", u""},
        {u"角度(゜)=45", u""},
        {u"", u""},
        {u"0", u""},
        {u"R0", u""},
    };
    for (const auto& c : cases) {
        const std::u16string in(c.in);
        EXPECT_EQ(ConvertString(in, kMetres), c.out.empty() ? in : std::u16string(c.out)) << U8(in);
    }
    // The 255-unit rule applies to a rewritten length, never to a string that
    // is no length.
    const std::u16string label = std::u16string(249, u'長') + u"=";
    EXPECT_EQ(ConvertString(label + u"1820", kMetres), std::u16string(127, u'長'));
    const std::u16string notALength = std::u16string(250, u'長') + u"1.82m";
    EXPECT_EQ(ConvertString(notALength, kMetres), notALength);
    // Half-width, a 255-unit result is its own width and stays whole; one of
    // 256 units is never cut.
    const std::u16string ascii(249, u'a');
    EXPECT_EQ(ConvertString(ascii + u"=1820", kMetres), ascii + u"=1.82m");
    EXPECT_EQ(ConvertString(ascii + u"a=1820", kMetres), ascii + u"a=1.82m");
    const std::u16string longer = std::u16string(250, u'長') + u"=";
    EXPECT_EQ(ConvertString(longer + u"1820", kMetres), longer + u"1.82m");
    // A length that cannot be written leaves its 255-unit string, cut.
    const std::u16string unwritable = std::u16string(200, u'長') + u"=1" + std::u16string(53, u'0');
    EXPECT_EQ(ConvertString(unwritable, kMetres), std::u16string(127, u'長'));
    EXPECT_EQ(ConvertString(u"500mmR", {StyleNamed(u"mm"), 0, 0, 0}), u"500mmR");
    EXPECT_EQ(ConvertString(u"0.5mR", {StyleNamed(u"mm"), 0, 0, 0}), u"500mmR");
}

// The examples of the host's form, full width and a length that rounds to
// nothing: each through the conversion of one string and the test field,
// which show the same but where the string stays (the field says why).
TEST(OnlyLengths, HostFormWidthAndNothingLeft) {
    const int mm = StyleNamed(u"mm");
    const int metres = StyleNamed(u"m");
    const engine::UnitOptions hostForm{mm, 0, 2, 0, 1, 1};
    const struct {
        const char16_t* in;
        engine::UnitOptions options;
        const char16_t* out;    // empty: stays as it is
        const char16_t* shown;  // the test field, where out is empty and the field differs
    } cases[] = {
        // Both check boxes, mm, no decimals: the plan's own values stay.
        {u"1,820", hostForm, u"", u""},
        {u"910", hostForm, u"", u""},
        {u"3,640", hostForm, u"", u""},
        {u"1819.6", hostForm, u"1,820", u""},
        {u"5′-6″", hostForm, u"1,676", u""},
        {u"1.82m", hostForm, u"1,820", u""},
        {u"ch=2500", hostForm, u"ch=2,500", u""},
        {u"-12345.6", hostForm, u"-12,346", u""},
        // Each box alone, and kept zeros without the unit.
        {u"1820", {mm, 0, 2, 0, 1, 0}, u"1,820mm", u""},
        {u"1,820", {mm, 0, 2, 0, 0, 1}, u"1820", u""},
        {u"1820", {metres, 2, 2, 1, 0, 1}, u"1.82", u""},
        {u"1800", {metres, 2, 2, 1, 0, 1}, u"1.80", u""},
        {u"12345670", {metres, 2, 2, 0, 1, 0}, u"12,345.67m", u""},
        {u"1234567.891", {mm, 4, 2, 0, 1, 0}, u"1,234,567.891mm", u""},
        // Compound and feet-inch styles group every count and keep their units.
        {u"376262.9", {StyleNamed(u"′-″1/2"), 0, 2, 0, 1, 1}, u"1,234′-5 1/2″", u""},
        {u"1234500", {StyleNamed(u"km・m・cm・mm"), 0, 2, 0, 1, 1}, u"1km 234m 50cm", u""},
        {u"374227.27", {StyleNamed(u"尺寸"), 0, 2, 0, 1, 0}, u"1,234尺 9寸", u""},
        // Full-width digits in, full-width out; P and Q as they were.
        {u"（１，８２０）", {metres, 2, 2, 0}, u"（１．８２ｍ）", u""},
        {u"Ｒ５００", {metres, 2, 2, 0}, u"Ｒ０．５ｍ", u""},
        {u"CH＝２５００", {metres, 2, 2, 0}, u"CH＝２．５ｍ", u""},
        {u"－１８２０", {metres, 2, 2, 0}, u"－１．８２ｍ", u""},
        {u"１８２０", {mm, 0, 2, 0, 1, 0}, u"１，８２０ｍｍ", u""},
        {u"１６７６", {StyleNamed(u"′-″1/16"), 0, 2, 0}, u"５′－６″", u""},
        {u"１０１７", {StyleNamed(u"尺寸"), 1, 0, 0}, u"３尺 ３．５寸", u""},
        {u"１", {StyleNamed(u"μm"), 0, 2, 0}, u"１０００μｍ", u""},
        {u"１８５２０００", {StyleNamed(u"Ｍ"), 0, 2, 0}, u"１Ｍ", u""},
        {u"１８２０", {StyleNamed(u"\u212B"), 0, 2, 0}, u"１８２００００００００\u212B", u""},
        {u"1,820", {metres, 2, 2, 0}, u"1.82m", u""},  // half-width as before
        {u"１820", {metres, 2, 2, 0}, u"1.82m", u""},  // mixed: half-width
        // A length that rounds to nothing stays; a text that states 0 too.
        {u"1", {metres, 2, 2, 0}, u"", u"(桁数不足)"},
        {u"１", {metres, 2, 2, 0}, u"", u"(桁数不足)"},
        {u"1.5", {metres, 2, 2, 0}, u"", u"(桁数不足)"},
        {u"-1", {metres, 2, 2, 0}, u"", u"(桁数不足)"},
        {u"910", {StyleNamed(u"間"), 0, 0, 0}, u"", u"(桁数不足)"},
        {u"999.4", {metres, 0, 0, 0}, u"", u"(桁数不足)"},
        {u"1", {StyleNamed(u"′-″(.)"), 0, 2, 0}, u"", u"(桁数不足)"},
        {u"0.1", {StyleNamed(u"′-″1/16"), 0, 2, 0}, u"", u"(桁数不足)"},
        {u"1", {StyleNamed(u"尺寸"), 0, 2, 0}, u"", u"(桁数不足)"},
        {u"0", {metres, 2, 2, 1}, u"", u"0.00m"},
        {u"0", {StyleNamed(u"′-″1/16"), 0, 2, 0}, u"", u"0′-0″"},
        {u"1000000", {StyleNamed(u"pm"), 0, 2, 0}, u"", u"(桁数オーバー)"},
    };
    for (const auto& c : cases) {
        const std::u16string in(c.in);
        const std::u16string out = *c.out != 0 ? c.out : in;
        EXPECT_EQ(ConvertString(in, c.options), out) << U8(in);
        EXPECT_EQ(PreviewString(in, c.options), *c.shown != 0 ? c.shown : out) << U8(in);
    }
}

// The test field and kw62-cli value show the same: a string that is no length
// as it is, a length (0 too) with what stands around it, and why a length
// has no text.
TEST(OnlyLengths, PreviewShowsTheSame) {
    EXPECT_EQ(PreviewString(u"L=500", kMetres), u"L=0.5m");
    EXPECT_EQ(PreviewString(u"X1", kMetres), u"X1");
    EXPECT_EQ(PreviewString(u"^@1200", kMetres), u"^@1200");
    EXPECT_EQ(PreviewString(u"^@BM=1200", kMetres), u"^@BM=1200");
    EXPECT_EQ(PreviewString(u"@455×4=1820", kMetres), u"@455×4=1820");
    EXPECT_EQ(PreviewString(u"【1820】", kMetres), u"【1.82m】");
    EXPECT_EQ(PreviewString(u".", kMetres), u".");
    EXPECT_EQ(PreviewString(std::u16string(400, u'9'), kMetres), kTooLongText);
    EXPECT_EQ(PreviewString(u"30゜15′", kMetres), u"30゜15′");
    EXPECT_EQ(PreviewString(u"", kMetres), u"");
    EXPECT_EQ(PreviewString(u"R0", kMetres), u"R0m");
    EXPECT_EQ(PreviewString(u"R1000000000000000000000", {StyleNamed(u"pm"), 0, 2, 0}),
              u"(桁数オーバー)");
    EXPECT_EQ(PreviewString(u"R1", kMetres), u"(桁数不足)");
    EXPECT_EQ(PreviewString(u"1", {StyleNamed(u"尺寸"), 0, 2, 0}), u"(桁数不足)");
}

// What kw62 writes, in every style, reads back as a length: the test field
// rewrites it in another style.
TEST(OnlyLengths, EveryStylesResultReadsBack) {
    const engine::UnitOptions millimetres{StyleNamed(u"mm"), 3, 0, 1};
    for (int style = 0; style < engine::kOutputStyleCount; ++style) {
        for (double mm : {1234.5, -98765.4321, 0.37, 3030.3, 1609344.0}) {
            for (int decimals : {0, 2}) {
                const std::u16string text = engine::MakeUnitText(mm, {style, decimals, 2, 0});
                if (text.empty()) continue;
                EXPECT_NE(PreviewString(text, millimetres), text)
                    << "style " << style << ": " << U8(text);
            }
        }
    }
}

// Under 「寸法属性の文字データだけを変換」 the host's dimension values count by
// their kind, with or without the dimension attribute; other texts need it.
TEST(DimensionValues, CountByTheirKind) {
    TJGdata jg;
    const std::u16string_view kinds[] = {u"cs", u"cr", u"co", u"ct", u"ch", u"cv"};
    for (std::u16string_view keyword : kinds) {
        for (int attr : {0, kDimensionAttr}) {
            jg.A_Attr(attr);
            jg.A_Text(KindCode(keyword), 0, 0, 1, 0, u"1820");
        }
    }
    jg.S_Init();
    ConvertStrings(jg, {1, 0, kMetres});
    Lines texts;
    for (int i = 0; i < jg.EntTextN; ++i) texts.push_back(jg.EntText[static_cast<size_t>(i)].st);
    EXPECT_EQ(texts, (Lines{u"1.82m", u"1.82m", u"1.82m", u"1.82m", u"1.82m", u"1.82m", u"1.82m",
                            u"1.82m", u"1820", u"1.82m", u"1820", u"1.82m"}));
}

// The command lists of odd dimension groups: no dimension is made of a line
// the file never gave, a line goes back once, and a blank figure takes its
// line's length before the conversion, so that the run is in one unit.
TEST(DimensionGroups, NeverInventedNeverTwiceInOneUnit) {
    const ConversionChoices dimsOnly{0, 1, kMetres};
    const struct {
        const char* selection;
        ConversionChoices choices;
        Lines lines;  // after "hd"
    } cases[] = {
        // A figure after "msg" with no line before it is an ordinary text.
        {"msg\ncs 900 100 1200 0 \"1820\n",
         {2, 1, kMetres},
         {u"lg0", u"ly0", u"cn1", u"cc0", u"cn\"$<ＭＳ ゴシック>", u"cs 900 100 1200 0 \"1.82m"}},
        // A line kept when "#" ended its group is the later figure's only.
        {"msg\n 0 0 1820 0\n#\nmsg\ncs 900 100 1200 0 \"1820\n",
         dimsOnly,
         {u"lg0", u"ly0", u"lc1", u"lt1", u"cn1", u"cc0", u"cn\"$<ＭＳ ゴシック>", u"msg",
          u"0 0 1820 0", u"cs 900 100 1200 0 \"1.82m"}},
        {"msg\n 0 0 1820 0\nci 0 0 5\nmsg\ncs 900 100 1200 0 \"1820\n",
         dimsOnly,
         {u"lg0", u"ly0", u"lc1", u"lt1", u"ci 0 0 5", u"cn1", u"cc0", u"cn\"$<ＭＳ ゴシック>",
          u"msg", u"0 0 1820 0", u"cs 900 100 1200 0 \"1.82m"}},
        // A blank figure is its line's length, converted with the rest ...
        {"msg\n 0 0 1820 0\ncs 900 100 1200 0 \"\nmsg\n 0 0 910 0\ncs 400 100 1200 0 \"910\n",
         dimsOnly,
         {u"lg0", u"ly0", u"lc1", u"lt1", u"cn1", u"cc0", u"cn\"$<ＭＳ ゴシック>", u"msg",
          u"0 0 1820 0", u"cs 900 100 1200 0 \"1.82m", u"msg", u"0 0 910 0",
          u"cs 400 100 1200 0 \"0.91m"}},
        // ... and in millimetres when figures are not converted.
        {"ch 0 0 1 0 \"1820\nmsg\n 0 0 1820 0\ncs 900 100 1200 0 \"\n",
         {2, 0, kMetres},
         {u"lg0", u"ly0", u"cn1", u"cc0", u"cn\"$<ＭＳ ゴシック>", u"ch 0 0 1 0 \"1.82m", u"lc1",
          u"lt1", u"msg", u"0 0 1820 0", u"cs 900 100 1200 0 \"1820"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        TJGdata jg;
        jg.ReadTempBytes(c.selection);
        jg.S_Init();
        const RunResult run = ConvertSelection(jg, c.choices);
        ASSERT_EQ(run.end, RunEnd::Converted);
        Lines expected{u"hd"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        expected.push_back(u"h#" + ConvertedNote(run.count, c.choices.unit));
        EXPECT_EQ(Queued(jg), expected);
    }
}

// Every run leaves the whole file to write in the queue: the command list
// closed by the note of what changed, or a note alone without "hd".
TEST_F(Selection, EveryRunEndsWithItsNote) {
    const RunResult converted = ConvertSelection(jg_, {2, 1, kMetres});
    EXPECT_EQ(converted.end, RunEnd::Converted);
    EXPECT_EQ(converted.count, (ChangeCount{1, 7}));
    const Lines q = Queue();
    ASSERT_GE(q.size(), 2u);
    EXPECT_EQ(q.front(), u"hd");
    EXPECT_EQ(q.back(), u"h#kw62：寸法図形 1 個、文字 7 個を m（2桁・四捨五入）で書き換えました");
    EXPECT_EQ(std::count_if(q.begin(), q.end(), [](const auto& l) { return l.starts_with(u"h#"); }),
              1);

    TJGdata stopped;
    stopped.A_Text(0, 0, 0, 1, 0, u"1200");
    stopped.S_Init();
    const RunResult run = ConvertSelection(stopped, {2, 1, kMetres}, [] { return true; });
    EXPECT_EQ(run.end, RunEnd::Stopped);
    EXPECT_EQ(Queued(stopped), Lines{u"h#kw62：変換を中止しました（図面はそのままです）"});

    TJGdata unreadable;
    QueueUnreadableSelection(unreadable);
    EXPECT_EQ(Queued(unreadable),
              Lines{u"hekw62：JWC_TEMP.TXT を読み込めませんでした（図面はそのままです）"});
}

TEST(ConvertSelection, NothingChangedQueuesTheNoteAlone) {
    const Lines note{u"h#kw62：書き換える値はありませんでした（図面はそのままです）"};
    TJGdata empty;
    empty.S_Init();
    EXPECT_EQ(ConvertSelection(empty, {2, 1, kMetres}).end, RunEnd::NothingChanged);
    EXPECT_EQ(Queued(empty), note);

    TJGdata same;
    same.A_Text(0, 0, 0, 1, 0, u"1.2m");  // already what the choices write
    same.A_Text(7, 0, 0, 1, 0, u"1200");  // the true north holds no length
    same.A_Dim(0, 0, 2500, 0, 0, 1, 1, 0, u"45°");
    same.S_Init();
    const RunResult run = ConvertSelection(same, {2, 1, kMetres});
    EXPECT_EQ(run.end, RunEnd::NothingChanged);
    EXPECT_EQ(run.count, ChangeCount{});
    EXPECT_EQ(Queued(same), note);
}

// One 尺 for reading and writing: with the 910 module a text in 尺貫 units
// reads in its 尺 (‹3尺› is 910 mm) and a result is written in it; metric
// texts and styles are the same either way. 四捨五入 throughout.
TEST(OnlyLengths, TheModule910ReadsAndWritesOneShaku) {
    const struct {
        const char16_t* in;
        std::u16string_view style;
        const char16_t* legal;
        const char16_t* module;
    } cases[] = {
        {u"3尺", u"mm", u"909mm", u"910mm"},
        {u"1間", u"mm", u"1818mm", u"1820mm"},
        {u"L=1間3尺", u"mm", u"L=2727mm", u"L=2730mm"},
        {u"３尺", u"mm", u"９０９ｍｍ", u"９１０ｍｍ"},
        {u"1820", u"尺寸分", u"6尺 1分", u"6尺"},
        {u"(910)", u"尺寸分厘", u"(3尺 3厘)", u"(3尺)"},
        {u"6尺", u"尺寸分", u"6尺", u"6尺"},  // the same 尺 both ways: unchanged
        {u"1.82m", u"mm", u"1820mm", u"1820mm"},
    };
    for (const auto& c : cases) {
        engine::UnitOptions unit{StyleNamed(c.style), 0, 2, 0};
        EXPECT_EQ(ConvertString(c.in, unit), c.legal) << U8(c.in);
        unit.module910 = 1;
        EXPECT_EQ(ConvertString(c.in, unit), c.module) << U8(c.in) << " on the 910 module";
        EXPECT_EQ(PreviewString(c.in, unit), c.module) << U8(c.in) << " on the 910 module";
    }
}

// The note names the style as its list item without the leading blank, the
// decimals and the rounding as their lists do, and both counts.
TEST(ConvertedNote, NamesTheCountsAndTheChoices) {
    const struct {
        ChangeCount count;
        engine::UnitOptions unit;
        std::u16string note;
    } cases[] = {
        {{38, 9},
         {StyleNamed(u"m"), 2, 2, 0},
         u"kw62：寸法図形 38 個、文字 9 個を m（2桁・四捨五入）で書き換えました"},
        {{0, 1},
         {StyleNamed(u"尺寸分厘毛"), 1, 1, 1},
         u"kw62：寸法図形 0 個、文字 1 個を 尺寸分厘毛（1桁・切り上げ）で書き換えました"},
        {{12, 0},
         {StyleNamed(u"′-″1/16"), 0, 0, 0},
         u"kw62：寸法図形 12 個、文字 0 個を ′-″1/16（0桁・切り捨て）で書き換えました"},
        {{1, 1},
         {StyleNamed(u"μm"), 9, 2, 0},
         u"kw62：寸法図形 1 個、文字 1 個を μm（9桁・四捨五入）で書き換えました"},
        {{0, 4},
         {StyleNamed(u"尺寸分"), 0, 2, 0, 0, 0, 1},
         u"kw62：寸法図形 0 個、文字 4 個を "
         u"尺寸分（0桁・四捨五入）（910モジュール）で書き換えました"},
    };
    for (const auto& c : cases) EXPECT_EQ(ConvertedNote(c.count, c.unit), c.note) << U8(c.note);
}

}  // namespace
