// The party's abilities by level and its recovery.
#pragma once
#include "core/game_state.h"

namespace lv {

// Every member's maximum HP and MP, attack, defence and agility from the level.
void 能力設定(GameState& g);
// Full recovery of the members present: HP and MP to the maximum, ailments cured (the fallen too).
void 完全回復(GameState& g);
// The walking recovery: each standing member regains hpGain HP.
void マップ上味方全員HP回復実行(GameState& g);

}  // namespace lv
