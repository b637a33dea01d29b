// Faults the fuzz targets and the hostile files found, each kept as the
// smallest selection that shows it.
#include "run_support.h"

namespace reliability {
namespace {

struct Regression {
    const char* what;
    std::string selection;
    std::vector<std::u16string> commandList;
};

const Regression kRegressions[] = {
    // The attribute flags ("z1" to "z5") hold for the next entity the host
    // reads. A degenerate entity is not written, so its flags must not be
    // either: they fell on the entity after it, which came back with them.
    {"a dropped text's flags",
     "z3\r\nch 0 0 0 0 \"1200\r\nch 0 0 2 0 \"abc\r\n",
     {u"hd", u"lg0", u"ly0", u"cn1", u"cc0", kDefaultFontLine, u"ch 0 0 2 0 \"abc"}},
    {"a dropped circle's flags",
     "z1\r\nz5\r\nci 5 5 0\r\nci 1 1 1\r\n",
     {u"hd", u"lg0", u"ly0", u"lc1", u"lt1", u"ci 1 1 1"}},
    {"a dropped dimension's flags",
     "msg\r\n0 0 3 3\r\nz2\r\ncs 0 0 0 0 \"1200\r\n0 0 1 1\r\n",
     {u"hd", u"lg0", u"ly0", u"lc1", u"lt1", u"cn1", u"cc0", kDefaultFontLine, u"0 0 1 1"}},
    // A dimension whose line has no length goes back as its figure's text,
    // with its flags: the host erases the dimension either way.
    {"a dimension line of no length",
     "msg\r\n3 3 3 3\r\nz2\r\ncs 0 0 2 0 \"1200\r\n0 0 1 1\r\n",
     {u"hd", u"lg0", u"ly0", u"lc1", u"lt1", u"cn1", u"cc0", kDefaultFontLine, u"z2",
      u"cs 0 0 2 0 \"1.2m", u"0 0 1 1"}},
    // A text kind the host does not know is sent as the file's first kind;
    // when that one is unknown too, the text goes out in its own free size
    // rather than as "cn297".
    {"an unknown first text kind",
     "cn297\r\nch 0 0 2 0 \"abc\r\ncn0 3 4 0.5 6\r\ncn12\r\nch 0 0 2 0 \"def\r\n",
     {u"hd", u"lg0", u"ly0", u"cn0 2 2 0 1", u"cc0", kDefaultFontLine, u"ch 0 0 2 0 \"abc",
      u"cn0 3 4 0.5 6", u"ch 0 0 2 0 \"def"}},
    // An empty dimension figure is written as the length of its line; a line
    // longer than any double has no length to write, and keeps its figure.
    {"a dimension line beyond the double range",
     "msg\r\n-1e308 0 1e308 0\r\ncs 0 0 2 0 \"\r\n",
     {u"hd", u"lg0", u"ly0", u"lc1", u"lt1", u"cn1", u"cc0", kDefaultFontLine, u"msg",
      u"-1E308 0 1E308 0", u"cs 0 0 2 0 \""}},
    // A font line without a name leaves the texts after it with none; the
    // host is then told the font it starts with, not a font of no name.
    {"a font line without a name",
     "cn$ x\r\nch 0 0 2 0 \"abc\r\n",
     {u"hd", u"lg0", u"ly0", u"cn1", u"cc0", kDefaultFontLine, u"ch 0 0 2 0 \"abc"}},
    // A solid colour outside 0 to FFFFFF is kept as read, and sent as 0; the
    // round-trip check had to learn that the host reads back what was sent.
    {"a solid colour below 0",
     "lc10 -10\r\nsl 0 0 10 0 10 10 0 10\r\n",
     {u"hd", u"lg0", u"ly0", u"lc10 0", u"sl 0 0 10 0 10 10 0 10"}},
};

TEST_F(RunFolder, FaultsFoundStayFixed) {
    for (const Regression& r : kRegressions) {
        SCOPED_TRACE(r.what);
        WriteSelection(r.selection);
        EXPECT_TRUE(Run());
        const auto written = Written();
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(written->lines, r.commandList) << Show(written->lines);
    }
}

}  // namespace
}  // namespace reliability
