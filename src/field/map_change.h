// What a raised event does once the field has closed: another map, or a
// story or service scene; the warp statue's journey; a loaded game's map.
#pragma once
#include "core/game_state.h"

namespace lv {

// Dispatches eventNo by the event table.
void マップ変更(GameState& g);
// Warps to list position k of the warp list.
void ワープ決定(GameState& g, int k);
// Enters the field on map n at start position `start` the way the warp
// statue does (for tests and scripts that start on the field).
void enterField(GameState& g, int n, int start);
// After a save file has been read: loads its map and reopens the field at the
// saved position (the hero is never moved to a start position).
void enterLoadedMap(GameState& g);

}  // namespace lv
