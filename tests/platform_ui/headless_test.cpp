// The headless backend: keys, the close box and the journal of what a user
// would have seen and heard.
#include <gtest/gtest.h>

#include "platform/ui.h"
#include "platform/ui_headless.h"

namespace ui = platform::ui;
namespace headless = platform::ui::headless;

namespace {

// Every handler appends a tag to events, so a test can check which handlers ran and in what order;
// closes counts the onClose calls on its own.
struct TestForm : ui::Form {
    ui::Panel body{this};
    // This group is created before any other focusable control, so it is the first tab stop. Its
    // caption's &M gives it the access key M.
    ui::RadioGroup group{&body, u"文字データ(&M)", {u"a", u"b"}};
    ui::Edit edit{&body};
    ui::Button other{&body, u"変換"};
    ui::Label status{&body, u""};
    ui::Panel bar{this};
    ui::Button ok{&bar, u"ＯＫ (&Y)"};
    ui::Button cancel{&bar, u"キャンセル (&N)"};
    std::vector<std::string> events;
    int closes = 0;

    TestForm() {
        ok.isDefault = true;
        cancel.isCancel = true;
        ok.onClick = [this] { events.push_back("ok"); };
        cancel.onClick = [this] { events.push_back("cancel"); };
        other.onClick = [this] { events.push_back("other"); };
        onShow = [this] { events.push_back("show"); };
        onClose = [this] { ++closes; };
    }
};

// Reset runs both before and after each test, so no test starts with, or leaves behind, journal
// entries from another test.
class Headless : public ::testing::Test {
  protected:
    void SetUp() override { headless::Reset(); }
    void TearDown() override { headless::Reset(); }
};

TEST_F(Headless, ShowFiresOnShowAndFocusesTheFirstTabStop) {
    TestForm form;
    headless::Show(form);
    EXPECT_EQ(form.events, std::vector<std::string>{"show"});
    EXPECT_EQ(form.ActiveControl(), &form.group);
    EXPECT_TRUE(form.group.Focused());
}

// The presses below give, in order: group focused → default "ok"; edit without its own button →
// "ok"; other → "other"; cancel → "cancel"; edit with enterButton → "other"; group again → "ok".
TEST_F(Headless, EnterPressesTheFocusedButtonTheEditsOwnElseTheDefault) {
    TestForm form;
    headless::Show(form);
    headless::PressEnter(form);
    form.edit.SetFocus();
    headless::PressEnter(form);
    form.other.SetFocus();
    headless::PressEnter(form);
    form.cancel.SetFocus();
    headless::PressEnter(form);
    // Once the edit names its own enter button, Enter on the edit presses that button instead of
    // the default one.
    form.edit.enterButton = &form.other;
    form.edit.SetFocus();
    headless::PressEnter(form);
    form.group.SetFocus();
    headless::PressEnter(form);
    EXPECT_EQ(form.events,
              (std::vector<std::string>{"show", "ok", "ok", "other", "cancel", "other", "ok"}));
}

TEST_F(Headless, EscapeAndAccessKeys) {
    TestForm form;
    headless::Show(form);
    form.edit.SetFocus();
    // Escape presses the cancel button even while an edit has the focus, which adds "cancel".
    headless::PressEscape(form);
    // The match ignores case: lowercase y finds the caption's &Y.
    EXPECT_TRUE(headless::PressAlt(form, u'y'));
    EXPECT_TRUE(headless::PressAlt(form, u'N'));
    EXPECT_EQ(form.events, (std::vector<std::string>{"show", "cancel", "ok", "cancel"}));
    // A key on a group moves the focus there and presses nothing.
    EXPECT_TRUE(headless::PressAlt(form, u'M'));
    EXPECT_EQ(form.ActiveControl(), &form.group);
    // No caption has &Q, so PressAlt returns false and fires nothing, and events still holds four
    // entries.
    EXPECT_FALSE(headless::PressAlt(form, u'Q'));
    EXPECT_EQ(form.events.size(), 4u);
}

TEST_F(Headless, ClosingFiresOnCloseOnceWhateverCloses) {
    TestForm form;
    headless::Show(form);
    // The close box, Close() and the close box again together run onClose only once. Afterwards
    // the form reports Closed and has no active control.
    headless::ClickCloseBox(form);
    form.Close();
    headless::ClickCloseBox(form);
    EXPECT_EQ(form.closes, 1);
    EXPECT_TRUE(form.Closed());
    EXPECT_EQ(form.ActiveControl(), nullptr);
}

TEST_F(Headless, RunWithoutAUserShowsAndClosesTheMainForm) {
    TestForm form;
    auto& app = ui::Application::Instance();
    app.CreateForm(form);
    EXPECT_EQ(app.MainForm(), &form);
    // With no user present, Run shows the main form, which fires onShow, then closes it once and
    // returns 0.
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(form.events, std::vector<std::string>{"show"});
    EXPECT_EQ(form.closes, 1);
}

TEST_F(Headless, JournalKeepsMessagesBeepsAndWhatEachRepaintShowed) {
    TestForm form;
    headless::Show(form);
    ui::ShowMessage(u"変換を行わない指定となっています。");
    ui::MessageBeep(ui::BeepKind::Simple);
    form.status.SetCaption(u"working");
    // Repaint records the caption it shows at that moment. Setting the caption to empty afterwards
    // adds no entry and does not change the one already recorded.
    form.status.Repaint();
    form.status.SetCaption(u"");
    const auto& j = headless::Record();
    EXPECT_EQ(j.messages, std::vector<std::u16string>{u"変換を行わない指定となっています。"});
    EXPECT_EQ(j.beeps, std::vector<ui::BeepKind>{ui::BeepKind::Simple});
    ASSERT_EQ(j.repaints.size(), 1u);
    EXPECT_EQ(j.repaints[0].control, &form.status);
    EXPECT_EQ(j.repaints[0].text, u"working");
    headless::Reset();
    EXPECT_TRUE(headless::Record().messages.empty());
}

TEST_F(Headless, ExeNameIsTheTestExecutableUntilSet) {
    // Until SetExeName is called, ExeName is not empty. After the call it returns the given path
    // exactly as it was passed.
    EXPECT_FALSE(ui::Application::Instance().ExeName().empty());
    headless::SetExeName(u"C:\\tools\\kw62.exe");
    EXPECT_EQ(ui::Application::Instance().ExeName(), u"C:\\tools\\kw62.exe");
}

// The user's choices fire onChange; the program's settings do not.
TEST_F(Headless, ChoicesByTheUserFireOnChange) {
    struct ChoiceForm : ui::Form {
        ui::RadioGroup group{this, u"g", {u"a", u"b"}};
        ui::ComboBox list{this, {u"x", u"y", u"z"}};
        ui::CheckBox box{this, u"c"};
    } form;
    std::vector<std::string> changes;
    form.group.onChange = [&] {
        changes.push_back("group " + std::to_string(form.group.ItemIndex()));
    };
    form.list.onChange = [&] {
        changes.push_back("list " + std::to_string(form.list.ItemIndex()));
    };
    form.box.onChange = [&] { changes.push_back(form.box.Checked() ? "box on" : "box off"); };
    headless::Show(form);
    // The program's own SetItemIndex and SetChecked fire no onChange, so changes stays empty.
    form.group.SetItemIndex(0);
    form.list.SetItemIndex(2);
    form.box.SetChecked(true);
    EXPECT_TRUE(changes.empty());
    headless::Choose(form.group, 1);
    headless::Choose(form.list, 0);
    // The box was set to checked above, so the user's click turns it off and the handler reads
    // "box off".
    headless::Click(form.box);
    EXPECT_EQ(changes, (std::vector<std::string>{"group 1", "list 0", "box off"}));
}

// Shown, a window keeps inside the work area; maximised, it reports the place
// it had before.
TEST_F(Headless, ShowKeepsTheWindowInsideAndMaximiseKeepsItsPlace) {
    TestForm form;
    form.clientWidth = 400;
    form.clientHeight = 300;
    headless::SetWorkArea({0, 40, 800, 560});
    // The 400-wide window placed at 700 would run past the area's right edge at 800, so Show moves
    // it to 400. Its top of 10 is above the area's top of 40, so it moves down to 40.
    form.SetPosition(700, 10);
    headless::Show(form);
    EXPECT_EQ(form.Left(), 400);
    EXPECT_EQ(form.Top(), 40);
    // While the window is maximised, Left and Top still report the place it had before.
    // SetPosition still moves it afterwards.
    headless::Maximise(form);
    EXPECT_EQ(form.Left(), 400);
    EXPECT_EQ(form.Top(), 40);
    form.SetPosition(10, 50);
    EXPECT_EQ(form.Left(), 10);
}

// A form that is never shown is not kept inside the work area, so extreme positions read back
// exactly as set. The edit's text also comes back without any reformatting.
TEST_F(Headless, PositionAndStateSurviveAsSet) {
    TestForm form;
    form.SetPosition(-5000, 12345);
    EXPECT_EQ(form.Left(), -5000);
    EXPECT_EQ(form.Top(), 12345);
    form.edit.SetText(u"1,234.5mm");
    EXPECT_EQ(form.edit.Text(), u"1,234.5mm");
}

}  // namespace
