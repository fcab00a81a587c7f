/*
 * Holds the bot's knowledge of the game world as fixed tables and small tests on the game state.
 * The route is built once as an ordered list of waypoints, and the player walks through it by
 * index, so a row's position matters as much as its contents. Milestone texts tie the parts
 * together: the boss test, the training levels and the done test all recognise a waypoint by its
 * text. The elevator functions work on one shared table, where a row number picks both the map
 * behind the door and the condition that opens it.
 */
#include "plan.h"

#include <algorithm>
#include <cstring>

#include "core/game_state.h"

namespace bot {

namespace {

// Builds the rows in the order they are played. The player's constructor also reads its first
// known doors from them: a Step followed by a row on another map means that slot leads there. A
// row put between such a pair can therefore teach a wrong door. For a slot that appears several
// times the first pair wins, so map 7 slot 4 starts out as leading to 8, though later rows go on
// to 9 and 10.
std::vector<Waypoint> routeOfTheStory() {
  std::vector<Waypoint> route = {
    {1, Act::Step, 3, -1, nullptr},
    {2, Act::Step, 1, -1, nullptr},
    {3, Act::Step, 0, -1, nullptr},
    {4, Act::Step, 2, -1, nullptr},
    {5, Act::Step, 1, -1, "sister"},
    {5, Act::Step, 3, -1, nullptr},
    {6, Act::Step, 1, -1, "castle"},
    {7, Act::Examine, 1, -1, nullptr},
    {7, Act::Step, 4, -1, nullptr},
    {8, Act::Examine, 1, -1, "statue 1"},
    {8, Act::Step, 0, -1, nullptr},
    {7, Act::Examine, 2, -1, nullptr},
    {7, Act::Step, 4, -1, nullptr},
    {9, Act::Examine, 1, -1, "statue 2"},
    {9, Act::Step, 0, -1, nullptr},
    {7, Act::Examine, 3, -1, nullptr},
    {7, Act::Step, 4, -1, nullptr},
    {10, Act::Examine, 1, -1, "statue 3"},
    {10, Act::Step, 0, -1, nullptr},
    {7, Act::Step, 5, -1, "boss 1"},
    {7, Act::Step, 0, -1, nullptr},
    {6, Act::Step, 0, -1, nullptr},
    {5, Act::Step, 1, -1, "boat art"},
    {5, Act::Step, 0, -1, nullptr},
    {4, Act::Step, 6, -1, nullptr},
    {11, Act::Examine, 5, -1, "bridge"},
    {11, Act::Step, 3, -1, nullptr},
    {12, Act::Step, 6, -1, "companion 1"},
    {12, Act::Step, 7, -1, nullptr},
    {13, Act::Step, 3, -1, nullptr},
    {14, Act::Examine, 2, -1, "tower lever"},
    {14, Act::Step, 0, -1, nullptr},
    {13, Act::Step, 1, -1, nullptr},
    {15, Act::Step, 1, -1, nullptr},
    {16, Act::Examine, 2, -1, nullptr},
    {16, Act::Examine, 3, -1, "statues 5-6"},
    {16, Act::Step, 1, -1, nullptr},
    {17, Act::Step, 1, -1, nullptr},
    {18, Act::Step, 1, -1, "boss 2"},
    {19, Act::Step, 0, -1, nullptr},
    {18, Act::Step, 0, -1, nullptr},
    {17, Act::Step, 0, -1, nullptr},
    {16, Act::Step, 0, -1, nullptr},
    {15, Act::Step, 0, -1, nullptr},
    {13, Act::Step, 0, -1, nullptr},
    {12, Act::Step, 0, -1, nullptr},
    {11, Act::Step, 0, -1, nullptr},
    {4, Act::Step, 4, -1, nullptr},
    {20, Act::Step, 2, -1, "park ticket"},
    {21, Act::Step, 6, -1, nullptr},
    {22, Act::Step, 2, -1, "wall art"},
    {22, Act::Step, 5, -1, nullptr},
    {21, Act::Step, 8, -1, nullptr},
    {20, Act::Step, 0, -1, nullptr},
    {4, Act::Step, 2, -1, nullptr},
    {5, Act::Step, 4, -1, "coast"},
    {23, Act::Step, 2, 1, "first crossing"},
    {24, Act::Examine, 2, -1, nullptr},
    {24, Act::Examine, 3, -1, nullptr},
    {24, Act::Examine, 4, -1, "statues 8-10"},
    {24, Act::Step, 1, -1, nullptr},
    {25, Act::Step, 2, -1, nullptr},
    {26, Act::Examine, 1, -1, "water crystal"},
    {26, Act::Step, 0, -1, nullptr},
    {25, Act::Step, 0, -1, nullptr},
    {24, Act::Step, 0, 1, "boss 3"},
    {23, Act::Step, 3, -1, "fourth art"},
    {23, Act::Step, 5, -1, nullptr},
    {27, Act::Step, 1, -1, nullptr},
    {28, Act::Art, 1, 3, "lighthouse timer"},
    {28, Act::Step, 0, -1, nullptr},
    {27, Act::Step, 0, -1, nullptr},
    {23, Act::Step, 6, -1, nullptr},
    {29, Act::Step, 1, -1, "power station"},
    {30, Act::Step, 2, -1, nullptr},
    {31, Act::Step, 1, -1, "boss 4"},
    {32, Act::Examine, 1, -1, "thunder crystal"},
    {32, Act::Step, 0, -1, "boss 5"},
    {31, Act::Step, 0, -1, nullptr},
    {30, Act::Step, 0, -1, nullptr},
    {29, Act::Step, 0, -1, nullptr},
    {23, Act::Step, 0, -1, nullptr},
    {5, Act::Step, 0, -1, nullptr},
    {4, Act::Step, 6, -1, nullptr},
    {11, Act::Step, 3, -1, nullptr},
    {12, Act::Step, 9, -1, nullptr},
    {45, Act::Examine, 1, -1, "fire crystal"},
    {45, Act::Step, 0, -1, nullptr},
    {12, Act::Step, 11, -1, nullptr},
    {33, Act::Step, 1, -1, "ice cave"},
    {34, Act::Step, 3, -1, nullptr},
    {36, Act::Examine, 1, -1, nullptr},
    {36, Act::Step, 0, -1, nullptr},
    {34, Act::Step, 4, -1, nullptr},
    {35, Act::Step, 2, -1, "ice fairy"},
    {35, Act::Step, 0, -1, nullptr},
    {34, Act::Step, 3, -1, nullptr},
    {36, Act::Examine, 1, -1, "warp machine"},
    {36, Act::Step, 0, -1, nullptr},
    {37, Act::Step, 1, -1, "sky town"},
    {38, Act::Step, 2, -1, nullptr},
    {39, Act::Examine, 3, -1, nullptr},
    {39, Act::Step, 1, -1, nullptr},
    {40, Act::Art, 1, 3, "tower power"},
    {40, Act::Step, 0, -1, nullptr},
    {39, Act::Step, 2, -1, nullptr},
    {41, Act::Examine, 1, 1, nullptr},
    {41, Act::Step, 0, -1, nullptr},
    {42, Act::Examine, 1, -1, nullptr},
    {42, Act::Step, 0, -1, nullptr},
    {41, Act::Examine, 1, 2, nullptr},
    {41, Act::Step, 0, -1, nullptr},
    {43, Act::Examine, 1, -1, nullptr},
    {43, Act::Step, 0, -1, nullptr},
    {41, Act::Examine, 1, 3, nullptr},
    {41, Act::Step, 0, -1, nullptr},
    {44, Act::Step, 1, -1, "boss 6"},
    // Back to the sky town, where the tower's first floor has foes to train on
    // and the inn is next door, then on to the island.
    {44, Act::Warp, 0, 8, nullptr},
    {38, Act::Step, 2, -1, nullptr},
    {39, Act::Step, 0, -1, nullptr},
    {38, Act::Warp, 0, 5, "back to the island"},
    {24, Act::Step, 1, -1, nullptr},
    {25, Act::Step, 1, -1, "sealed door"},
    {46, Act::Step, 1, -1, nullptr},
    {47, Act::Step, 1, -1, nullptr},
    {48, Act::Step, 1, -1, nullptr},
    {48, Act::Step, 3, -1, "last castle"},
    {49, Act::Step, 2, -1, nullptr},
    {50, Act::Examine, 1, 1, nullptr},
    {50, Act::Step, 0, -1, nullptr},
    {51, Act::Step, 1, -1, "quiz 1"},
    {51, Act::Step, 0, -1, nullptr},
    {50, Act::Examine, 1, 2, nullptr},
    {50, Act::Step, 0, -1, nullptr},
    {52, Act::Step, 1, -1, "quiz 2"},
    {52, Act::Step, 0, -1, nullptr},
    {50, Act::Examine, 1, 3, nullptr},
    {50, Act::Step, 0, -1, nullptr},
    {53, Act::Step, 1, -1, "boss 7"},
  };
  // The castle has no rest of its own: down its elevator to the tent before
  // it for a night's rest, then back up to the floor of row `floor`.
  const auto restAtTheTent = [&route](int floor) {
    // The detour takes for granted that the party is on map 54 and ends by leaving the elevator on
    // map 50, so the row added after it must be on the map that `floor` leads to. Choice 0 is the
    // ride down to map 49, the way out to map 48.
    route.insert(route.end(), {{54, Act::Step, 0, -1, nullptr},
                               {53, Act::Step, 0, -1, nullptr},
                               {50, Act::Examine, 1, 0, nullptr},
                               {50, Act::Step, 0, -1, nullptr},
                               {49, Act::Step, 0, -1, nullptr},
                               {48, Act::Step, 1, -1, nullptr},
                               {48, Act::Step, 3, -1, nullptr},
                               {49, Act::Step, 2, -1, nullptr},
                               {50, Act::Examine, 1, floor, nullptr},
                               {50, Act::Step, 0, -1, nullptr}});
  };
  // Row 3 of the castle elevator is map 53, from where slot 1 leads up to map 54 again for the
  // next boss.
  restAtTheTent(3);
  route.insert(route.end(), {{53, Act::Step, 1, -1, nullptr}, {54, Act::Step, 1, -1, "boss 8"}});
  // Row 4 is map 55, and floorOpen refuses it until bossBeaten[7] is set, so this second detour
  // has to come after boss 8.
  restAtTheTent(4);
  // The last row must carry a milestone: when the staff roll starts, the player jumps to this row
  // and makes a string of its text, which a null pointer would break.
  route.push_back({55, Act::Step, 1, -1, "final battle"});
  return route;
}

}  // namespace

const std::vector<Waypoint>& storyRoute() {
  // Built on the first call and kept until the program ends, so the player can hold a reference to
  // it and use plain indexes as waypoint numbers.
  static const std::vector<Waypoint> route = routeOfTheStory();
  return route;
}

namespace {

// Compares the whole text, so "statue 1" does not match "statues 5-6". The null test comes first
// because many rows have no milestone, and strcmp must not be given a null pointer.
bool is(const Waypoint& w, const char* name) { return w.milestone && std::strcmp(w.milestone, name) == 0; }

constexpr int kLevelForTheCastle = 48;

}  // namespace

// The prefix covers "boss 1" to "boss 8" without listing them, while "boat art" already differs at
// the third letter. A new milestone beginning with "boss" would count as a battle too.
bool isBossStep(const Waypoint& w) {
  return w.milestone && (std::strncmp(w.milestone, "boss", 4) == 0 || is(w, "final battle"));
}

// For the return to the island the level is six above the last boss, raised to at least 48 and cut
// at 63: 40 gives 46 and so 48, 45 gives 51, 60 gives 66 and so 63. The first crossing adds five
// with no such limits.
int trainingBefore(const Waypoint& w, int lastBossLevel) {
  // The island: no way back but the boat, and no rest.
  if (is(w, "first crossing")) return lastBossLevel + 5;
  // The passage and the last castle: no random battles, three bosses, which
  // the runs beat at level 46 to 50 with few defeats, and below it only
  // after many (or by walking all the way back to the island to train).
  if (is(w, "back to the island")) return std::min(63, std::max(lastBossLevel + 6, kLevelForTheCastle));
  return 0;
}

// Each milestone is matched by its exact text, so one renamed in the route but not here drops to
// the final return and counts as done without any check.
bool visiblyDone(const lv::GameState& g, const Waypoint& w) {
  if (is(w, "statue 1")) return g.chestOpened[1] == 1;
  if (is(w, "statue 2")) return g.chestOpened[2] == 1;
  if (is(w, "statue 3")) return g.chestOpened[3] == 1;
  // The flags count from 0 and the milestones from 1: boss 1 is entry 0, boss 6 is entry 5.
  if (is(w, "boss 1")) return g.bossBeaten[0] == 1;
  if (is(w, "boat art")) return g.artLearned[0] == 1;
  if (is(w, "bridge")) return g.mapSwitch[1] == 1;
  if (is(w, "companion 1")) return g.partySize >= 2;
  if (is(w, "tower lever")) return g.mapSwitch[2] == 1;
  if (is(w, "statues 5-6")) return g.chestOpened[8] == 1 && g.chestOpened[9] == 1;
  if (is(w, "boss 2")) return g.bossBeaten[1] == 1;
  // Judged by where the party stands, so it holds only while they are on map 21; asked later from
  // elsewhere, it is false again.
  if (is(w, "park ticket")) return g.mapNo == 21;
  if (is(w, "wall art")) return g.artLearned[1] == 1;
  if (is(w, "first crossing")) return g.boatTaken == 1 && g.mapNo == 24;
  if (is(w, "statues 8-10")) return g.goldStatues >= 10;
  if (is(w, "water crystal")) return g.crystalHeld[0] == 1;
  if (is(w, "boss 3")) return g.bossBeaten[2] == 1;
  if (is(w, "fourth art")) return g.artLearned[2] == 1;
  // At least 1 rather than exactly 1, because the same flag stands at 2 for "power station", and
  // the earlier step must still count as done then.
  if (is(w, "lighthouse timer")) return g.questFlag[0] >= 1;
  if (is(w, "power station")) return g.questFlag[0] == 2;
  if (is(w, "boss 4")) return g.mapNo == 32;
  if (is(w, "thunder crystal")) return g.crystalHeld[1] == 1;
  if (is(w, "fire crystal")) return g.crystalHeld[3] == 1;
  if (is(w, "ice fairy")) return g.questFlag[1] == 1;
  // Both parts are needed: the machine mended, and its car at row 1, which the elevator table
  // gives as map 37, the next map on the route. With the switch at 0 the door would lead back to
  // the ice cave, map 34.
  if (is(w, "warp machine")) return g.storyFlag[3] == 2 && g.mapSwitch[3] == 1;
  if (is(w, "tower power")) return g.mapSwitch[4] == 1;
  if (is(w, "boss 6")) return g.bossBeaten[5] == 1;
  if (is(w, "sealed door")) return g.mapNo == 46;
  if (is(w, "quiz 1")) return g.questFlag[2] == 1;
  if (is(w, "quiz 2")) return g.questFlag[3] == 1;
  if (is(w, "boss 7")) return g.bossBeaten[6] == 1;
  if (is(w, "boss 8")) return g.bossBeaten[7] == 1;
  // Reached by waypoints with no milestone and by those with no test above.
  return true;
}

// The pointer refers to a static table, so callers may keep it and must not free it.
const Elevator* elevatorOn(int map) {
  static const Elevator elevators[] = {
    {41, 1, 0, {39, 42, 43, 44, 0}, false},  // the harpy tower, 1F-4F
    {50, 1, 0, {49, 51, 52, 53, 55}, false},  // the last castle, 1F-4F and the roof
    {36, 1, 0, {34, 37, 0, 0, 0}, true},      // the warp machine: the ice cave or the sky town
  };
  for (const Elevator& e : elevators)
    if (e.map == map) return &e;
  return nullptr;
}

// The bounds are checked before `floors` is read. A 0 entry is refused as well, so row 4 on map 41
// stays shut even with the power on.
bool floorOpen(const lv::GameState& g, const Elevator& e, int row) {
  if (row < 0 || row > 4 || e.floors[row] == 0) return false;
  if (e.map == 41) return g.mapSwitch[4] == 1;      // no power, no ride
  if (e.map == 36) return g.storyFlag[3] == 2;      // mended
  // Only the castle gets this far, and its rows open in story order: 0 and 1 from the start, 2
  // after quiz 1, 3 after quiz 2, 4 after boss 8. Another elevator added to the table would fall
  // under these rules unless it gets its own test above.
  switch (row) {
    case 2: return g.questFlag[2] == 1;
    case 3: return g.questFlag[3] == 1;
    case 4: return g.bossBeaten[7] == 1;
    default: return true;
  }
}

// The result indexes `floors` to find where the door leads now: on map 41, a switch value of 2
// means map 43. An elevator on a map not named here would read the castle's switch, 9.
int floorAt(const lv::GameState& g, const Elevator& e) { return g.mapSwitch[e.map == 41 ? 5 : e.map == 36 ? 3 : 9]; }

const std::vector<RestPlace>& restPlaces() {
  static const std::vector<RestPlace> places = {{5, 1, 0},    {1, 0, 0},    {12, 2, 128}, {48, 1, 0},
                                                {24, 0, 256}, {23, 2, 256}, {38, 3, 450}};
  return places;
}

const std::vector<std::pair<int, int>>& shopDoors() {
  // Map 23 slot 2 is also the slot of the "first crossing" waypoint: the port's menu there has
  // shopping above the boat, so one door serves both.
  static const std::vector<std::pair<int, int>> doors = {{3, 2}, {12, 4}, {38, 9}, {3, 4}, {12, 5}, {38, 5}, {23, 2},
                                                               {21, 2}};
  return doors;
}

bool looksCracked(int tile) {
  constexpr int kCrackedRuinWall = 55, kCrackedTowerWall = 76;
  // Only the tile number is looked at, not the map, so either number counts as cracked wherever it
  // turns up.
  return tile == kCrackedRuinWall || tile == kCrackedTowerWall;
}

}  // namespace bot
