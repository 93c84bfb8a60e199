#pragma once
// Plays a sound of the program folder while sound is on (the sound item of
// the main window's menu is ticked).

#include <QString>
#include <functional>

namespace shared {

void Suona(const QString& file);

// Whether sound is on: the application installs the sound item's tick at
// start-up. Without a switch installed no sound plays.
void setSuonoAttivo(std::function<bool()> attivo);

} // namespace shared
