// Story progress, the scene members and the staff roll.
#pragma once
#include "frame/state_types.h"

namespace lv {

struct StoryState {
  template <class V>
  void members(V& v) {
    (void)v;
  }
};

}  // namespace lv
