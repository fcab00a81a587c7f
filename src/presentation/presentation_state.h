// Surfaces, text and sound members of the game state.
#pragma once
#include "frame/state_types.h"
#include "presentation/surface.h"

namespace lv {

struct PresentationState {
  template <class V>
  void members(V& v) {
    (void)v;
  }
};

}  // namespace lv
