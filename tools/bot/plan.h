// The bot's plan: the story route as a list of things to do on a map, each
// named by the map and the slot of its event file. The bot finds its own way
// to each slot; the plan only says where the story goes next.
#pragma once
#include <vector>

namespace lv {
struct GameState;
}

namespace bot {

enum class Act {
  Step,     // walk onto the slot
  Examine,  // stand next to the slot, face it and press Enter
  Art,      // face the slot and use a member's secret art (choice = member)
  Warp,     // use a warp statue (choice = destination entry)
};

struct Waypoint {
  int map;
  Act act;
  int slot;
  int choice;             // a menu choice the step leads to (port, floor, member, entry), or -1
  const char* milestone;  // set on the step that completes a milestone of the route
};

const std::vector<Waypoint>& storyRoute();

// Whether the story values show that waypoint `w` has had its effect; a
// waypoint without a visible effect counts as done once it was acted on.
bool visiblyDone(const lv::GameState& g, const Waypoint& w);

// The hero's level to train to before setting out for waypoint `w`, given
// the hero's level at the last boss won (0: no training): where the way
// ahead has no rest, or nothing to train on before the bosses that wait there.
int trainingBefore(const Waypoint& w, int lastBossLevel);

// True for the waypoints that start a scripted boss battle.
bool isBossStep(const Waypoint& w);

// An elevator: a panel to examine, a floor row to choose, a door to step on;
// the door leads to the map of the floor the car stands at. The warp machine
// is one of two rows that has no choice: each look at it swaps its target.
struct Elevator {
  int map, panel, door;
  int floors[5];  // the map of each row of the panel; 0: no such row
  bool swaps;     // examining the panel swaps the row instead of offering the rows
};
// The elevator on `map`, or nullptr.
const Elevator* elevatorOn(int map);
// Whether the panel takes row `row` now, and the row the car stands at.
bool floorOpen(const lv::GameState& g, const Elevator& e, int row);
int floorAt(const lv::GameState& g, const Elevator& e);

// Whether a map tile shows a cracked wall (the ruins' or the tower's picture):
// what a player looks for before using the second member's art.
bool looksCracked(int tile);

}  // namespace bot
