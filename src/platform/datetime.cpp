/*
 * Takes each date and time reading from now(), which asks an installed hook first and the system
 * clock otherwise, so replacing the hook changes both texts as well.
 */
#include "platform/datetime.h"

namespace platform {

namespace {

std::function<QDateTime()>& nowHook() {
    static std::function<QDateTime()> hook;
    return hook;
}

} // namespace

QDateTime now() {
    if (const auto& hook = nowHook()) {
        return hook();
    }
    return QDateTime::currentDateTime();
}

void setNowHook(std::function<QDateTime()> hook) {
    nowHook() = std::move(hook);
}

QString dateText() {
    return now().date().toString(QStringLiteral("dd-MM-yyyy"));
}

QString timeText() {
    return now().time().toString(QStringLiteral("HH:mm"));
}

} // namespace platform
