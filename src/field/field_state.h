// The field's members of the game state: the map set, the hero's place, the view.
#pragma once
#include "frame/state_types.h"

namespace lv {

// The map grid is fixed at 301 x 301 cells; the slot and start arrays hold
// 101 and 33 entries. Readers refuse files that would not fit.
inline constexpr int kGridSize = 301;
inline constexpr int kMaxTileValue = 512;
inline constexpr int kSlotCount = 101;
inline constexpr int kStartCount = 33;

struct FieldState {
  // The map set (map, event and start files) and the tile attributes.
  Arr2<int, kGridSize - 1, kGridSize - 1> tileMap{};  // [row][column]
  Arr<int, kMaxTileValue> tileAttr{};
  Arr<int, kSlotCount - 1> slotX{}, slotY{};
  Arr<int, kStartCount - 1> startX{}, startY{};
  int mapNo = 0;

  // The hero on the field.
  int playerX = 0, playerY = 0;
  int facing = 0;  // 0 up, 1 right, 2 down, 3 left
  int startIndex = 0;

  template <class V>
  void members(V& v) {
    LV_MEMBER(tileMap); LV_MEMBER(tileAttr); LV_MEMBER(slotX); LV_MEMBER(slotY);
    LV_MEMBER(startX); LV_MEMBER(startY); LV_MEMBER(mapNo);
    LV_MEMBER(playerX); LV_MEMBER(playerY); LV_MEMBER(facing); LV_MEMBER(startIndex);
  }
};

}  // namespace lv
