// FileReader and ReadFileBytes over the backend's open, read and close, with
// the failures tests inject.
#include <cstdint>

#include "fault_state.h"
#include "platform/os.h"

namespace platform {

FileReader::FileReader(const std::u16string& path) {
    if (path.empty()) return;
    detail::RunBeforeReadHook();
    handle_ = detail::OpenForReading(path);
    if (IsOpen()) failAfter_ = detail::TakeReadFailure();
}

FileReader::~FileReader() {
    if (IsOpen()) detail::CloseReading(handle_);
}

std::optional<size_t> FileReader::Read(std::span<char> into) {
    if (!IsOpen() || failed_) return std::nullopt;
    // An injected failure: the bytes up to the limit, then nothing.
    if (failAfter_ - delivered_ < into.size()) {
        if (failAfter_ == delivered_) failed_ = true;
        into = into.first(failAfter_ - delivered_);
    }
    const std::optional<size_t> n = failed_ ? std::nullopt : detail::ReadFromHandle(handle_, into);
    if (!n) {
        failed_ = true;
        return std::nullopt;
    }
    delivered_ += *n;
    return n;
}

std::optional<std::string> ReadFileBytes(const std::u16string& path) {
    FileReader file(path);
    if (!file.IsOpen()) return std::nullopt;
    std::string bytes;
    char buf[1 << 16];
    for (;;) {
        const auto n = file.Read(buf);
        if (!n) return std::nullopt;
        if (*n == 0) return bytes;
        bytes.append(buf, *n);
    }
}

}  // namespace platform
