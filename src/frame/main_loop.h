// The main tick, the mode switch, key input, the key wait and the small
// entry helpers that start scenes and menus.
#pragma once
#include "frame/game_state.h"

namespace lv {

// The tick of the timer `total`: runs the handler of gameMode.
void total_Timer(GameState& g);
// The mode switch: the only way gameMode changes; re-times the tick.
void 総合(GameState& g, int mode);

// Virtual-key codes as the window delivers them.
constexpr int kVkReturn = 13, kVkShift = 16, kVkLeft = 37, kVkUp = 38, kVkRight = 39, kVkDown = 40;
void Form_KeyDown(GameState& g, int virtualKey, int shift);
void Form_KeyUp(GameState& g, int virtualKey, int shift);

void kwtt(GameState& g);
void マップ復帰1(GameState& g);
void evttr(GameState& g, int evttp);
void evttr2(GameState& g, int evttp);
void flllll(GameState& g);

void 能力設定(GameState& g);
void 完全回復(GameState& g);
void マップ上味方全員HP回復実行(GameState& g);

// Shut-down: stops the music and both timers.
void Form_Unload(GameState& g, int cancel = 0);

}  // namespace lv
