// The menu screens, their cursors and pages, the services and the quiz.
#pragma once
#include "frame/state_types.h"

namespace lv {

struct MenuState {
  int menuScreen = 0;     // the sub-screen on show, 1..23
  int commandCursor = 0;  // field command menu row

  template <class V>
  void members(V& v) {
    LV_MEMBER(menuScreen);
    LV_MEMBER(commandCursor);
  }
};

}  // namespace lv
