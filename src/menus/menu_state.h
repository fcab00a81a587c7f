// The menu screens, their cursors and pages, the services and the quiz.
#pragma once
#include "frame/state_types.h"

namespace lv {

struct MenuState {
  template <class V>
  void members(V& v) {
    (void)v;
  }
};

}  // namespace lv
