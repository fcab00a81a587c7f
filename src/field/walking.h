// Field walking: the mode-5 tick, the map view around the hero and its
// smooth scroll, and the ways into the field view.
#pragma once
#include "core/game_state.h"

namespace lv {

// The mode-5 tick.
void マップ処理(GameState& g);
// Draws the 25 x 19 cells around the hero into mapfd.
void マップデーター描(GameState& g);
// Redraws the field view into sprite and buffer2 without leaving the mode.
void mapdisp2(GameState& g);
// Opens the field with a box transition into mode 5.
void mapdisp3(GameState& g);
// Puts the hero on start position startIndex, then mapdisp3.
void mapdisp1(GameState& g);
// Shift on the field: opens the field command menu (screen 1).
void 移コマンド(GameState& g);

}  // namespace lv
