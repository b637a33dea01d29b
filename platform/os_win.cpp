// Win32 backend of the file services, the Escape key and the executable path.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "fault_state.h"
#include "platform/os.h"

namespace platform {
namespace {
const wchar_t* W(const std::u16string& s) {
    // Relies on wchar_t being 16-bit UTF-16 on Windows, so the char16_t storage can be passed
    // straight to the wide API.
    return reinterpret_cast<const wchar_t*>(s.c_str());
}

bool WriteAll(HANDLE h, std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile takes a DWORD count, so at most 2^30 bytes go in each call.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        // A call that succeeds but writes nothing is treated as failure, so the loop cannot spin
        // forever.
        if (!WriteFile(h, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

bool IsFile(const std::u16string& path) {
    if (path.empty()) return false;
    const DWORD attr = GetFileAttributesW(W(path));
    return attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
}

bool DelFile(const std::u16string& path) {
    if (path.empty()) return false;
    return DeleteFileW(W(path)) != 0;
}

namespace detail {
intptr_t OpenForReading(const std::u16string& path) {
    // Other readers and writers may keep the file open meanwhile; the sequential-scan flag suits a
    // read from start to end.
    HANDLE h = CreateFileW(W(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    return h == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<intptr_t>(h);
}

std::optional<size_t> ReadFromHandle(intptr_t handle, std::span<char> into) {
    DWORD got = 0;
    // Capped at 2^30 bytes per call for the DWORD count; the caller sees a short count and reads
    // again.
    const DWORD want = static_cast<DWORD>(std::min<size_t>(into.size(), 1u << 30));
    if (!ReadFile(reinterpret_cast<HANDLE>(handle), into.data(), want, &got, nullptr)) {
        return std::nullopt;
    }
    return got;
}

void CloseReading(intptr_t handle) {
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

intptr_t CreateForWriting(const std::u16string& path) {
    // Share mode 0 keeps every other opener out while the file is being written; CREATE_ALWAYS
    // empties an existing file.
    HANDLE h = CreateFileW(W(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    return h == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<intptr_t>(h);
}

bool WriteToHandle(intptr_t handle, std::string_view bytes) {
    return WriteAll(reinterpret_cast<HANDLE>(handle), bytes);
}

bool FlushAndClose(intptr_t handle) {
    HANDLE h = reinterpret_cast<HANDLE>(handle);
    // The handle is closed even when the flush failed, and the result is false if either step
    // failed.
    const bool flushed = FlushFileBuffers(h) != 0;
    return CloseHandle(h) != 0 && flushed;
}

bool RenameReplacing(const std::u16string& from, const std::u16string& to) {
    // WRITE_THROUGH makes the call return only after the move is flushed to disk.
    return MoveFileExW(W(from), W(to), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
}  // namespace detail

bool EscPressed() {
    // Bit 0x8000 of GetAsyncKeyState is set while the key is down at the moment of the call.
    return detail::EscapeOverride() || (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0;
}

std::u16string ExecutablePath() {
    std::u16string buf(MAX_PATH, u'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, reinterpret_cast<wchar_t*>(buf.data()),
                                           static_cast<DWORD>(buf.size()));
        if (n == 0) return {};
        // A count equal to the buffer size means the path was truncated, so the buffer doubles
        // (260, then 520) and the call is repeated.
        if (n < buf.size()) {
            buf.resize(n);
            return buf;
        }
        buf.resize(buf.size() * 2);
    }
}

}  // namespace platform
