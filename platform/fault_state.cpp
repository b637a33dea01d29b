// Failure injection shared by both file backends: one-shot faults set by tests.
#include "fault_state.h"

#include <utility>

namespace platform {
namespace {
testing::WriteFault pendingWriteFault = testing::WriteFault::None;
std::function<void()> pendingBeforeRead;
bool escapeOverride = false;
}  // namespace

namespace testing {
void InjectWriteFault(WriteFault fault) {
    pendingWriteFault = fault;
}
void BeforeNextRead(std::function<void()> hook) {
    pendingBeforeRead = std::move(hook);
}
void SetEscapeDown(bool down) {
    escapeOverride = down;
}
}  // namespace testing

namespace detail {
testing::WriteFault TakeWriteFault() {
    return std::exchange(pendingWriteFault, testing::WriteFault::None);
}

void RunBeforeReadHook() {
    if (auto hook = std::exchange(pendingBeforeRead, nullptr)) hook();
}

bool EscapeOverride() {
    return escapeOverride;
}
}  // namespace detail
}  // namespace platform
