#pragma once
// The computer opponent on the main window: its board, found-word lists and
// score labels.

#include "opponent/walk.h"

namespace game {
class Form1;
}

namespace opponent {

// One attempt of the opponent, shown on `form`.
void tentativoSuForm1(game::Form1& form, shared::Veldrin1& s, StatoAvversario& stato);

} // namespace opponent
