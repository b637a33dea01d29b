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

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kEmptyQueue = "hq\r\n";
// The code page conversion runs on pieces of this size, cut between lines.
constexpr size_t kEncodeSlice = 1 << 20;

// Hands the command file to sink piece by piece: the mark and the queue as they
// are for UTF-8, else the queue converted to the code page a slice at a time.
template <typename Sink>
bool EmitCommandFile(std::string_view lines, bool utf8, Sink sink) {
    if (lines.empty()) lines = kEmptyQueue;
    if (utf8) return sink(kUtf8Mark) && sink(lines);
    while (!lines.empty()) {
        size_t cut = std::min(kEncodeSlice, lines.size());
        if (cut < lines.size()) cut = lines.rfind('\n', cut - 1) + 1;  // every line ends in LF
        if (cut == 0) cut = lines.size();
        if (!sink(platform::Utf8ToAnsi(lines.substr(0, cut)))) return false;
        lines.remove_prefix(cut);
    }
    return true;
}
}  // namespace

void TJGdata::SendMem(const std::u16string& s) {
    ++t_MemN;
    if (t_MemN % 1000 == 1) t_Mem.resize(static_cast<size_t>(t_MemN) + 999);
    if (std::none_of(s.begin(), s.end(), IsControl)) {
        t_Mem.Store(static_cast<size_t>(t_MemN) - 1, s);
        return;
    }
    std::u16string line = s;
    line.erase(std::remove_if(line.begin(), line.end(), IsControl), line.end());
    t_Mem.Store(static_cast<size_t>(t_MemN) - 1, line);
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
    std::string bytes;
    EmitCommandFile(t_Mem.Bytes(static_cast<size_t>(std::max(t_MemN, 0))), MojiCode,
                    [&](std::string_view piece) {
                        bytes += piece;
                        return true;
                    });
    return bytes;
}

bool TJGdata::SaveTempFile(const std::u16string& fn) {
    // Written straight from the queue and replaced atomically; on any failure no
    // file of that name is left for the host.
    platform::AtomicFileWriter file(fn);
    return EmitCommandFile(t_Mem.Bytes(static_cast<size_t>(std::max(t_MemN, 0))), MojiCode,
                           [&](std::string_view piece) { return file.Write(piece); }) &&
           file.Commit();
}
