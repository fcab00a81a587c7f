// The key wait of mode 2: a message stays until a key, then what
// keyWaitNext names follows.
#pragma once
#include "core/game_state.h"

namespace lv {

// The mode-2 tick: on a key, does keyWaitNext (the next scene step, the
// field, the menu or the map).
void kwtt(GameState& g);
// Back to walking on the map with the message put away.
void マップ復帰1(GameState& g);

}  // namespace lv
