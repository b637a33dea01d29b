// Failure injection shared by both file backends: one-shot faults set by tests.
#include "fault_state.h"

#include <cstdint>
#include <utility>

namespace platform {
namespace {
testing::WriteFault pendingWriteFault = testing::WriteFault::None;
int savesBeforeFault = 0;
std::function<void()> pendingBeforeRead;
// SIZE_MAX means no read limit is pending.
size_t pendingReadFailure = SIZE_MAX;
bool escapeOverride = false;
}  // namespace

namespace testing {
void InjectWriteFault(WriteFault fault, int skip) {
    // skip counts writers that take a fault. With skip 1, the first save runs clean and the second
    // gets the fault.
    pendingWriteFault = fault;
    savesBeforeFault = skip;
}
void BeforeNextRead(std::function<void()> hook) {
    pendingBeforeRead = std::move(hook);
}
void FailReadAfter(size_t bytes) {
    pendingReadFailure = bytes;
}
void SetEscapeDown(bool down) {
    escapeOverride = down;
}
}  // namespace testing

namespace detail {
testing::WriteFault TakeWriteFault() {
    if (savesBeforeFault > 0) {
        --savesBeforeFault;
        return testing::WriteFault::None;
    }
    // The exchange hands out the fault and resets it to None, so it fires only once.
    return std::exchange(pendingWriteFault, testing::WriteFault::None);
}

void RunBeforeReadHook() {
    // The hook is cleared before it runs, so a hook that calls BeforeNextRead sets up the next
    // read.
    if (auto hook = std::exchange(pendingBeforeRead, nullptr)) hook();
}

size_t TakeReadFailure() {
    return std::exchange(pendingReadFailure, SIZE_MAX);
}

bool EscapeOverride() {
    // Not one-shot: the value stays until SetEscapeDown changes it.
    return escapeOverride;
}
}  // namespace detail
}  // namespace platform
