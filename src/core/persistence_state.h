// The save list as shown in the file lists: per slot 0..2 the hero's level
// and the map number at the time of saving; a map of 1024 or more marks an
// empty slot.
#pragma once
#include <string>

#include "core/state_types.h"

namespace lv {

struct GameState;

inline constexpr int kEmptySaveSlot = 1024;

struct PersistenceState {
  Arr<int, 2> saveLevel{};
  Arr<int, 2> saveMap{};
  // Judges where a save being loaded (`trial`) has the hero stand: "" when
  // the place is fine, otherwise why not. Start-up sets the field's check;
  // without one, a save's place is not checked.
  std::string (*savePlaceCheck)(GameState& g, GameState& trial) = nullptr;

  template <class V>
  void members(V& v) {
    LV_MEMBER(saveLevel); LV_MEMBER(saveMap);
  }
};

}  // namespace lv
