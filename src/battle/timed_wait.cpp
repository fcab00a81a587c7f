#include "battle/timed_wait.h"

#include <cmath>

#include "battle/battle.h"
#include "core/mode_switch.h"
#include "menus/quiz.h"
#include "presentation/sound.h"

namespace lv {

void タイマー待機初期(GameState& g, double seconds, Step code) {
  g.battleStep = code;
  g.stepDelay = static_cast<int>(std::lround(100 * seconds));
  総合(g, Mode::TimedWait);
}

namespace {

// The elevator: the doors have closed; the car moves, then arrives.
void elevatorMoves(GameState& g) {
  Soundpl(g, Sound::Elevator);
  タイマー待機初期(g, 1, Step::ElevatorArrives);
}

void elevatorArrives(GameState& g) {
  if (g.elevatorNo == 0) {
    g.mapSwitch[kTowerElevatorFloor] = g.floorCursor;
  } else {
    g.mapSwitch[kCastleElevatorFloor] = g.floorCursor;
  }
  g.tickInterval = g.walkTicks[g.speedClass][0];
  総合(g, Mode::Field);
}

}  // namespace

void タイマー待機(GameState& g) {
  g.stepDelay -= 5;
  if (g.stepDelay > 0) return;
  switch (g.battleStep) {
    case Step::QuizNext: クイズ次へ(g); break;
    case Step::ElevatorMoves: elevatorMoves(g); break;
    case Step::ElevatorArrives: elevatorArrives(g); break;
    default:
      // The battle's steps; any other code stops the tick.
      if (!戦闘ステップ(g, g.battleStep)) 総合(g, Mode::Idle);
      break;
  }
}

}  // namespace lv
