#pragma once
// Lets the event loop run in the middle of long work.

#include <functional>

namespace platform {

void yield();
// Tests: a hook that runs at the yield instead of the event loop
// (empty = processEvents).
void setYieldHook(std::function<void()> hook);

} // namespace platform
