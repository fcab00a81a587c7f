// The save list as shown in the file lists: per slot 0..2 the hero's level
// and the map number at the time of saving; a map of 1024 or more marks an
// empty slot.
#pragma once
#include "core/state_types.h"

namespace lv {

inline constexpr int kEmptySaveSlot = 1024;

struct PersistenceState {
  Arr<int, 2> saveLevel{};
  Arr<int, 2> saveMap{};

  template <class V>
  void members(V& v) {
    LV_MEMBER(saveLevel); LV_MEMBER(saveMap);
  }
};

}  // namespace lv
