// Faults while the dialog runs: the command list or the settings cannot be
// written, the selection cannot be opened or read, or the settings vanish
// between the check that they exist and the read. The window always closes
// normally and shows nothing; no partial or temporary file is left, and the
// next run starts from what the files then say.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/dialog_fixture.h"
#include "platform/os.h"

namespace {

using namespace dialog_test;
using platform::testing::WriteFault;

constexpr WriteFault kFaults[] = {WriteFault::AtOpen, WriteFault::Midway, WriteFault::AtRename};

// The stored settings after OK on the end-to-end selection and settings.
const std::string kStoredAfterOk =
    "\xEF\xBB\xBF"
    "120\r\n80\r\n1\r\n1\r\n3\r\n2\r\n2\r\n0\r\n0\r\n0\r\n0\r\n";

class DialogFaults : public DialogTest {
  protected:
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // OK as the user presses it; the window must close without a word.
    void PressOk(TForm1& f) {
        headless::PressAlt(f, u'Y');
        ASSERT_TRUE(f.Closed());
        EXPECT_EQ(f.JG, nullptr);
        EXPECT_TRUE(headless::Record().messages.empty());
    }
};

// The command list, and the note alone when nothing changes: whole or not at all.
TEST_F(DialogFaults, CommandListThatCannotBeWrittenIsDeletedAndTheSettingsStored) {
    const auto converting = ReadBytes(E2eData("JWC_TEMP.TXT"));
    ASSERT_TRUE(converting.has_value());
    for (const std::string& selection : {*converting, std::string("hq\r\nch 0 0 1 0 \"X1\r\n")}) {
        for (WriteFault fault : kFaults) {
            SCOPED_TRACE(static_cast<int>(fault));
            Write("JWC_TEMP.TXT", selection);
            CopyIn(E2eData("kw62.dat"), "kw62.dat");
            TForm1& f = Show();
            platform::testing::InjectWriteFault(fault);  // the first write: the command list
            PressOk(f);
            // The host must not take the selection it wrote for a command list.
            EXPECT_EQ(Files(), std::vector<std::string>{"kw62.dat"});
            EXPECT_EQ(Read("kw62.dat"), kStoredAfterOk);
        }
    }
}

TEST_F(DialogFaults, SettingsThatCannotBeWrittenAreDeletedAndTheNextRunStartsFromDefaults) {
    const auto commandList = ReadBytes(E2eData("expected_JWC_TEMP.TXT"));
    ASSERT_TRUE(commandList.has_value());
    for (WriteFault fault : kFaults) {
        SCOPED_TRACE(static_cast<int>(fault));
        CopyIn(E2eData("JWC_TEMP.TXT"), "JWC_TEMP.TXT");
        CopyIn(E2eData("kw62.dat"), "kw62.dat");
        TForm1& f = Show();
        platform::testing::InjectWriteFault(fault, 1);  // the second write: the settings
        PressOk(f);
        EXPECT_EQ(Files(), std::vector<std::string>{"JWC_TEMP.TXT"});
        EXPECT_EQ(Read("JWC_TEMP.TXT"), commandList);

        TForm1& next = Show();
        EXPECT_EQ(next.Left(), 50);
        EXPECT_EQ(next.Top(), 50);
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(next.JWWset[i], 0) << i;
        next.Button2.Click();
    }
}

// A selection that is there but cannot be read must not be answered with "hd",
// which would erase it from the drawing: the status line says so, OK answers
// with the error line alone, which the host shows before it ignores the
// file, and the settings are stored as after any OK.
TEST_F(DialogFaults, SelectionThatCannotBeReadIsAnsweredWithAnError) {
    const auto selection = ReadBytes(E2eData("JWC_TEMP.TXT"));
    ASSERT_TRUE(selection.has_value());
    const fs::path aside = dir_ / "held-by-another-program";
    const struct {
        const char* how;
        std::function<void()> arm;
    } faults[] = {
        // The file is found, then taken away while it would be opened (as a
        // sharing violation would) and is back before OK.
        {"open fails",
         [&] {
             platform::testing::BeforeNextRead([&] { fs::rename(File("JWC_TEMP.TXT"), aside); });
         }},
        {"read fails at once", [] { platform::testing::FailReadAfter(0); }},
        {"read fails midway", [&] { platform::testing::FailReadAfter(selection->size() / 2); }},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.how);
        // Without a settings file the selection is the first file read.
        fs::remove(File("kw62.dat"));
        CopyIn(E2eData("JWC_TEMP.TXT"), "JWC_TEMP.TXT");
        fault.arm();
        TForm1& f = Show();
        if (fs::exists(aside)) fs::rename(aside, File("JWC_TEMP.TXT"));
        ASSERT_NE(f.JG, nullptr);
        EXPECT_EQ(f.JG->EntN, 0);
        EXPECT_EQ(f.LabelM.Caption(), u"JWC_TEMP.TXT を読み込めません");
        f.RadioGroup1.SetItemIndex(2);
        f.RadioGroup2.SetItemIndex(1);
        PressOk(f);
        EXPECT_EQ(Read("JWC_TEMP.TXT"), OneLineFile(u"he" + std::u16string(kUnreadableError)));
        EXPECT_EQ(Files(), (std::vector<std::string>{"JWC_TEMP.TXT", "kw62.dat"}));
    }
}

TEST_F(DialogFaults, SettingsThatVanishBeforeTheReadGiveTheDefaults) {
    CopyIn(E2eData("JWC_TEMP.TXT"), "JWC_TEMP.TXT");
    CopyIn(E2eData("kw62.dat"), "kw62.dat");
    platform::testing::BeforeNextRead([this] { fs::remove(File("kw62.dat")); });
    TForm1& f = Show();
    EXPECT_EQ(f.Left(), 50);
    EXPECT_EQ(f.Top(), 50);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.JWWset[i], 0) << i;
    // The selection is still read: the hook was spent on the settings.
    ASSERT_NE(f.JG, nullptr);
    EXPECT_GT(f.JG->EntN, 0);
    f.Button2.Click();
    EXPECT_TRUE(f.Closed());
    EXPECT_EQ(Files(), std::vector<std::string>{"JWC_TEMP.TXT"});
}

}  // namespace
