// Temporary: the frame's operations until their own files land.
#include "frame/main_loop.h"
#include "frame/startup.h"

namespace lv {
void total_Timer(GameState&) {}
void 総合(GameState& g, int mode) { g.gameMode = mode; }
void Form_KeyDown(GameState& g, int, int) { g.keyCode = 20; }
void Form_KeyUp(GameState& g, int, int) { g.keyCode = 0; }
void Form_Unload(GameState& g, int) { g.tickEnabled = false; g.musicTimerEnabled = false; }
void Form_Load(GameState& g, unsigned seed) { g.rng.seed(seed); }
}  // namespace lv
