// The fixed game tables, filled once at start-up.
#pragma once
#include "frame/state_types.h"

namespace lv {

struct DataState {
  template <class V>
  void members(V& v) {
    (void)v;
  }
};

}  // namespace lv
