// The bot's route against the maps: every waypoint names a slot that its
// map's event file holds, and every milestone has the check that tells the
// bot it is done.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "field/field_tables.h"
#include "field/map_files.h"
#include "core/game_state.h"
#include "plan.h"

namespace {

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(RoutePlan, EveryWaypointNamesASlotOfItsMap) {
  auto field = std::make_unique<lv::FieldState>();
  for (const bot::Waypoint& w : bot::storyRoute()) {
    const std::string name = "event" + std::to_string(w.map) + ".";
    const std::string bytes = bytesOf(std::string(LV_ASSET_DIR) + "/map/data/" + name);
    ASSERT_FALSE(bytes.empty()) << name;
    const int count = lv::readEventFile(*field, name, bytes);
    EXPECT_LT(w.slot, count) << "map " << w.map << " slot " << w.slot;
    EXPECT_FALSE(field->slotX[w.slot] == 0 && field->slotY[w.slot] == 0) << "map " << w.map << " slot " << w.slot;
  }
}

TEST(RoutePlan, MilestonesWithAVisibleEffectAreNotDoneOnANewGame) {
  // These only mark a place reached; every other milestone must name a
  // story value, or a misspelt name would pass unchecked.
  const std::set<std::string> placesOnly = {"sister", "castle", "coast", "boss 5", "ice cave", "sky town",
                                            "back to the island", "last castle", "final battle"};
  auto g = std::make_unique<lv::GameState>();
  for (const bot::Waypoint& w : bot::storyRoute()) {
    if (!w.milestone) continue;
    EXPECT_EQ(bot::visiblyDone(*g, w), placesOnly.count(w.milestone) == 1) << w.milestone;
  }
}

TEST(RoutePlan, EveryElevatorRideTakesTheRowOfTheFloorTheRouteGoesOnFrom) {
  // A ride is the panel examined with a row, then the door: the route must
  // go on on that row's map, or the bot would walk the wrong floor.
  const auto& route = bot::storyRoute();
  int rides = 0;
  for (std::size_t k = 0; k + 2 < route.size(); ++k) {
    const bot::Waypoint& w = route[k];
    const bot::Elevator* e = bot::elevatorOn(w.map);
    if (!e || e->swaps || w.act != bot::Act::Examine || w.slot != e->panel) continue;
    ++rides;
    ASSERT_GE(w.choice, 0) << "waypoint " << k;
    ASSERT_LE(w.choice, 4) << "waypoint " << k;
    EXPECT_EQ(route[k + 1].map, w.map) << "waypoint " << k + 1;
    EXPECT_EQ(route[k + 1].slot, e->door) << "waypoint " << k + 1;
    EXPECT_EQ(route[k + 2].map, e->floors[w.choice]) << "waypoint " << k;
  }
  EXPECT_GT(rides, 0);
}

TEST(RoutePlan, EveryBreakableWallLooksCrackedAndNoOtherSlotDoes) {
  // The bot picks the wall to break by its picture; a sign or a chest that
  // looked cracked would be tried first, a wall that did not, last.
  auto field = std::make_unique<lv::FieldState>();
  std::set<std::pair<int, int>> walls;
  for (const lv::BreakableWall& w : lv::breakableWalls()) walls.insert({w.map, w.slot});
  std::set<int> maps;
  for (const auto& [map, slot] : walls) maps.insert(map);
  for (const bot::Waypoint& w : bot::storyRoute()) maps.insert(w.map);
  for (int map : maps) {
    const std::string n = std::to_string(map);
    lv::readMapFile(*field, "map" + n + ".", bytesOf(std::string(LV_ASSET_DIR) + "/map/data/map" + n + "."));
    const int count = lv::readEventFile(*field, "event" + n + ".",
                                        bytesOf(std::string(LV_ASSET_DIR) + "/map/data/event" + n + "."));
    for (int s = 0; s < count; ++s) {
      if (field->slotX[s] == 0 && field->slotY[s] == 0) continue;
      EXPECT_EQ(bot::looksCracked(lv::tileAt(*field, field->slotX[s], field->slotY[s])), walls.count({map, s}) == 1)
          << "map " << map << " slot " << s;
    }
  }
}

}  // namespace
