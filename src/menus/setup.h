// The setup screens run before the title on a first start or when a
// settings file is lost: the speed class (screen 12), then the font
// (screen 23); confirming the font writes the settings and starts the title.
#pragma once
#include "core/game_state.h"

namespace lv {

// Opens the speed class choice in the menu input mode.
void 設定前(GameState& g);
// Keys of screens 12 and 23; there is no cancel.
void 設定上(GameState& g);
// Down on the first start's setup choice.
void 設定下(GameState& g);
// Enter on the first start's setup choice.
void 設定決定(GameState& g);

}  // namespace lv
