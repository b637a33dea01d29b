// The command queue and the exchange file writer: every command line is
// written straight into the queue (SendBytes and the senders of keywords,
// values and texts over it; SendMem for a line given as UTF-16), and
// SaveTempFile writes the whole queue in one go. Also the writer's life
// cycle: S_Init, StopJwwGaibu and the reset and release of TJGdata.
#include <algorithm>
#include <charconv>
#include <cstring>

#include "jwwgaibu/writer.h"
#include "myfunc/MyFunc.h"
#include "platform/os.h"
#include "words/word_scan.h"

namespace {
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kEmptyQueue = "hq\r\n";
constexpr size_t kIntRoom = 11;  // "-2147483648"
constexpr size_t kHexRoom = 8;   // "FFFFFFFF"

char* WriteInt(char* out, int32_t value) {
    return std::to_chars(out, out + kIntRoom, value).ptr;
}

// Hands the lines of the queue to sink as the command file's bytes,
// piece by piece: the mark and the lines as they are for UTF-8, else each
// piece of whole lines converted to the code page.
template <typename Sink>
bool EmitCommandFile(const TJwwLineQueue& queue, bool utf8, Sink sink) {
    bool any = false;
    if (utf8 && !sink(kUtf8Mark)) return false;
    const bool all = queue.ForEachPiece(queue.count(), [&](std::string_view piece) {
        any = true;
        if (utf8) return sink(piece);
        // ASCII is the same in the code page, and the command list is ASCII
        // nearly all through: the piece goes as it is up to its first other
        // byte, and only the rest is converted.
        const size_t ascii = words::FirstHighByte(
            reinterpret_cast<const unsigned char*>(piece.data()), 0, piece.size());
        if (ascii > 0 && !sink(piece.substr(0, ascii))) return false;
        return ascii == piece.size() || sink(platform::Utf8ToAnsi(piece.substr(ascii)));
    });
    if (!all) return false;
    return any || sink(kEmptyQueue);
}
}  // namespace

void TJwwCommandWriter::SendMem(const std::u16string& s) {
    SendText("", s);
}

void TJwwCommandWriter::SendText(TJwwKeyword keyword, std::u16string_view text) {
    SendBytes(keyword.size() + TextRoom(text.size()),
              [&](char* at) { return WriteWithoutControls(keyword.WriteTo(at), text); });
}

void TJwwCommandWriter::SendValues(TJwwKeyword keyword, std::span<const double> values) {
    SendBytes(keyword.size() + ValuesRoom(values.size()),
              [&](char* at) { return WriteValues(keyword.WriteTo(at), values); });
}

void TJwwCommandWriter::SendInt(TJwwKeyword keyword, int32_t value) {
    SendBytes(keyword.size() + kIntRoom,
              [&](char* at) { return WriteInt(keyword.WriteTo(at), value); });
}

void TJwwCommandWriter::SendValuesThenInt(TJwwKeyword keyword, std::span<const double> values,
                                          int32_t last) {
    SendBytes(keyword.size() + ValuesRoom(values.size()) + 1 + kIntRoom, [&](char* at) {
        char* p = WriteValues(keyword.WriteTo(at), values);
        *p++ = ' ';
        return WriteInt(p, last);
    });
}

void TJwwCommandWriter::SendValuesThenText(std::u16string_view keyword,
                                           std::initializer_list<double> values,
                                           std::u16string_view text) {
    SendBytes(TextRoom(keyword.size()) + 1 + ValuesRoom(values.size()) + 2 + TextRoom(text.size()),
              [&](char* at) {
                  char* p = WriteWithoutControls(at, keyword);
                  *p++ = ' ';
                  p = WriteValues(p, values);
                  std::memcpy(p, " \"", 2);
                  return WriteWithoutControls(p + 2, text);
              });
}

void TJwwCommandWriter::SendHex(TJwwKeyword keyword, int32_t value) {
    SendBytes(keyword.size() + kHexRoom, [&](char* at) {
        char* const digits = keyword.WriteTo(at);
        char* const end =
            std::to_chars(digits, digits + kHexRoom, static_cast<uint32_t>(value), 16).ptr;
        std::transform(digits, end, digits, [](char c) { return c >= 'a' ? c - 'a' + 'A' : c; });
        return end;
    });
}

void TJwwCommandWriter::S_Init() {
    sent_ = TJwwSentState{};
}

void TJwwCommandWriter::StopJwwGaibu() {
    queue_.clear();
    sent_ = TJwwSentState{};
}

void TJwwCommandWriter::ClearWriter() {
    StopJwwGaibu();
    TJwwArray<TJwwPLine>().swap(t_PLine);
    t_PLineN = 0;
}

void TJwwCommandWriter::ReleaseWriter() {
    queue_.clear();
    TJwwArray<TJwwPLine>().swap(t_PLine);
}

void TJwwCommandWriter::S_Comment(const std::u16string& s) {
    SendMem(u"h#" + s);
}

void TJwwCommandWriter::S_Error(const std::u16string& s) {
    SendMem(u"he" + s);
}

std::string TJwwCommandWriter::CommandFileBytes() const {
    std::string bytes;
    EmitCommandFile(queue_, m_.MojiCode, [&](std::string_view piece) {
        bytes += piece;
        return true;
    });
    return bytes;
}

bool TJwwCommandWriter::SaveTempFile(const std::u16string& fn) {
    // Written straight from the queue and replaced atomically; on any failure no
    // file of that name is left for the host.
    platform::AtomicFileWriter file(fn);
    return EmitCommandFile(queue_, m_.MojiCode,
                           [&](std::string_view piece) { return file.Write(piece); }) &&
           file.Commit();
}
