// Getting about: the shortest walk over the map the hero stands on, and the
// ways between maps that the bot has walked (and the elevators' floors).
#pragma once
#include <map>
#include <utility>
#include <vector>

namespace lv {
struct GameState;
}

namespace bot {

// The four directions in the game's order, their steps and their keys.
inline constexpr int kDx[4] = {0, 1, 0, -1};
inline constexpr int kDy[4] = {-1, 0, 1, 0};
inline constexpr const char* kDirKey[4] = {"Up", "Right", "Down", "Left"};

using Cell = std::pair<int, int>;  // (x, y)

// Whether the hero may stand on (x, y): no wall, and water only by boat
// (or when `water`: as if the boat were there).
bool walkable(const lv::GameState& g, int x, int y, bool water);
// Whether (x, y) holds a slot of the map (a door, a shop, a scene).
bool isSlotCell(const lv::GameState& g, int x, int y);
// The walkable cells beside (x, y), from which one faces it.
std::vector<Cell> sidesOf(const lv::GameState& g, int x, int y);

// The search's work space, kept between searches so that none allocates.
struct PathScratch {
  std::vector<int> dist;
  std::vector<char> slotCell;
};
// The direction of the hero's first step on a shortest walk to one of
// `goals` (a slot cell on the way costs more than any detour); 4 when the
// hero stands on a goal, -1 when none can be reached.
int firstMove(const lv::GameState& g, const std::vector<Cell>& goals, bool water, PathScratch& scratch);

// The ways between maps the bot knows: (map, slot) -> the map the slot led to.
using Doors = std::map<std::pair<int, int>, int>;
struct Way {
  int hops = -1;       // doors to go through; -1: no known way
  int firstDoor = -1;  // the slot to step on first
  int floor = -1;      // on an elevator: the panel's row to choose first, -1 none
};
// The shortest known way from the hero's map to `map`. An elevator's door
// leads to every floor its panel takes now.
Way wayTo(const lv::GameState& g, const Doors& doors, int map);
// After a step on slot `slot` of map `from`: where it led, if anywhere, and
// the way back (the door the hero arrived beside).
void learnDoor(const lv::GameState& g, Doors& doors, int from, int slot);

}  // namespace bot
