// Internal: the one-shot failures that tests inject into the file backends, and
// the file primitives each backend supplies.
#pragma once

#include "platform/os.h"

namespace platform::detail {

// Takes the pending write fault and clears it.
testing::WriteFault TakeWriteFault();

// Runs and clears the pending before-read hook, if any.
void RunBeforeReadHook();

// Takes the pending FailReadAfter limit (SIZE_MAX when none) and clears it.
size_t TakeReadFailure();

// The Escape state a test has set.
bool EscapeOverride();

// File primitives each backend supplies for FileReader: a handle of -1 when
// the file could not be opened (or is a directory); a read gives the bytes it
// put into `into`, 0 at the end, nothing on failure.
intptr_t OpenForReading(const std::u16string& path);
std::optional<size_t> ReadFromHandle(intptr_t handle, std::span<char> into);
void CloseReading(intptr_t handle);

// File primitives each backend supplies for AtomicFileWriter. A handle is -1
// when the file could not be created.
intptr_t CreateForWriting(const std::u16string& path);
bool WriteToHandle(intptr_t handle, std::string_view bytes);
bool FlushAndClose(intptr_t handle);  // closes the handle whatever the flush gives
bool RenameReplacing(const std::u16string& from, const std::u16string& to);

}  // namespace platform::detail
