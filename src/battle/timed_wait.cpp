#include "battle/timed_wait.h"

#include <cmath>

#include "battle/battle.h"
#include "core/mode_switch.h"

namespace lv {

void タイマー待機初期(GameState& g, double seconds, Step code) {
  g.battleStep = code;
  g.stepDelay = static_cast<int>(std::lround(100 * seconds));
  総合(g, Mode::TimedWait);
}

void タイマー待機(GameState& g) {
  g.stepDelay -= 5;
  if (g.stepDelay > 0) return;
  // The step table; any other code stops the tick.
  if (!戦闘ステップ(g, g.battleStep)) 総合(g, Mode::Idle);
}

}  // namespace lv
