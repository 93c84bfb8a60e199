// The main window's computer opponent: one walk over the board per tick.

#include "game/ui/form1.h"

namespace game {

void Form1::Timer2_Timer() {}

} // namespace game
