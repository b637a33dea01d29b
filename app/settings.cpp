// The settings file beside the executable: the window's position and the nine
// choices, one decimal integer a line, UTF-8 with its mark, CR LF.
#include "app/Unit1.h"
#include "myfunc/MyFunc.h"
#include "platform/os.h"
#include "platform/text_file.h"

namespace {
constexpr int kDefaultPosition = 50;
// The position, then JWWset 1 to 9, one a line. Lines 9 and 10 (grouping, no
// unit) and 11 (the 910 module) came later: a shorter file reads them as
// off, and an older reader passes over them.
constexpr size_t kChoiceCount = std::tuple_size_v<TForm1::ChoiceSet> - 1;
constexpr size_t kLineCount = 2 + kChoiceCount;
static_assert(kLineCount == 11);
}  // namespace

// A missing or unreadable file leaves the defaults; a missing line keeps the
// default of its value, and a line that is not a whole number gives 0. The
// values are not checked: the controls deal with what lies outside them.
void TForm1::OpenDatFile() {
    std::array<int, kLineCount> values{kDefaultPosition, kDefaultPosition};
    if (platform::IsFile(DatFile)) {
        if (const auto bytes = platform::ReadFileBytes(DatFile)) {
            platform::TextEncoding encoding;
            const auto lines = platform::SplitLines(platform::DecodeText(*bytes, encoding));
            for (size_t n = 0; n < lines.size() && n < kLineCount; ++n)
                values[n] = StrToInt0(lines[n]);
        }
    }
    SetPosition(values[0], values[1]);
    for (size_t i = 1; i <= kChoiceCount; ++i) JWWset[i] = values[i + 1];
}

// Written whole or not at all: a failed save leaves no file, so the next run
// starts from the defaults rather than from half a file.
void TForm1::SaveDatFile() {
    std::vector<std::u16string> lines{IntStr(Left()), IntStr(Top())};
    for (size_t i = 1; i <= kChoiceCount; ++i) lines.push_back(IntStr(JWWset[i]));
    if (!platform::SaveFileAtomic(DatFile, platform::EncodeLines(lines, true)) &&
        platform::IsFile(DatFile))
        platform::DelFile(DatFile);
}
