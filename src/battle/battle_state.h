// The battle: the enemy party, turn order and the animation state; also the
// timed wait of mode 8 that battles, the quiz and the elevator share.
#pragma once
#include "frame/state_types.h"

namespace lv {

struct BattleState {
  int battleStep = 0;  // the step the timed wait runs when it ends
  int stepDelay = 0;   // hundredths of a second left; falls by 5 a tick

  template <class V>
  void members(V& v) {
    LV_MEMBER(battleStep);
    LV_MEMBER(stepDelay);
  }
};

}  // namespace lv
