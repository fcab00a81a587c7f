// The battle: the enemy party, turn order and the animation state.
#pragma once
#include "frame/state_types.h"

namespace lv {

struct BattleState {
  template <class V>
  void members(V& v) {
    (void)v;
  }
};

}  // namespace lv
