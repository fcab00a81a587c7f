// The field command menu (screen 1): what its keys do beyond moving the
// cursor.
#pragma once
#include "frame/game_state.h"

namespace lv {

// Shift: closes the menu and walking resumes.
void コマンド取消(GameState& g);

}  // namespace lv
