// Faults during a run, injected through the platform layer: the command list
// cannot be written (at the start, midway, at the rename), or the selection
// file vanishes between the check that it exists and the read. The run always
// ends normally, and no partial or temporary file is left for the host.
#include "run_support.h"

namespace reliability {
namespace {

using platform::testing::WriteFault;

const std::string kSelection =
    "\xEF\xBB\xBF"
    "ci 1 2 3\r\n"
    "ch 0 0 2 0 \"1200\r\n";
const std::vector<std::u16string> kCommandList{
    u"hd",       u"lg0", u"ly0", u"lc1",           u"lt1",
    u"ci 1 2 3", u"cn1", u"cc0", kDefaultFontLine, u"ch 0 0 2 0 \"1.2m"};

TEST_F(RunFolder, FailedCommandListWriteLeavesNoFileAndKeepsTheQueue) {
    for (WriteFault fault : {WriteFault::AtOpen, WriteFault::Midway, WriteFault::AtRename}) {
        SCOPED_TRACE(static_cast<int>(fault));
        WriteSelection(kSelection);
        platform::testing::InjectWriteFault(fault);
        EXPECT_FALSE(Run());
        // The host must not read the selection back as commands, nor half a
        // list: the file is deleted and no temporary file stays beside it.
        EXPECT_TRUE(Files().empty()) << Files().front();
        EXPECT_FALSE(Written().has_value());
        // Nothing of the queue was lost: a second write gives the whole list.
        ASSERT_TRUE(model_->SaveTempFile(path_));
        const auto written = Written();
        ASSERT_TRUE(written.has_value());
        EXPECT_TRUE(written->utf8Mark);
        EXPECT_EQ(written->lines, kCommandList) << Show(written->lines);
    }
}

TEST_F(RunFolder, SelectionThatVanishesBeforeTheReadGivesAnEmptyRun) {
    WriteSelection(kSelection);
    platform::testing::BeforeNextRead([this] { platform::DelFile(path_); });
    EXPECT_TRUE(Run());
    EXPECT_EQ(model_->EntN, 0);
    const auto written = Written();
    ASSERT_TRUE(written.has_value());
    // Nothing was read, so not the UTF-8 mark either: the list is in the ANSI code page.
    EXPECT_FALSE(written->utf8Mark);
    EXPECT_EQ(written->lines, (std::vector<std::u16string>{u"hd", u"lg0", u"ly0"}));
    EXPECT_EQ(Files(), std::vector<std::string>{"JWC_TEMP.TXT"});
}

}  // namespace
}  // namespace reliability
