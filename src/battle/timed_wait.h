// The timed wait of mode 8: a pause of some seconds after which a scheduled
// step runs (a battle step, the quiz's next question, the elevator's ride).
#pragma once
#include "core/game_state.h"

namespace lv {

// Schedules step `code` after `seconds` and switches to mode 8.
void タイマー待機初期(GameState& g, double seconds, Step code);
// The mode-8 tick: counts down, then runs the step.
void タイマー待機(GameState& g);

}  // namespace lv
