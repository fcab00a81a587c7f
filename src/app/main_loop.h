// The main tick with its mode dispatch, key input and shut-down.
#pragma once
#include "core/game_state.h"

namespace lv {

// The tick of the timer `total`: runs the handler of gameMode.
void total_Timer(GameState& g);

// A key went down (a virtual-key code): keyCode holds it until handled.
void Form_KeyDown(GameState& g, int virtualKey, int shift);
// A key went up: keyCode is cleared.
void Form_KeyUp(GameState& g, int virtualKey, int shift);

// Shut-down: stops the music and both timers.
void Form_Unload(GameState& g, int cancel = 0);

}  // namespace lv
