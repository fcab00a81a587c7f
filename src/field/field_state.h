// The field's members of the game state: the map set, the hero's place, the view.
#pragma once
#include "frame/state_types.h"

namespace lv {

struct FieldState {
  template <class V>
  void members(V& v) {
    (void)v;
  }
};

}  // namespace lv
