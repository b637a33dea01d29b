// Internal: the one-shot failures that tests inject into the file backends.
#pragma once

#include "platform/os.h"

namespace platform::detail {

// Takes the pending write fault and clears it.
testing::WriteFault TakeWriteFault();

// Runs and clears the pending before-read hook, if any.
void RunBeforeReadHook();

// The Escape state a test has set.
bool EscapeOverride();

}  // namespace platform::detail
