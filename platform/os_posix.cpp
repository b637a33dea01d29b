// POSIX backend of the file services, the Escape key and the executable path.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "fault_state.h"
#include "platform/os.h"

namespace platform {
namespace {
std::string Native(const std::u16string& path) {
    return EncodeUtf8(path);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

bool FileExists(const std::u16string& path) {
    if (path.empty()) return false;
    struct stat st {};
    return ::stat(Native(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool RemoveFile(const std::u16string& path) {
    if (path.empty()) return false;
    const std::string native = Native(path);
    struct stat st {};
    if (::lstat(native.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return ::unlink(native.c_str()) == 0;
}

namespace {
// FailReadAfter's limit, taken by the next file that opens for reading.
size_t pendingReadFailure = SIZE_MAX;
}  // namespace

namespace testing {
void FailReadAfter(size_t bytes) {
    pendingReadFailure = bytes;
}
}  // namespace testing

FileReader::FileReader(const std::u16string& path) {
    if (path.empty()) return;
    detail::RunBeforeReadHook();
    const int fd = ::open(Native(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return;
    }
    handle_ = fd;
    failAfter_ = std::exchange(pendingReadFailure, SIZE_MAX);
}

FileReader::~FileReader() {
    if (IsOpen()) ::close(static_cast<int>(handle_));
}

std::optional<size_t> FileReader::Read(std::span<char> into) {
    if (!IsOpen() || failed_) return std::nullopt;
    if (failAfter_ - delivered_ < into.size()) {
        if (failAfter_ == delivered_) failed_ = true;
        into = into.first(failAfter_ - delivered_);
    }
    while (!failed_) {
        const ssize_t n = ::read(static_cast<int>(handle_), into.data(), into.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        delivered_ += static_cast<size_t>(n);
        return static_cast<size_t>(n);
    }
    failed_ = true;
    return std::nullopt;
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

namespace detail {
intptr_t CreateForWriting(const std::u16string& path) {
    return ::open(Native(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

bool WriteToHandle(intptr_t handle, std::string_view bytes) {
    return WriteAll(static_cast<int>(handle), bytes);
}

bool FlushAndClose(intptr_t handle) {
    const bool flushed = ::fsync(static_cast<int>(handle)) == 0;
    return ::close(static_cast<int>(handle)) == 0 && flushed;
}

bool RenameReplacing(const std::u16string& from, const std::u16string& to) {
    return ::rename(Native(from).c_str(), Native(to).c_str()) == 0;
}
}  // namespace detail

bool EscapeDown() {
    return detail::EscapeOverride();
}

std::u16string ExecutablePath() {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
    if (n <= 0 || static_cast<size_t>(n) >= sizeof buf) return {};
    return DecodeUtf8(std::string_view(buf, static_cast<size_t>(n)));
}

}  // namespace platform
