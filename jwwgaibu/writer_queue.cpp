// The command queue and the exchange file writer: every command line is built
// straight into the queue (SendLine; SendMem for a line given as UTF-16), and
// SaveTempFile writes the whole queue in one go.
#include <algorithm>

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "platform/os.h"

namespace {
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kEmptyQueue = "hq\r\n";

// Hands the first n lines of the queue to sink as the command file's bytes,
// piece by piece: the mark and the lines as they are for UTF-8, else each
// piece of whole lines converted to the code page.
template <typename Sink>
bool EmitCommandFile(const TJwwLineQueue& queue, size_t n, bool utf8, Sink sink) {
    bool any = false;
    if (utf8 && !sink(kUtf8Mark)) return false;
    const bool all = queue.ForEachPiece(n, [&](std::string_view piece) {
        any = true;
        return utf8 ? sink(piece) : sink(platform::Utf8ToAnsi(piece));
    });
    if (!all) return false;
    return any || sink(kEmptyQueue);
}
}  // namespace

void TJGdata::SendMem(const std::u16string& s) {
    SendLine([&](std::string& out) { AppendWithoutControls(out, s); });
}

void TJGdata::SendValues(std::string_view keyword, std::initializer_list<double> values) {
    SendLine([&](std::string& out) {
        out += keyword;
        AppendValues(out, values);
    });
}

void TJGdata::SendInt(std::string_view keyword, int32_t value) {
    SendLine([&](std::string& out) {
        out += keyword;
        AppendIntStr(out, value);
    });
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
    EmitCommandFile(t_Mem, static_cast<size_t>(std::max(t_MemN, 0)), MojiCode,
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
    return EmitCommandFile(t_Mem, static_cast<size_t>(std::max(t_MemN, 0)), MojiCode,
                           [&](std::string_view piece) { return file.Write(piece); }) &&
           file.Commit();
}
