// What follows a screen transition: the continuation afterEffect names, run
// by the mode-1 tick once the transition is over.
#pragma once
#include "core/game_state.h"

namespace lv {

// Runs the continuation named by afterEffect.
void 効果処理後(GameState& g);

}  // namespace lv
