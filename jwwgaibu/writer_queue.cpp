// The command queue and the exchange file writer: every command line goes
// through SendMem, and SaveTempFile writes the whole queue in one go.
#include <algorithm>

#include "JwwGaibu.h"
#include "platform/os.h"

namespace {
// A line break or another control character inside a free text (a text, a font
// name, a comment) would end the command early and let the rest of the text be
// read by the host as a command of its own.
bool IsControl(char16_t c) {
    return c < 0x20;
}
}  // namespace

void TJGdata::SendMem(const std::u16string& s) {
    std::u16string& line = GrowByStep(t_Mem, t_MemN);
    line = s;
    line.erase(std::remove_if(line.begin(), line.end(), IsControl), line.end());
}

// From here on the attribute state records what the host has been told; the
// one-shot fields (w_IPNo, w_Attr) and the polyline and dimension state stay.
void TJGdata::S_Init() {
    ResetAttributeState();
}

void TJGdata::S_Comment(const std::u16string& s) {
    SendMem(u"h#" + s);
}

std::string TJGdata::CommandFileBytes() const {
    std::u16string text;
    if (t_MemN == 0) {
        text = u"hq\r\n";
    } else {
        for (int i = 0; i < t_MemN; ++i) {
            text += t_Mem[static_cast<size_t>(i)];
            text += u"\r\n";
        }
    }
    if (MojiCode) return "\xEF\xBB\xBF" + platform::EncodeUtf8(text);
    return platform::EncodeAnsi(text);
}

bool TJGdata::SaveTempFile(const std::u16string& fn) {
    // Replaced atomically; on failure no file of that name is left for the host.
    return platform::SaveFileAtomic(fn, CommandFileBytes());
}
