#include "platform/yield.h"

#include <QCoreApplication>

namespace platform {

namespace {

std::function<void()>& yieldHook() {
    static std::function<void()> hook;
    return hook;
}

} // namespace

void yield() {
    if (const auto& hook = yieldHook()) {
        // A copy, so a hook that replaces itself keeps running to its end.
        const auto running = hook;
        running();
        return;
    }
    QCoreApplication::processEvents();
}

void setYieldHook(std::function<void()> hook) {
    yieldHook() = std::move(hook);
}

} // namespace platform
