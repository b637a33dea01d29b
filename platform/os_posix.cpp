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
// The path is handed to the system calls as UTF-8 bytes.
std::string Native(const std::u16string& path) {
    return EncodeUtf8(path);
}

// Loops because write may accept only part of the bytes; an interrupted call is retried, and a
// return of zero counts as failure so the loop cannot spin forever.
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

bool IsFile(const std::u16string& path) {
    if (path.empty()) return false;
    struct stat st {};
    // Follows symbolic links, and anything that is not a directory (a device or a pipe, say)
    // counts as a file.
    return ::stat(Native(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DelFile(const std::u16string& path) {
    if (path.empty()) return false;
    const std::string native = Native(path);
    struct stat st {};
    // lstat looks at a link itself, so a link that points at a directory is unlinked rather than
    // refused.
    if (::lstat(native.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return ::unlink(native.c_str()) == 0;
}

namespace detail {
intptr_t OpenForReading(const std::u16string& path) {
    const int fd = ::open(Native(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    // Opening a directory read-only can succeed on POSIX, so it is rejected here after the open.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<size_t> ReadFromHandle(intptr_t handle, std::span<char> into) {
    for (;;) {
        const ssize_t n = ::read(static_cast<int>(handle), into.data(), into.size());
        // Zero means end of file; only an interrupted read is retried.
        if (n >= 0) return static_cast<size_t>(n);
        if (errno != EINTR) return std::nullopt;
    }
}

void CloseReading(intptr_t handle) {
    ::close(static_cast<int>(handle));
}

intptr_t CreateForWriting(const std::u16string& path) {
    // O_TRUNC empties an existing file; the 0644 mode is reduced by the process umask.
    return ::open(Native(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

bool WriteToHandle(intptr_t handle, std::string_view bytes) {
    return WriteAll(static_cast<int>(handle), bytes);
}

bool FlushAndClose(intptr_t handle) {
    const bool flushed = ::fsync(static_cast<int>(handle)) == 0;
    // The descriptor is closed even when fsync failed, and the result is false if either step
    // failed.
    return ::close(static_cast<int>(handle)) == 0 && flushed;
}

bool RenameReplacing(const std::u16string& from, const std::u16string& to) {
    return ::rename(Native(from).c_str(), Native(to).c_str()) == 0;
}
}  // namespace detail

bool EscPressed() {
    return detail::EscapeOverride();
}

std::u16string ExecutablePath() {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
    // readlink adds no terminator; a result that fills the whole buffer may be cut short, so it is
    // rejected and the path comes back empty.
    if (n <= 0 || static_cast<size_t>(n) >= sizeof buf) return {};
    return DecodeUtf8(std::string_view(buf, static_cast<size_t>(n)));
}

}  // namespace platform
