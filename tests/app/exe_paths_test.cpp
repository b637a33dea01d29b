// The folder of the executable and the settings file beside it.
#include "exe_paths.h"

#include <gtest/gtest.h>

#include "support/u8.h"

namespace {

// Each case checks that the folder keeps its final separator, backslash or slash, and that the
// settings file swaps only the name's last extension, whatever its case, for .dat: "寸法.v2.exe"
// gives "寸法.v2.dat".
TEST(ExePaths, FolderAndSettingsFile) {
    const struct {
        // A dot in a folder name is no extension: "C:\my.tools\kw62" just gains ".dat".
        std::u16string exe, dir, dat;
    } cases[] = {
        {u"C:\\jww\\kw62.exe", u"C:\\jww\\", u"C:\\jww\\kw62.dat"},
        {u"C:\\my.tools\\kw62", u"C:\\my.tools\\", u"C:\\my.tools\\kw62.dat"},
        {u"C:\\外部変形\\寸法.v2.exe", u"C:\\外部変形\\", u"C:\\外部変形\\寸法.v2.dat"},
        {u"/opt/kw62/kw62", u"/opt/kw62/", u"/opt/kw62/kw62.dat"},
        {u"Z:/work/a.b/kw62.EXE", u"Z:/work/a.b/", u"Z:/work/a.b/kw62.dat"},
        {u"kw62.exe", u"", u"kw62.dat"},
        {u"", u"", u".dat"},
    };
    // A path with no separator gives an empty folder, and the empty path gives ".dat" alone.
    for (const auto& c : cases) {
        EXPECT_EQ(ExeDirOf(c.exe), c.dir) << U8(c.exe);
        EXPECT_EQ(DatFileOf(c.exe), c.dat) << U8(c.exe);
    }
}

}  // namespace
