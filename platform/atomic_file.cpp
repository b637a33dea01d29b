// AtomicFileWriter: a file replaced as a whole or not at all, on every backend.
#include "fault_state.h"
#include "platform/os.h"

namespace platform {
using testing::WriteFault;

AtomicFileWriter::AtomicFileWriter(const std::u16string& path) : path_(path) {
    if (path_.empty()) return;
    temp_ = path_ + u".kw62-tmp";
    // Each writer with a path takes the pending fault once. AtOpen leaves handle_ at -1, so ok_ is
    // false and Write fails at once.
    fault_ = static_cast<int>(detail::TakeWriteFault());
    if (fault_ != static_cast<int>(WriteFault::AtOpen)) handle_ = detail::CreateForWriting(temp_);
    ok_ = handle_ != -1;
}

AtomicFileWriter::~AtomicFileWriter() {
    if (!done_) Abandon();
}

bool AtomicFileWriter::Write(std::string_view bytes) {
    if (!ok_) return false;
    if (fault_ == static_cast<int>(WriteFault::Midway)) {
        // Midway writes half the bytes and then reports a failure.
        detail::WriteToHandle(handle_, bytes.substr(0, bytes.size() / 2));
        ok_ = false;
    } else {
        ok_ = detail::WriteToHandle(handle_, bytes);
    }
    if (!ok_) Abandon();
    return ok_;
}

bool AtomicFileWriter::Commit() {
    // Abandon returns at once when done_ is set, so a second Commit or one after a failure does no
    // further deleting.
    if (!ok_ || done_) {
        Abandon();
        return false;
    }
    const bool closed = detail::FlushAndClose(handle_);
    // FlushAndClose closes the handle whatever it returns, so Abandon must not close it again.
    handle_ = -1;
    ok_ = closed && fault_ != static_cast<int>(WriteFault::AtRename) &&
          detail::RenameReplacing(temp_, path_);
    if (!ok_) Abandon();
    done_ = true;
    return ok_;
}

void AtomicFileWriter::Abandon() {
    if (done_) return;
    done_ = true;
    ok_ = false;
    if (handle_ != -1) detail::FlushAndClose(handle_);
    handle_ = -1;
    if (temp_.empty()) return;
    DelFile(temp_);
    // The target goes too, so a failed save leaves no file rather than an old or partial one.
    DelFile(path_);
}

bool SaveFileAtomic(const std::u16string& path, std::string_view bytes) {
    AtomicFileWriter writer(path);
    // A failed Write skips Commit; Abandon has already set done_, so the destructor does nothing.
    return writer.Write(bytes) && writer.Commit();
}

}  // namespace platform
