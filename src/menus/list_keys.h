// Enter and Shift handlers of the lists that need nothing beyond the menus:
// closing the field command menu, the magic type choice, the warp list and
// the elevator floors.
#pragma once
#include "core/game_state.h"

namespace lv {

// Shift on the field command menu: the menu closes and walking resumes.
void コマンド取消(GameState& g);
// Shift on the magic type choice: back to the command menu.
void 選択取り消し(GameState& g);
// Shift on the warp list: back to the field item list.
void ワープ取消(GameState& g);
// Shift on the elevator floors: the list closes and walking resumes.
void 階数取消(GameState& g);

}  // namespace lv
