// The dialog on the headless toolkit: its layout and texts, OK and its checks,
// Cancel, Escape and the close box, and the test field.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "platform/os.h"
#include "platform/ui_layout.h"
#include "support/golden_file.h"
#include "support/style_named.h"
#include "support/u8.h"

namespace {

using namespace dialog_test;
namespace ui = platform::ui;

constexpr char16_t kNothingToConvert[] = u"変換を行わない指定となっています。";
constexpr char16_t kWorking[] = u"寸法値単位変換を行います";

using DialogLayout = DialogTest;

TEST_F(DialogLayout, WindowAndControlsSitWhereDesigned) {
    TForm1& f = Show();
    EXPECT_EQ(f.Caption(), u"kw62－寸法値単位変換");
    EXPECT_EQ(f.clientWidth, 475);
    EXPECT_EQ(f.clientHeight, 351);
    EXPECT_EQ(f.font.name, u"Tahoma");
    EXPECT_EQ(f.font.height, 13);
    for (const ui::Color c : {f.color, f.Panel1.color, f.Panel2.color}) {
        EXPECT_EQ(c.r, 192);
        EXPECT_EQ(c.g, 220);
        EXPECT_EQ(c.b, 192);
    }
    const struct {
        const ui::Control* control;
        ui::Bounds placed;
    } cases[] = {
        {&f.Panel2, {0, 310, 475, 41}},       {&f.Button1, {4, 4, 85, 35}},
        {&f.Button2, {100, 4, 130, 35}},      {&f.Panel1, {0, 0, 475, 310}},
        {&f.Label1, {1, 1, 473, 16}},         {&f.Label2, {1, 17, 473, 16}},
        {&f.LabelM, {1, 293, 473, 16}},       {&f.RadioGroup1, {8, 40, 265, 81}},
        {&f.RadioGroup2, {288, 39, 177, 82}}, {&f.Label3, {4, 127, 0, 0}},
        {&f.Label4, {4, 149, 0, 0}},          {&f.Label8, {8, 175, 0, 0}},
        {&f.ComboBox1, {80, 171, 193, 24}},   {&f.Label7, {287, 175, 0, 0}},
        {&f.ComboBox3, {368, 171, 97, 24}},   {&f.Label6, {46, 201, 0, 0}},
        {&f.ComboBox2, {200, 195, 73, 24}},   {&f.CheckBox1, {304, 201, 161, 17}},
        {&f.CheckBox2, {8, 225, 92, 17}},     {&f.CheckBox3, {104, 225, 128, 17}},
        {&f.CheckBox4, {236, 225, 229, 17}},  {&f.Label9, {8, 263, 0, 0}},
        {&f.Edit1, {64, 256, 137, 33}},       {&f.Button3, {208, 256, 65, 33}},
        {&f.Edit2, {280, 256, 185, 33}},
    };
    for (const auto& c : cases) {
        const ui::Bounds p = c.control->Placed();
        EXPECT_EQ(p, c.placed) << "control at " << c.placed.left << "," << c.placed.top << " is at "
                               << p.left << "," << p.top << " " << p.width << "x" << p.height;
    }
}

TEST_F(DialogLayout, TabOrderRolesAndAccessKeys) {
    TForm1& f = Show();
    // The result field is read-only and the Tab key passes it by.
    const std::vector<ui::Control*> tabs{&f.RadioGroup1, &f.RadioGroup2, &f.ComboBox1, &f.ComboBox2,
                                         &f.ComboBox3,   &f.CheckBox1,   &f.CheckBox2, &f.CheckBox3,
                                         &f.CheckBox4,   &f.Edit1,       &f.Button3,   &f.Button1,
                                         &f.Button2};
    EXPECT_EQ(ui::TabSequence(f), tabs);
    EXPECT_TRUE(f.Edit2.ReadOnly());
    EXPECT_FALSE(f.Edit1.ReadOnly());
    EXPECT_TRUE(f.Button1.isDefault);
    EXPECT_TRUE(f.Button2.isCancel);
    EXPECT_FALSE(f.Button3.isDefault || f.Button3.isCancel);
    EXPECT_EQ(ui::AccessKey(f.Button1.Caption()), u'Y');
    EXPECT_EQ(ui::AccessKey(f.Button2.Caption()), u'N');
    EXPECT_EQ(ui::AccessKey(f.RadioGroup1.Caption()), u'M');
    EXPECT_EQ(ui::AccessKey(f.RadioGroup2.Caption()), u'S');
    EXPECT_EQ(ui::AccessKey(f.CheckBox2.Caption()), u'K');
    EXPECT_EQ(ui::AccessKey(f.CheckBox3.Caption()), u'U');
    EXPECT_EQ(ui::AccessKey(f.CheckBox4.Caption()), u'J');
    headless::PressAlt(f, u'U');
    EXPECT_TRUE(f.CheckBox3.Focused());
    headless::PressAlt(f, u'S');
    EXPECT_TRUE(f.RadioGroup2.Focused());
    headless::PressAlt(f, u'M');
    EXPECT_TRUE(f.RadioGroup1.Focused());
}

TEST_F(DialogLayout, CaptionsAndItemsAreExact) {
    TForm1& f = Show();
    EXPECT_EQ(f.Label1.Caption(),
              u"◆この外部変形アプリケーションは、選択した要素データのうち、文字・");
    EXPECT_EQ(f.Label2.Caption(), u"　寸法図形の文字の値を、指定した寸法単位に変換するものです。");
    EXPECT_EQ(f.Label3.Caption(), u"※単位無しのものは[mm]として扱います");
    EXPECT_EQ(f.Label4.Caption(),
              u"※寸法値が丸め値の場合は単位変換により更に誤差が入る事になるので注意");
    EXPECT_EQ(f.Label6.Caption(), u"丸め　小数点以下桁数");
    EXPECT_EQ(f.Label7.Caption(), u"すぐ下の桁を");
    EXPECT_EQ(f.Label8.Caption(), u"変換単位：");
    EXPECT_EQ(f.Label9.Caption(), u"テスト：");
    EXPECT_EQ(f.Button1.Caption(), u"ＯＫ (&Y)");
    EXPECT_EQ(f.Button2.Caption(), u"キャンセル (&N)");
    EXPECT_EQ(f.Button3.Caption(), u"変換");
    EXPECT_EQ(f.CheckBox1.Caption(), u"小数点以下ゼロ付き");
    EXPECT_EQ(f.CheckBox2.Caption(), u"3桁区切り(&K)");
    EXPECT_EQ(f.CheckBox3.Caption(), u"単位を付けない(&U)");
    EXPECT_EQ(f.RadioGroup1.Caption(), u"文字データ(&M)");
    EXPECT_EQ(f.RadioGroup2.Caption(), u"寸法図形データ(&S)");
    using Items = std::vector<std::u16string>;
    EXPECT_EQ(f.RadioGroup1.Items(),
              (Items{u"文字データを変換しない", u"寸法属性の文字データだけを変換",
                     u"選択した全ての文字データを変換"}));
    EXPECT_EQ(f.RadioGroup2.Items(), (Items{u"寸法値を変換しない", u"寸法値を変換する"}));
    EXPECT_EQ(f.ComboBox2.Items(), (Items{u"0桁", u"1桁", u"2桁", u"3桁", u"4桁", u"5桁", u"6桁",
                                          u"7桁", u"8桁", u"9桁"}));
    EXPECT_EQ(f.ComboBox3.Items(), (Items{u"切り捨て", u"切り上げ", u"四捨五入"}));
    const Items units{
        u"　mm",         u"　cm",
        u"　dm",         u"　m",
        u"　km",         u"　Mm",
        u"　Gm",         u"　Tm",
        u"　μm",         u"　nm",
        u"　pm",         u"　km・m・cm・mm",
        u"　km・m・mm",  u"　m・cm・mm",
        u"　m・mm",      u"　cm・mm",
        u"　\u212B",     u"　Ｍ",
        u"　in",         u"　ft",
        u"　yd",         u"　rd",
        u"　ch",         u"　fur",
        u"　mi",         u"　ヤード・ポンド法",
        u"　′-″(.)",     u"　′-″1/1",
        u"　′-″1/2",     u"　′-″1/4",
        u"　′-″1/8",     u"　′-″1/16",
        u"　′-″1/32",    u"　′-″1/64",
        u"　′-″1/128",   u"　′-″1/256",
        u"　尺",         u"　寸",
        u"　分",         u"　厘",
        u"　毛",         u"　丈",
        u"　間",         u"　町",
        u"　里",         u"　尺寸",
        u"　尺寸分",     u"　尺寸分厘",
        u"　尺寸分厘毛", u"　丈尺寸分厘毛",
        u"　里町間尺",   u"　里町間尺寸分厘毛",
    };
    ASSERT_EQ(f.ComboBox1.Items().size(), units.size());
    for (size_t i = 0; i < units.size(); ++i)
        EXPECT_EQ(f.ComboBox1.Items()[i], units[i]) << "item " << i << ": " << U8(units[i]);
}

TEST_F(DialogTest, FirstRunStartsFromTheDefaults) {
    TForm1& f = Show();
    EXPECT_EQ(f.Left(), 50);
    EXPECT_EQ(f.Top(), 50);
    for (ui::RadioGroup* g : {&f.RadioGroup1, &f.RadioGroup2}) EXPECT_EQ(g->ItemIndex(), 0);
    for (ui::ComboBox* c : {&f.ComboBox1, &f.ComboBox2, &f.ComboBox3}) EXPECT_EQ(c->ItemIndex(), 0);
    EXPECT_FALSE(f.CheckBox1.Checked());
    EXPECT_EQ(f.Edit1.Text(), u"");
    EXPECT_EQ(f.Edit2.Text(), u"");
    EXPECT_EQ(f.LabelM.Caption(), u"選択データがありません");
    EXPECT_FALSE(f.OKflag);
    EXPECT_NE(f.JG, nullptr);
    EXPECT_TRUE(f.RadioGroup1.Focused());
    EXPECT_EQ(ExeDir, (dir_ / "").u16string());
    EXPECT_EQ(f.DatFile, File("kw62.dat").u16string());
}

TEST_F(DialogTest, OkWithNothingToConvertExplainsAndStaysOpen) {
    CopyIn(E2eData("JWC_TEMP.TXT"), "JWC_TEMP.TXT");
    TForm1& f = Show();
    f.Edit2.SetFocus();
    headless::PressAlt(f, u'Y');
    headless::PressEnter(f);
    EXPECT_EQ(headless::Record().messages,
              (std::vector<std::u16string>{kNothingToConvert, kNothingToConvert}));
    EXPECT_TRUE(f.RadioGroup1.Focused());
    EXPECT_FALSE(f.Closed());
    EXPECT_FALSE(f.OKflag);
    EXPECT_TRUE(headless::Record().beeps.empty());
    // The user changes their mind: Cancel still closes without writing.
    f.Button2.Click();
    EXPECT_TRUE(f.Closed());
    EXPECT_EQ(Read("JWC_TEMP.TXT"), ReadBytes(E2eData("JWC_TEMP.TXT")));
    EXPECT_FALSE(fs::exists(File("kw62.dat")));
}

// Lists without a selection, as a stored setting outside a list leaves them:
// OK and the test button beep and point at the first one, in list order.
TEST_F(DialogTest, AListWithoutSelectionBeepsAndTakesTheFocus) {
    const struct {
        std::array<int, 3> stored;  // ComboBox1, ComboBox2, ComboBox3
        int focused;                // which list, 1 to 3
    } cases[] = {
        {{52, 0, 0}, 1}, {{0, 10, 0}, 2}, {{0, 0, 3}, 3}, {{-1, -1, -1}, 1}, {{5, -7, 99}, 2},
    };
    for (const auto& c : cases) {
        headless::Reset();
        headless::SetExeName(File("kw62.exe").u16string());
        Write("kw62.dat", "50\r\n50\r\n2\r\n1\r\n" + std::to_string(c.stored[0]) + "\r\n" +
                              std::to_string(c.stored[1]) + "\r\n" + std::to_string(c.stored[2]) +
                              "\r\n0\r\n");
        TForm1& f = Show();
        ui::ComboBox* lists[] = {&f.ComboBox1, &f.ComboBox2, &f.ComboBox3};
        ui::Control* expected = lists[c.focused - 1];
        f.Button1.Click();
        EXPECT_EQ(f.ActiveControl(), expected) << "OK, case " << c.focused;
        f.Edit1.SetFocus();
        f.Button3.Click();
        EXPECT_EQ(f.ActiveControl(), expected) << "test button, case " << c.focused;
        EXPECT_EQ(headless::Record().beeps,
                  (std::vector<ui::BeepKind>{ui::BeepKind::Simple, ui::BeepKind::Simple}));
        EXPECT_TRUE(headless::Record().messages.empty());
        EXPECT_FALSE(f.Closed());
        EXPECT_EQ(f.Edit2.Text(), u"");
        EXPECT_EQ(f.JWWset[2 + c.focused], -1);
        // Picking an item lets OK through.
        for (ui::ComboBox* list : lists)
            if (list->ItemIndex() == -1) list->SetItemIndex(1);
        f.Button1.Click();
        EXPECT_TRUE(f.Closed());
        EXPECT_EQ(headless::Record().beeps.size(), 2u);
    }
}

TEST_F(DialogTest, TestButtonConvertsWithTheCurrentChoices) {
    const struct {
        std::u16string input;
        std::u16string_view style;  // the unit list text of the style
        int decimals, rounding;
        bool zeros;
        std::u16string shown;
    } cases[] = {
        {u"1,234.5mm", u"m", 2, 2, false, u"1.23m"},
        {u"1200", u"m", 2, 2, false, u"1.2m"},
        {u"1200", u"m", 2, 2, true, u"1.20m"},
        {u"1234.5", u"m", 2, 1, false, u"1.24m"},
        {u"1234.5", u"m", 2, 0, false, u"1.23m"},
        // Only a length is rewritten, with its label, parentheses and mark.
        {u"L=500", u"m", 2, 2, false, u"L=0.5m"},
        {u"(１，８２０)", u"m", 2, 2, false, u"(１．８２ｍ)"},  // in the width of its digits
        {u"R0", u"cm", 1, 2, true, u"R0.0cm"},
        // Anything else, the empty input too, is shown as it is.
        {u"", u"mm", 0, 0, false, u""},
        {u"X1", u"m", 2, 2, false, u"X1"},
        {u"abc", u"cm", 1, 2, true, u"abc"},
        // A length that rounds to nothing reads as none; 17 whole digits, and
        // 0 in a compound style, which has no form of it, cannot be written.
        {u"1", u"m", 2, 2, false, u"(桁数不足)"},
        {u"1", u"尺寸", 0, 2, false, u"(桁数不足)"},
        {u"0", u"m・cm・mm", 0, 2, false, u"(桁数オーバー)"},
        {u"0", u"m", 2, 2, true, u"0.00m"},
        {u"99999999999999999", u"mm", 0, 2, false, u"(桁数オーバー)"},
    };
    CopyIn(E2eData("JWC_TEMP.TXT"), "JWC_TEMP.TXT");
    TForm1& f = Show();
    for (const auto& c : cases) {
        f.ComboBox1.SetItemIndex(StyleNamed(c.style));
        f.ComboBox2.SetItemIndex(c.decimals);
        f.ComboBox3.SetItemIndex(c.rounding);
        f.CheckBox1.SetChecked(c.zeros);
        f.Edit1.SetText(c.input);
        f.Button3.Click();
        EXPECT_EQ(f.Edit2.Text(), c.shown) << U8(c.input) << " style " << U8(c.style);
        EXPECT_EQ(f.Edit2.Hint(), c.shown);
        EXPECT_EQ(f.JWWset[6], c.zeros ? 1 : 0);
    }
    // The radio groups are not read, the drawing is untouched, the window stays.
    EXPECT_TRUE(headless::Record().messages.empty());
    EXPECT_FALSE(f.Closed());
    EXPECT_EQ(f.JG->EntText[1].st, u"1,234.5mm");
    EXPECT_EQ(Read("JWC_TEMP.TXT"), ReadBytes(E2eData("JWC_TEMP.TXT")));
}

// 「3桁区切り」 and 「単位を付けない」: the test field writes the host's form;
// 「単位を付けない」 is greyed while a compound or feet-inch style is chosen,
// and keeps its mark, which a single-unit style then uses again.
TEST_F(DialogTest, HostFormCheckBoxes) {
    TForm1& f = Show();
    f.ComboBox2.SetItemIndex(0);
    f.ComboBox3.SetItemIndex(2);
    f.CheckBox2.SetChecked(true);
    f.CheckBox3.SetChecked(true);
    f.Edit1.SetText(u"1234567");
    const struct {
        std::u16string_view style;
        bool enabled;
        std::u16string shown;
    } cases[] = {
        {u"mm", true, u"1,234,567"},      {u"m・cm・mm", false, u"1,234m 56cm 7mm"},
        {u"′-″1/2", false, u"4,050′-5″"},                                    // 48605 in exactly
        {u"尺", true, u"4,074"},          {u"尺寸", false, u"4,074尺 1寸"},  // 40740.711寸
    };
    for (const auto& c : cases) {
        headless::Choose(f.ComboBox1, StyleNamed(c.style));
        EXPECT_EQ(f.CheckBox3.Enabled(), c.enabled) << U8(c.style);
        EXPECT_TRUE(f.CheckBox3.Checked());
        f.Button3.Click();
        EXPECT_EQ(f.Edit2.Text(), c.shown) << U8(c.style);
    }
    EXPECT_EQ(f.JWWset[7], 1);
    EXPECT_EQ(f.JWWset[8], 1);
    // Shown with a compound style stored, the box starts greyed.
    Write("kw62.dat", "50\r\n50\r\n2\r\n1\r\n45\r\n0\r\n2\r\n0\r\n1\r\n1\r\n");
    TForm1& shown = Show();
    EXPECT_FALSE(shown.CheckBox3.Enabled());
    EXPECT_TRUE(shown.CheckBox3.Checked() && shown.CheckBox2.Checked());
}

// Enter in the test input runs 変換 and the window stays open; with the focus
// anywhere else Enter presses OK as before.
TEST_F(DialogTest, EnterInTheTestFieldTriesTheValue) {
    CopyIn(E2eData("JWC_TEMP.TXT"), "JWC_TEMP.TXT");
    CopyIn(E2eData("kw62.dat"), "kw62.dat");
    TForm1& f = Show();
    f.Edit1.SetFocus();
    f.Edit1.SetText(u"1,234.5mm");
    headless::PressEnter(f);
    EXPECT_EQ(f.Edit2.Text(), u"1.23m");
    EXPECT_FALSE(f.Closed());
    EXPECT_TRUE(f.Edit1.Focused());
    EXPECT_EQ(Read("JWC_TEMP.TXT"), ReadBytes(E2eData("JWC_TEMP.TXT")));
    EXPECT_EQ(Read("kw62.dat"), ReadBytes(E2eData("kw62.dat")));
    f.ComboBox1.SetFocus();
    headless::PressEnter(f);
    ASSERT_TRUE(f.Closed());
    const auto written = Read("JWC_TEMP.TXT");
    ASSERT_TRUE(written.has_value());
    golden::ExpectGolden(*written, E2eData("expected_JWC_TEMP.TXT"));
}

// However the window closes without OK, neither file is written and the
// model is released.
TEST_F(DialogTest, ClosingWithoutOkWritesNothing) {
    const struct {
        const char* how;
        void (*close)(TForm1&);
    } ways[] = {
        {"Cancel", [](TForm1& f) { f.Button2.Click(); }},
        {"Alt+N", [](TForm1& f) { headless::PressAlt(f, u'N'); }},
        {"Escape", [](TForm1& f) { headless::PressEscape(f); }},
        {"close box", [](TForm1& f) { headless::ClickCloseBox(f); }},
    };
    for (const auto& way : ways) {
        for (const bool storedSettings : {false, true}) {
            CopyIn(E2eData("JWC_TEMP.TXT"), "JWC_TEMP.TXT");
            fs::remove(File("kw62.dat"));
            if (storedSettings) CopyIn(E2eData("kw62.dat"), "kw62.dat");
            TForm1& f = Show();
            f.ComboBox1.SetItemIndex(20);
            way.close(f);
            EXPECT_TRUE(f.Closed()) << way.how;
            EXPECT_FALSE(f.OKflag) << way.how;
            EXPECT_EQ(f.JG, nullptr) << way.how;
            EXPECT_EQ(Read("JWC_TEMP.TXT"), ReadBytes(E2eData("JWC_TEMP.TXT"))) << way.how;
            EXPECT_EQ(Read("kw62.dat"),
                      storedSettings ? ReadBytes(E2eData("kw62.dat")) : std::nullopt)
                << way.how;
        }
    }
    EXPECT_TRUE(headless::Record().repaints.empty());
}

// OK with stored settings: the exchange file becomes the command list, the
// status line shows while the work runs, and the settings are stored.
TEST_F(DialogTest, OkConvertsWritesTheCommandListAndStoresTheSettings) {
    CopyIn(E2eData("JWC_TEMP.TXT"), "JWC_TEMP.TXT");
    CopyIn(E2eData("kw62.dat"), "kw62.dat");
    TForm1& f = Show();
    EXPECT_EQ(f.Left(), 120);
    EXPECT_EQ(f.RadioGroup1.ItemIndex(), 1);
    EXPECT_EQ(f.ComboBox1.ItemIndex(), 3);
    headless::PressAlt(f, u'Y');
    ASSERT_TRUE(f.Closed());
    EXPECT_EQ(f.JG, nullptr);
    const auto written = Read("JWC_TEMP.TXT");
    ASSERT_TRUE(written.has_value());
    golden::ExpectGolden(*written, E2eData("expected_JWC_TEMP.TXT"));
    EXPECT_EQ(Read("kw62.dat"),
              "\xEF\xBB\xBF"
              "120\r\n80\r\n1\r\n1\r\n3\r\n2\r\n2\r\n0\r\n0\r\n0\r\n0\r\n");
    const auto& repaints = headless::Record().repaints;
    ASSERT_EQ(repaints.size(), 1u);
    EXPECT_EQ(repaints[0].control, &f.LabelM);
    EXPECT_EQ(repaints[0].text, kWorking);
}

// The choices OK stores are those of the controls when it is pressed; the
// check box is read as 0 or 1.
TEST_F(DialogTest, OkStoresWhatTheControlsShow) {
    CopyIn(E2eData("JWC_TEMP.TXT"), "JWC_TEMP.TXT");
    TForm1& f = Show();
    f.SetPosition(-5000, 7);
    f.RadioGroup1.SetItemIndex(2);
    f.RadioGroup2.SetItemIndex(0);
    f.ComboBox1.SetItemIndex(51);
    f.ComboBox2.SetItemIndex(9);
    f.ComboBox3.SetItemIndex(1);
    f.CheckBox1.SetChecked(true);
    f.CheckBox2.SetChecked(true);
    f.CheckBox3.SetChecked(true);  // kept, though greyed for a compound style
    f.CheckBox4.SetChecked(true);
    f.Edit2.SetFocus();
    headless::PressEnter(f);
    ASSERT_TRUE(f.Closed());
    EXPECT_EQ(Read("kw62.dat"),
              "\xEF\xBB\xBF-5000\r\n7\r\n2\r\n0\r\n51\r\n9\r\n1\r\n1\r\n1\r\n1\r\n1\r\n");
    const auto written = Read("JWC_TEMP.TXT");
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->rfind("hd\r\nbz\r\n", 0), 0u);
}

// A radio group left without a selection (a stored -1) is no reason for the
// message; nothing of its kind is converted.
TEST_F(DialogTest, ARadioGroupWithoutSelectionConvertsNothingOfItsKind) {
    CopyIn(E2eData("JWC_TEMP.TXT"), "JWC_TEMP.TXT");
    Write("kw62.dat", "50\r\n50\r\n-1\r\n0\r\n3\r\n2\r\n2\r\n0\r\n");
    TForm1& f = Show();
    EXPECT_EQ(f.RadioGroup1.ItemIndex(), -1);
    f.Button1.Click();
    EXPECT_TRUE(headless::Record().messages.empty());
    ASSERT_TRUE(f.Closed());
    EXPECT_EQ(Read("JWC_TEMP.TXT"), OneLineFile(u"h#" + std::u16string(kNothingChangedNote)));
    EXPECT_EQ(Read("kw62.dat"),
              "\xEF\xBB\xBF"
              "50\r\n50\r\n-1\r\n0\r\n3\r\n2\r\n2\r\n0\r\n0\r\n0\r\n0\r\n");
}

// Escape held down stops the conversion after OK: the file holds the note
// that says so alone, so the host changes nothing; the settings are stored.
TEST_F(DialogTest, EscapeHeldDuringTheRunLeavesANoteAlone) {
    CopyIn(E2eData("JWC_TEMP.TXT"), "JWC_TEMP.TXT");
    CopyIn(E2eData("kw62.dat"), "kw62.dat");
    TForm1& f = Show();
    platform::testing::SetEscapeDown(true);
    f.Button1.Click();
    platform::testing::SetEscapeDown(false);
    ASSERT_TRUE(f.Closed());
    EXPECT_EQ(Read("JWC_TEMP.TXT"), OneLineFile(u"h#" + std::u16string(kStoppedNote)));
    EXPECT_EQ(Read("kw62.dat"),
              "\xEF\xBB\xBF"
              "120\r\n80\r\n1\r\n1\r\n3\r\n2\r\n2\r\n0\r\n0\r\n0\r\n0\r\n");
}

// OK with nothing to change answers with the note alone: no "hd", so the host
// erases nothing and draws nothing, and shows the note. Without a selection
// file there is no one to answer. The settings are stored as after any OK.
TEST_F(DialogTest, OkWithNothingToChangeLeavesANoteAlone) {
    const std::string note = OneLineFile(u"h#" + std::u16string(kNothingChangedNote));
    const struct {
        const char* how;
        std::optional<std::string> selection;
        std::optional<std::string> written;
    } cases[] = {
        {"no selection file", std::nullopt, std::nullopt},
        {"an empty selection", "", note},
        {"nothing that converts",  // no number, an angle (45° in CP932), an angle value
         "hq\r\nch 0 0 1 0 \"abc\r\nch 0 0 1 0 \"45\x81\x8B\r\ncp 0 0 1 0 \"90\r\n", note},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        fs::remove(File("JWC_TEMP.TXT"));
        fs::remove(File("kw62.dat"));
        if (c.selection) Write("JWC_TEMP.TXT", *c.selection);
        TForm1& f = Show();
        f.RadioGroup1.SetItemIndex(2);
        f.RadioGroup2.SetItemIndex(1);
        f.Button1.Click();
        ASSERT_TRUE(f.Closed());
        EXPECT_EQ(Read("JWC_TEMP.TXT"), c.written);
        EXPECT_TRUE(Read("kw62.dat").has_value());
    }
}

// The status line says what OK would do with the choices shown, from the
// start and again after every change the user makes, before OK is pressed.
TEST_F(DialogTest, StatusLineCountsWhatOkWouldChange) {
    CopyIn(golden::TestData("selection_plan.txt"), "JWC_TEMP.TXT");
    Write("kw62.dat", "50\r\n50\r\n1\r\n1\r\n3\r\n2\r\n2\r\n0\r\n");
    TForm1& f = Show();
    EXPECT_EQ(f.LabelM.Caption(), u"寸法図形 0 個、文字 38 個を書き換えます");
    const struct {
        const char* change;
        void (*make)(TForm1&);
        std::u16string_view shown;
    } steps[] = {
        {"all texts", [](TForm1& f) { headless::Choose(f.RadioGroup1, 2); },
         u"寸法図形 0 個、文字 47 個を書き換えます"},
        {"no texts", [](TForm1& f) { headless::Choose(f.RadioGroup1, 0); },
         u"この指定で書き換わる値はありません"},
        {"no dimensions either", [](TForm1& f) { headless::Choose(f.RadioGroup2, 0); },
         u"変換する文字データか寸法図形データを選んでください"},
        {"dimension texts", [](TForm1& f) { headless::Choose(f.RadioGroup1, 1); },
         u"寸法図形 0 個、文字 38 個を書き換えます"},
        // Whole millimetres write the plan's values as they stand but for the unit.
        {"millimetres", [](TForm1& f) { headless::Choose(f.ComboBox1, 0); },
         u"寸法図形 0 個、文字 38 個を書き換えます"},
        {"0 decimals", [](TForm1& f) { headless::Choose(f.ComboBox2, 0); },
         u"寸法図形 0 個、文字 38 個を書き換えます"},
        {"round up", [](TForm1& f) { headless::Choose(f.ComboBox3, 1); },
         u"寸法図形 0 個、文字 38 個を書き換えます"},
        {"trailing zeros", [](TForm1& f) { headless::Click(f.CheckBox1); },
         u"寸法図形 0 個、文字 38 個を書き換えます"},
    };
    for (const auto& step : steps) {
        step.make(f);
        EXPECT_EQ(f.LabelM.Caption(), step.shown) << step.change;
    }
    // Counting changes nothing: OK then writes what the golden list holds.
    headless::Choose(f.ComboBox1, 3);
    headless::Choose(f.ComboBox2, 2);
    headless::Choose(f.ComboBox3, 2);
    headless::Click(f.CheckBox1);
    EXPECT_EQ(f.LabelM.Caption(), u"寸法図形 0 個、文字 38 個を書き換えます");
    f.Button1.Click();
    ASSERT_TRUE(f.Closed());
    const auto written = Read("JWC_TEMP.TXT");
    ASSERT_TRUE(written.has_value());
    golden::ExpectGolden(*written,
                         golden::TestData("golden/selection_plan.txt.dimension-texts.txt"));
    EXPECT_EQ(headless::Record().repaints.back().text, kWorking);
}

// What the status line says when OK would change nothing: of the selection
// first, then of the choice that is missing.
TEST_F(DialogTest, StatusLineSaysWhyNothingWouldChange) {
    const std::string plan = "hq\r\nch 0 0 1 0 \"1820\r\n";
    const struct {
        const char* how;
        std::optional<std::string> selection;
        std::string settings;  // JWWset 1 to 6
        std::u16string_view shown;
    } cases[] = {
        {"no selection file", std::nullopt, "2\r\n1\r\n3\r\n2\r\n2\r\n0",
         u"選択データがありません"},
        {"lines only", "hq\r\n 0 0 10 0\r\n", "2\r\n1\r\n3\r\n2\r\n2\r\n0",
         u"選択データがありません"},
        {"texts that are no lengths", "hq\r\nch 0 0 1 0 \"X1\r\n", "2\r\n1\r\n3\r\n2\r\n2\r\n0",
         u"この指定で書き換わる値はありません"},
        {"a length", plan, "2\r\n1\r\n3\r\n2\r\n2\r\n0", u"寸法図形 0 個、文字 1 個を書き換えます"},
        {"no unit", plan, "2\r\n1\r\n52\r\n2\r\n2\r\n0", u"変換単位を選んでください"},
        {"no decimals", plan, "2\r\n1\r\n3\r\n-1\r\n2\r\n0", u"小数点以下桁数を選んでください"},
        {"no rounding", plan, "2\r\n1\r\n3\r\n2\r\n3\r\n0", u"すぐ下の桁の丸め方を選んでください"},
        {"neither group", plan, "0\r\n-1\r\n3\r\n2\r\n2\r\n0",
         u"変換する文字データか寸法図形データを選んでください"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        fs::remove(File("JWC_TEMP.TXT"));
        if (c.selection) Write("JWC_TEMP.TXT", *c.selection);
        Write("kw62.dat", "50\r\n50\r\n" + c.settings + "\r\n");
        TForm1& f = Show();
        EXPECT_EQ(f.LabelM.Caption(), c.shown);
    }
    // The user picks what to convert: the count.
    headless::Choose(form_->RadioGroup2, 1);
    EXPECT_EQ(form_->LabelM.Caption(), u"この指定で書き換わる値はありません");
    headless::Choose(form_->RadioGroup1, 2);
    EXPECT_EQ(form_->LabelM.Caption(), u"寸法図形 0 個、文字 1 個を書き換えます");
}

// 「1間＝1820mm（910モジュール）」: the test field and OK take the module's 尺,
// the note after OK names it, and the settings keep it on line 11.
TEST_F(DialogTest, TheModule910CheckBox) {
    CopyIn(golden::TestData("selection_plan.txt"), "JWC_TEMP.TXT");
    Write("kw62.dat", "50\r\n50\r\n1\r\n0\r\n46\r\n0\r\n2\r\n0\r\n");  // 尺寸分, 0桁, 四捨五入
    TForm1& f = Show();
    EXPECT_FALSE(f.CheckBox4.Checked());
    f.Edit1.SetText(u"1,820");
    f.Button3.Click();
    EXPECT_EQ(f.Edit2.Text(), u"6尺 1分");
    headless::Click(f.CheckBox4);
    f.Button3.Click();
    EXPECT_EQ(f.Edit2.Text(), u"6尺");
    f.Button1.Click();
    ASSERT_TRUE(f.Closed());
    const std::optional<std::string> written = Read("JWC_TEMP.TXT");
    ASSERT_TRUE(written.has_value());
    EXPECT_NE(written->find(platform::EncodeAnsi(u"cs 310 9540 1200 0 \"6尺\r\n")),
              std::string::npos);
    EXPECT_NE(written->find(
                  platform::EncodeAnsi(u"（0桁・四捨五入）（910モジュール）で書き換えました\r\n")),
              std::string::npos);
    EXPECT_EQ(Read("kw62.dat"),
              "\xEF\xBB\xBF"
              "50\r\n50\r\n1\r\n0\r\n46\r\n0\r\n2\r\n0\r\n0\r\n0\r\n1\r\n");
}

}  // namespace
