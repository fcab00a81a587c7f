// Magic outside battle: the recovery-or-secret-art choice, the field spell
// list, the secret arts (the boat, breaking walls, the fourth member's art)
// and the warp statue's list.
#pragma once
#include "core/game_state.h"

namespace lv {

// Enter on the magic type choice (screen 4).
void 選択決定(GameState& g);

// Opens the field spell list of the caster `actor` (screen 22).
void 魔法選択画面準備2(GameState& g);
void drawSpellList(GameState& g);  // screens 21 and 22
// Shows the explanation of the spell at the cursor.
void 魔法の効果解説(GameState& g);
// Up on a spell list.
void 魔法上(GameState& g);
// Down on a spell list.
void 魔法下(GameState& g);
// Enter and Shift on the field spell list.
void 魔法決定(GameState& g);
// Shift on the field spell list: back to the magic type choice.
void 魔法取消(GameState& g);
// Back to the spell list after a spell was cast.
void マップ移動時回復魔法使用後(GameState& g);

// The secret art of member index i.
void special(GameState& g, int i);
// Breaks wall k (0..25) of the breakable-wall table.
void 壁破壊(GameState& g, int k);

// The warp statue: the destination list and Enter on it.
void ワープ準備(GameState& g);
// Enter on the warp destinations: the hero is sent there.
void ワープ決定(GameState& g);

}  // namespace lv
