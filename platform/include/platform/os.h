// The narrow seam between kw62 and the operating system: files, code pages,
// the Escape key and the executable's path. Only the *_posix.cpp and *_win.cpp
// backends see system headers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// True when path names an existing file (not a directory); a link counts when
// its target exists.
bool IsFile(const std::u16string& path);

// Deletes a file; false on any failure (missing, a directory, denied, empty path).
bool DelFile(const std::u16string& path);

// The whole file as bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::u16string& path);

// Reads a file front to back a piece at a time, for files too large to be
// worth holding whole.
class FileReader {
  public:
    // Opens path for reading; IsOpen tells whether that worked. A directory
    // does not open.
    explicit FileReader(const std::u16string& path);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    bool IsOpen() const { return handle_ != -1; }
    // Reads up to into.size() bytes (not 0): how many were read, 0 at the end of the
    // file, nothing when reading failed (and on every call after a failure).
    std::optional<size_t> Read(std::span<char> into);

  private:
    intptr_t handle_ = -1;
    size_t delivered_ = 0;         // bytes handed out so far
    size_t failAfter_ = SIZE_MAX;  // an injected failure (testing::FailReadAfter)
    bool failed_ = false;
};

// Replaces a file piece by piece: the pieces go to a temporary file in the same
// folder, which Commit flushes and renames over the target. On any failure, and
// when the writer is dropped without a Commit, the temporary file is removed
// and the target is deleted, so a reader never finds half a file.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(const std::u16string& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool Write(std::string_view bytes);
    bool Commit();

  private:
    void Abandon();

    std::u16string path_;
    std::u16string temp_;
    intptr_t handle_ = -1;
    int fault_ = 0;
    bool ok_ = false;
    bool done_ = false;
};

// Replaces path with bytes through an AtomicFileWriter.
bool SaveFileAtomic(const std::u16string& path, std::string_view bytes);

// The asynchronous state of the Escape key: whether it is held down now. Only
// the dialog asks, to let the user stop a long conversion; the model and its
// writer never read the keyboard.
bool EscPressed();

// Full path of the running executable.
std::u16string ExecutablePath();

// The system's ANSI code page (CP932 outside Windows). Undecodable bytes become
// U+FFFD one byte at a time; characters the code page lacks are written as "?".
std::u16string DecodeAnsi(std::string_view bytes);
// DecodeAnsi(bytes) added to the end of out, with no text of its own between.
void AppendDecodedAnsi(std::string_view bytes, std::u16string& out);
std::string EncodeAnsi(std::u16string_view text);

// UTF-8 text straight into the ANSI code page, as EncodeAnsi(DecodeUtf8(bytes))
// but without the UTF-16 copy: ASCII passes through and every other character
// is looked up once per run.
std::string Utf8ToAnsi(std::string_view utf8);

// UTF-8 without a byte-order mark. Each invalid byte decodes to U+FFFD; a lone
// surrogate encodes as U+FFFD.
std::u16string DecodeUtf8(std::string_view bytes);
void AppendDecodedUtf8(std::string_view bytes, std::u16string& out);
std::string EncodeUtf8(std::u16string_view text);
// EncodeUtf8(text) written at out, which has room for 3 bytes per unit of text (a
// pair of units takes four, a lone unit three at most); returns the end.
char* WriteUtf8(char* out, std::u16string_view text);

// Conversions for paths and console text at the edges of the program.
inline std::u16string FromUtf8(std::string_view s) {
    return DecodeUtf8(s);
}
inline std::string ToUtf8(std::u16string_view s) {
    return EncodeUtf8(s);
}

// Failure injection for tests. Production code never calls these.
namespace testing {

enum class WriteFault { None, AtOpen, Midway, AtRename };

// The next SaveFileAtomic fails at the given point (one shot); with skip > 0,
// the one after that many saves, so a test can fail the second of two writes.
void InjectWriteFault(WriteFault fault, int skip = 0);

// Called by ReadFileBytes and FileReader after the file was found and before
// it is opened, so a test can make the file vanish in between (one shot).
void BeforeNextRead(std::function<void()> hook);

// The next file opened for reading fails the read that would take it past
// `bytes` bytes, as a disk error midway would (one shot).
void FailReadAfter(size_t bytes);

// Sets what EscPressed reports outside Windows (false by default).
void SetEscapeDown(bool down);

}  // namespace testing
}  // namespace platform
