#pragma once
// Plays a sound of the program folder while the sound item of the main
// window's menu is ticked.

#include <QString>

namespace shared {

void Suona(const QString& file);

} // namespace shared
