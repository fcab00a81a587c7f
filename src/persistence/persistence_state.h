// The save list as shown in the file lists.
#pragma once
#include "frame/state_types.h"

namespace lv {

struct PersistenceState {
  template <class V>
  void members(V& v) {
    (void)v;
  }
};

}  // namespace lv
