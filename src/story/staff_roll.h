// The staff roll: the credits rise one pixel per tick in mode 7, a new line
// entering every 33 ticks, until the line holding "*" ends the program.
#pragma once
#include "core/game_state.h"

namespace lv {

void startStaffRoll(GameState& g);
// The mode-7 tick.
void スタッフ表示中(GameState& g);

}  // namespace lv
