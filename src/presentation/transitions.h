// The four screen transitions (box opening and closing, iris opening and
// closing) that reveal buffer2 through a black-and-white mask on efect, and
// the mode-1 tick that plays them (app/continuations.h says what follows).
#pragma once
#include "core/game_state.h"

namespace lv {

// Prepares transition `kind` (1 box opens, 2 box closes, 3 iris opens, 4 iris closes).
void 画面エフェクト初期(GameState& g, int kind);
// One tick of a transition; advances sceneStep once it is over.
void 画面エフェクト処理(GameState& g);
// Draws one frame of the transition.
void 画面エフェクト処理2(GameState& g);

}  // namespace lv
