// The settings file: what OpenDatFile makes of a file, and SaveDatFile's
// ten lines, written whole or not at all.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "platform/os.h"

namespace {

using namespace dialog_test;
namespace ui = platform::ui;

struct Stored {
    const char* what;
    std::optional<std::string> file;  // nothing: no settings file at all
    std::array<int, 10> values;       // left, top, JWWset 1 to 8
};

const Stored kStored[] = {
    {"no file", std::nullopt, {50, 50, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"written by us",
     "\xEF\xBB\xBF"
     "10\r\n20\r\n2\r\n1\r\n27\r\n3\r\n1\r\n1\r\n",
     {10, 20, 2, 1, 27, 3, 1, 1, 0, 0}},
    {"no mark, LF", "10\n20\n2\n1\n27\n3\n1\n1\n", {10, 20, 2, 1, 27, 3, 1, 1, 0, 0}},
    {"CR only", "10\r20\r2\r1\r27\r3\r1\r1", {10, 20, 2, 1, 27, 3, 1, 1, 0, 0}},
    {"UTF-16",
     std::string("\xFF\xFE"
                 "1\0"
                 "0\0\r\0\n\0"
                 "2\0"
                 "0\0",
                 14),
     {10, 20, 0, 0, 0, 0, 0, 0, 0, 0}},
    // Missing lines keep their defaults.
    {"one line", "7\r\n", {7, 50, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"third and fifth", "50\r\n50\r\n2\r\n0\r\n27\r\n", {50, 50, 2, 0, 27, 0, 0, 0, 0, 0}},
    {"empty", "", {50, 50, 0, 0, 0, 0, 0, 0, 0, 0}},
    // Lines that are not whole numbers give 0, not the default.
    {"not numbers", "abc\r\n\r\n12 \r\n1.5\r\n+3\r\n-1\r\n", {0, 0, 0, 0, 3, -1, 0, 0, 0, 0}},
    // Lines 9 and 10 came later: an older file of eight lines reads them as
    // off, a ninth line alone leaves the tenth off, an eleventh is passed over.
    {"ninth line", "1\r\n2\r\n2\r\n1\r\n4\r\n5\r\n2\r\n1\r\n1\r\n", {1, 2, 2, 1, 4, 5, 2, 1, 1, 0}},
    {"ten lines",
     "1\r\n2\r\n2\r\n1\r\n4\r\n5\r\n2\r\n1\r\n0\r\n1\r\n7\r\n",
     {1, 2, 2, 1, 4, 5, 2, 1, 0, 1}},
    // Off the screen and out of range are taken as they are.
    {"off screen",
     "-5000\r\n90000\r\n9\r\n-4\r\n52\r\n10\r\n3\r\n7\r\n",
     {-5000, 90000, 9, -4, 52, 10, 3, 7, 0, 0}},
};

TEST_F(DialogTest, OpenDatFileReadsWhatIsThere) {
    for (const auto& s : kStored) {
        fs::remove(File("kw62.dat"));
        if (s.file) Write("kw62.dat", *s.file);
        TForm1 f;
        f.DatFile = File("kw62.dat").u16string();
        f.OpenDatFile();
        EXPECT_EQ(f.Left(), s.values[0]) << s.what;
        EXPECT_EQ(f.Top(), s.values[1]) << s.what;
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(f.JWWset[i], s.values[i + 1]) << s.what << " " << i;
    }
}

// However the window was left, it opens wholly inside the work area, moved no
// further than it must; a window that fits stays where it was stored.
TEST_F(DialogTest, TheWindowOpensWhollyInsideTheWorkArea) {
    const struct {
        int left, top;
        ui::Bounds workArea;
        int openLeft, openTop;
    } cases[] = {
        {50, 50, {0, 0, 1024, 768}, 50, 50},
        {549, 417, {0, 0, 1024, 768}, 549, 417},
        // The corner of a window stored on a larger screen.
        {1000, 700, {0, 0, 1024, 768}, 549, 417},
        {-5000, 90000, {0, 0, 1024, 768}, 0, 417},
        {-4, -4, {0, 0, 1024, 768}, 0, 0},
        // A task bar along the top.
        {10, 10, {0, 30, 1024, 738}, 10, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.top);
        headless::SetWorkArea(c.workArea);
        Write("kw62.dat", std::to_string(c.left) + "\r\n" + std::to_string(c.top) + "\r\n");
        TForm1& f = Show();
        EXPECT_EQ(f.Left(), c.openLeft);
        EXPECT_EQ(f.Top(), c.openTop);
    }
}

// Closed while maximised, the window stores the place it had before, not the
// screen's corner.
TEST_F(DialogTest, AMaximisedWindowStoresItsNormalPlace) {
    CopyIn(E2eData("JWC_TEMP.TXT"), "JWC_TEMP.TXT");
    CopyIn(E2eData("kw62.dat"), "kw62.dat");
    TForm1& f = Show();
    headless::Maximise(f);
    f.Button1.Click();
    ASSERT_TRUE(f.Closed());
    const auto stored = Read("kw62.dat");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->substr(0, 12),
              "\xEF\xBB\xBF"
              "120\r\n80\r\n");
}

// The controls take what they can: a list given a value outside its items
// selects nothing, a radio group clamps, the check box is any non-zero value.
TEST_F(DialogTest, ControlsShowStoredValuesAsFarAsTheyCan) {
    const struct {
        const char* file;
        int radio1, radio2, list1, list2, list3;
        bool checked;
    } cases[] = {
        {"0\r\n0\r\n2\r\n1\r\n27\r\n9\r\n2\r\n1\r\n", 2, 1, 27, 9, 2, true},
        {"0\r\n0\r\n9\r\n-4\r\n52\r\n10\r\n3\r\n7\r\n", 2, -1, -1, -1, -1, true},
        {"0\r\n0\r\n-1\r\n5\r\n-1\r\n-2\r\n-3\r\n-1\r\n", -1, 1, -1, -1, -1, true},
    };
    for (const auto& c : cases) {
        Write("kw62.dat", c.file);
        TForm1& f = Show();
        EXPECT_EQ(f.RadioGroup1.ItemIndex(), c.radio1) << c.file;
        EXPECT_EQ(f.RadioGroup2.ItemIndex(), c.radio2) << c.file;
        EXPECT_EQ(f.ComboBox1.ItemIndex(), c.list1) << c.file;
        EXPECT_EQ(f.ComboBox2.ItemIndex(), c.list2) << c.file;
        EXPECT_EQ(f.ComboBox3.ItemIndex(), c.list3) << c.file;
        EXPECT_EQ(f.CheckBox1.Checked(), c.checked) << c.file;
    }
}

// Files of 1.3.0 (eight lines) and 1.4.0 (ten) read the newer choices off.
TEST_F(DialogTest, SaveDatFileWritesElevenLines) {
    const struct {
        const char* file;
        const char* written;
    } cases[] = {
        {"1\r\n2\r\n2\r\n1\r\n4\r\n5\r\n2\r\n1\r\n",
         "1\r\n2\r\n2\r\n1\r\n4\r\n5\r\n2\r\n1\r\n0\r\n0\r\n0\r\n"},
        {"1\r\n2\r\n2\r\n1\r\n4\r\n5\r\n2\r\n1\r\n1\r\n1\r\n",
         "1\r\n2\r\n2\r\n1\r\n4\r\n5\r\n2\r\n1\r\n1\r\n1\r\n0\r\n"},
        {"1\r\n2\r\n2\r\n1\r\n4\r\n5\r\n2\r\n1\r\n0\r\n1\r\n1\r\n99\r\n",
         "1\r\n2\r\n2\r\n1\r\n4\r\n5\r\n2\r\n1\r\n0\r\n1\r\n1\r\n"},
    };
    for (const auto& c : cases) {
        Write("kw62.dat", c.file);
        TForm1& f = Show();
        f.SaveDatFile();
        EXPECT_EQ(Read("kw62.dat"), std::string("\xEF\xBB\xBF") + c.written) << c.file;
    }
}

// A failed write leaves no file, so the next run starts from the defaults
// rather than from half a file.
TEST_F(DialogTest, SaveDatFileLeavesNoFileWhenTheWriteFails) {
    using platform::testing::WriteFault;
    for (const WriteFault fault : {WriteFault::AtOpen, WriteFault::Midway, WriteFault::AtRename}) {
        CopyIn(E2eData("kw62.dat"), "kw62.dat");
        TForm1& f = Show();
        platform::testing::InjectWriteFault(fault);
        f.SaveDatFile();
        EXPECT_FALSE(fs::exists(File("kw62.dat"))) << static_cast<int>(fault);
        EXPECT_EQ(fs::directory_iterator(dir_) == fs::directory_iterator(), true)
            << "no temporary file is left either";
        f.SaveDatFile();
        EXPECT_TRUE(fs::exists(File("kw62.dat")));
        fs::remove(File("kw62.dat"));
    }
}

}  // namespace
