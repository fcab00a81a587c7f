// The field's members of the game state: the map set, the hero's place, the view.
#pragma once
#include <string>

#include "core/state_types.h"
#include "core/vocabulary.h"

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
  Facing facing = Facing::Up;
  int startIndex = 0;
  int prevX = 0, prevY = 0;  // the cell before the step being processed
  int walkFrame = 0;         // 0 or 1, the walking pose drawn next
  // Column change [0][facing] and row change [1][facing] of a step.
  Arr2<int, 1, 3> dirDelta{};
  int viewCols = 0, viewRows = 0;  // cells drawn into the map buffer
  int heroCol = 0, heroRow = 0;    // the hero's cell in the map buffer

  // Examining the cell ahead, chests and the elevator panels.
  int frontX = 0, frontY = 0;
  std::string signText;
  int chestResult = 0;  // 0 bag full, 1 item found, 2 golden statue or crystal
  std::string chestFindName;
  int elevatorNo = 0;           // 0 tower, 1 castle
  Arr2<int, 4, 1> floorOpen{};  // [floor][elevator]: 1 = can be chosen
  Arr<int, 1> floorCount{};     // floors per elevator

  template <class V>
  void members(V& v) {
    LV_MEMBER(tileMap); LV_MEMBER(tileAttr); LV_MEMBER(slotX); LV_MEMBER(slotY);
    LV_MEMBER(startX); LV_MEMBER(startY); LV_MEMBER(mapNo);
    LV_MEMBER(playerX); LV_MEMBER(playerY); LV_MEMBER(facing); LV_MEMBER(startIndex);
    LV_MEMBER(prevX); LV_MEMBER(prevY); LV_MEMBER(walkFrame); LV_MEMBER(dirDelta);
    LV_MEMBER(viewCols); LV_MEMBER(viewRows); LV_MEMBER(heroCol); LV_MEMBER(heroRow);
    LV_MEMBER(frontX); LV_MEMBER(frontY); LV_MEMBER(signText); LV_MEMBER(chestResult);
    LV_MEMBER(chestFindName); LV_MEMBER(elevatorNo); LV_MEMBER(floorOpen); LV_MEMBER(floorCount);
  }
};

}  // namespace lv
