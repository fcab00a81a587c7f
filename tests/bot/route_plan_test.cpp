// The bot's route against the maps: every waypoint names a slot that its
// map's event file holds, and every milestone has the check that tells the
// bot it is done.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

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

}  // namespace
