#pragma once
// The current date and time, as the program shows and sends them.

#include <QDateTime>
#include <QString>
#include <functional>

namespace platform {

// The local date and time now.
QDateTime now();
// Tests: a fixed moment (empty = the real clock).
void setNowHook(std::function<QDateTime()> hook);

// Day, month and year as "dd-mm-yyyy": 07-03-2025.
QString dateText();
// Hours and minutes on the 24-hour clock as "hh:mm": 21:05.
QString timeText();

} // namespace platform
