#include "battle/timed_wait.h"

#include <cmath>

#include "battle/battle.h"
#include "frame/main_loop.h"
#include "menus/quiz.h"
#include "presentation/sound.h"

namespace lv {

void タイマー待機初期(GameState& g, double seconds, int code) {
  g.battleStep = code;
  g.stepDelay = static_cast<int>(std::lround(100 * seconds));
  総合(g, 8);
}

namespace {

// The elevator: the doors have closed; the car moves, then arrives.
void elevatorMoves(GameState& g) {
  Soundpl(g, 14);
  タイマー待機初期(g, 1, 3);
}

void elevatorArrives(GameState& g) {
  if (g.elevatorNo == 0) {
    g.mapSwitch[5] = g.floorCursor;
  } else {
    g.mapSwitch[9] = g.floorCursor;
  }
  g.tickInterval = g.walkTicks[g.speedClass][0];
  総合(g, 5);
}

}  // namespace

void タイマー待機(GameState& g) {
  g.stepDelay -= 5;
  if (g.stepDelay > 0) return;
  switch (g.battleStep) {
    case 1: クイズ次へ(g); break;
    case 2: elevatorMoves(g); break;
    case 3: elevatorArrives(g); break;
    default:
      // Codes 4 and up stage the battle; any other code stops the tick.
      if (!戦闘ステップ(g, g.battleStep)) 総合(g, 0);
      break;
  }
}

}  // namespace lv
