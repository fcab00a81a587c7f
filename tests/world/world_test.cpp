#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/number_code.h"
#include "world_check.h"

namespace lv::world {
namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

TEST(World, EveryMapPassesTheCheck) {
  const World w = readWorld(LV_ASSET_DIR);
  for (int n = 1; n <= 55; ++n) EXPECT_TRUE(w.maps.count(n)) << "map " << n << " was not built";
  const std::vector<std::string> failures = checkWorld(w);
  EXPECT_TRUE(failures.empty()) << joined(failures);
}

TEST(World, TheWholeRouteCanBeWalked) {
  const std::vector<std::string> failures = checkRoutes(readWorld(LV_ASSET_DIR));
  EXPECT_TRUE(failures.empty()) << joined(failures);
}

TEST(World, NoDoorBouncesTheHeroBack) {
  const std::vector<std::string> failures = checkArrivals(readWorld(LV_ASSET_DIR));
  EXPECT_TRUE(failures.empty()) << joined(failures);
}

// The map makers' README carries what every map needs, as the tables say it;
// LV_UPDATE_README=1 writes the table into it.
TEST(World, TheReadmeSaysWhatEachMapNeeds) {
  const std::string path = std::string(LV_SOURCE_DIR) + "/content/maps/README.md";
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  std::ostringstream text;
  text << in.rdbuf();
  std::string readme = text.str();
  const std::string begin = "<!-- map needs: written by the world test -->\n", end = "<!-- end of map needs -->";
  const size_t b = readme.find(begin), e = readme.find(end);
  ASSERT_TRUE(b != std::string::npos && e != std::string::npos && b < e) << path << " lacks the markers";
  std::map<int, std::string> names;  // the place of each map, from its Tiled file
  for (int n = 1; n <= 55; ++n) {
    std::ifstream tmj(std::string(LV_SOURCE_DIR) + "/content/maps/map" + std::to_string(n) + ".tmj");
    if (!tmj) continue;
    const nlohmann::json m = nlohmann::json::parse(tmj, nullptr, false);
    if (m.is_discarded() || !m.contains("properties")) continue;
    for (const auto& p : m["properties"])
      if (p.value("name", "") == "name") names[n] = p.value("value", "");
  }
  const std::string want = mapNeeds(names);
  if (readme.compare(b + begin.size(), e - b - begin.size(), want) == 0) return;
  if (const char* update = std::getenv("LV_UPDATE_README"); update && std::string(update) == "1") {
    readme.replace(b + begin.size(), e - b - begin.size(), want);
    std::ofstream(path, std::ios::binary) << readme;
    return;
  }
  ADD_FAILURE() << path << " does not say what the tables ask of the maps; run "
                << "LV_UPDATE_README=1 build/tests/test_world --gtest_filter='*Readme*'";
}

// A small world built in the test: tile 1 floor, 2 wall, 3 water, 67 the
// floor of a broken wall, 77 a chest.
struct Small {
  std::vector<std::string> rows;  // '.' floor, '#' wall, '~' water, 'w' breakable wall, 'c' chest
  std::vector<std::pair<int, int>> slots, starts;
  int mapNo;
  int x0 = 20, y0 = 20;  // where the picture lies in the grid
  int eventSays = 0;     // the map number the event file carries, if not mapNo

  MapFiles files() const {
    const int w = x0 + static_cast<int>(rows[0].size()), h = y0 + static_cast<int>(rows.size());
    MapFiles f;
    f.map = 数値TOデータ(0) + 数値TOデータ(w) + 数値TOデータ(h) + "\r\n";
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const bool in = y >= y0 && x >= x0;
        const char c = in ? rows[y - y0][x - x0] : '#';
        f.map += 数値TOデータ(c == '.' ? 1 : c == '~' ? 3 : c == 'w' ? 55 : c == 'c' ? 77 : 2);
      }
      f.map += "\r\n";
    }
    auto list = [&](const std::vector<std::pair<int, int>>& cells) {
      std::string s;
      for (auto [x, y] : cells) s += "\"\"," + std::to_string(x0 + x) + "," + std::to_string(y0 + y) + "\r\n";
      return s;
    };
    f.event = std::to_string(eventSays ? eventSays : mapNo) + "," + std::to_string(slots.size()) + "\r\n" + list(slots);
    f.start = std::to_string(starts.size()) + "\r\n" + list(starts);
    return f;
  }
};

std::string attrFile() {
  std::string s = 数値TOデータ(100) + "\r\n";
  for (int v = 0; v < 100; ++v) {
    const int a = v == 1 || v == 67 || v == 75 ? 0 : v == 3 ? 3 : 1;
    s += 数値TOデータ(a) + "\r\n";
  }
  return s;
}

// The room of laughter: slot 0 the way out, slot 1 the chest, start 0.
Small room() {
  return {{"#####",
           "#.c.#",
           "#...#",
           "#...#",
           "##.##"},
          {{2, 4}, {2, 1}}, {{2, 3}}, 8};
}

// The ruins, cut to the bone: the coast (slot 4) behind wall 0 (slot 5).
Small ruins() {
  return {{"##########",
           "#........#",
           "#........#",
           "####w#####",
           "#........#",
           "#.########"},
          {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 5}, {4, 3}},
          {{6, 2}, {7, 2}, {8, 2}, {2, 4}}, 5};
}

std::vector<std::string> check(const std::vector<Small>& maps) {
  World w;
  w.attr = attrFile();
  for (const Small& s : maps) w.maps[s.mapNo] = s.files();
  return checkWorld(w);
}

// The stairs of the hero's home: map 1 slot 3 leads to map 2 start 0, map 2
// slot 0 back to map 1 start 2. Stepping right onto map 1's stairs must not
// land the hero facing map 2's stairs.
TEST(World, ADoorThatBouncesTheHeroBackFails) {
  const Small bedroom{{"######", "#....#", "#....#", "######"},
                      {{1, 1}, {2, 1}, {2, 1}, {4, 2}}, {{1, 2}, {2, 2}, {3, 1}}, 1};
  for (const auto& [stairs, expect] : std::vector<std::pair<std::pair<int, int>, std::string>>{
           {{3, 2}, "map 1 slot 3: stepped onto facing right, event 1 puts the hero on map 2 start 0 facing "
                    "slot 0, which sends him straight back"},
           {{2, 1}, ""}}) {
    const Small kitchen{{"#####", "#...#", "#...#", "#####"}, {stairs, {1, 1}}, {{2, 2}, {1, 2}}, 2};
    const std::string out = joined(checkArrivals(World{attrFile(), {{1, bedroom.files()}, {2, kitchen.files()}}}));
    if (expect.empty()) {
      EXPECT_EQ(out, "");
    } else {
      EXPECT_NE(out.find(expect), std::string::npos) << out;
    }
  }
}

TEST(World, SmallGoodMapsPass) {
  EXPECT_EQ(joined(check({room(), ruins()})), "");
}

// The tower front cut to the bone: the hatch (slots 3-6) on an islet.
Small towerFront(char shore) {
  return {{"##########",
           "#..~~....#",
           std::string("#..") + shore + ".....#",
           "#..~~~~~~#",
           "#........#",
           "##.#######"},
          {{2, 5}, {4, 4}, {5, 4}, {5, 1}, {6, 1}, {7, 1}, {8, 1}},
          {{2, 4}, {6, 4}, {6, 2}}, 13};
}

// The harpy's floor: slot 1 the door, slots 3-5 the barriers ('w').
Small harpyFloor(bool inSeries) {
  if (inSeries)
    return {{"#######",
             "##...##",
             "###w###",
             "###w###",
             "###w###",
             "#.....#",
             "#######"},
            {{5, 5}, {3, 1}, {1, 1}, {3, 4}, {3, 3}, {3, 2}}, {{1, 5}, {2, 1}}, 44};
  return {{"#######",
           "#.....#",
           "#w#w#w#",
           "#.....#",
           "#######"},
          {{5, 3}, {3, 1}, {0, 1}, {1, 2}, {3, 2}, {5, 2}}, {{2, 3}, {2, 1}}, 44};
}

TEST(World, RoutesFailNamingTheCause) {
  for (bool inSeries : {true, false}) {
    const std::string out = joined(checkRoutes(World{attrFile(), {{44, harpyFloor(inSeries).files()}}}));
    EXPECT_EQ(out.find("map 44 slot 1: reachable while slot") == std::string::npos, inSeries) << out;
  }
  {
    Small s = room();
    s.rows[3] = "#.###";  // the start is walled off from the door
    s.starts = {{1, 3}};
    const std::string out = joined(checkRoutes(World{attrFile(), {{8, s.files()}}}));
    EXPECT_NE(out.find("map 8 slot 0: cannot be walked to from start 0"), std::string::npos) << out;
    EXPECT_NE(out.find("map 1: the route leads here, but the map was not built"), std::string::npos) << out;
    EXPECT_NE(out.find("map 8: cannot be reached from map 1"), std::string::npos) << out;
  }
  {
    // The tower's fourth floor with its stairs up behind a cracked wall.
    Small s{{"#####",
             "#.w.#",
             "#.###",
             "#...#",
             "#####"},
            {{1, 3}, {3, 1}, {2, 1}}, {{3, 3}, {1, 1}}, 18};
    const std::string out = joined(checkRoutes(World{attrFile(), {{18, s.files()}}}));
    EXPECT_NE(out.find("map 18 slot 1: lies behind a breakable wall"), std::string::npos) << out;
  }
  const std::string byBoat = joined(checkRoutes(World{attrFile(), {{13, towerFront('~').files()}}}));
  EXPECT_EQ(byBoat.find("only the boat"), std::string::npos) << byBoat;
  const std::string onFoot = joined(checkRoutes(World{attrFile(), {{13, towerFront('.').files()}}}));
  EXPECT_NE(onFoot.find("map 13 slot 3: reachable on foot"), std::string::npos) << onFoot;
}

// Each map is made wrong in one way; the check must name the map, the slot
// or start, and the cause.
TEST(World, WrongMapsFailNamingTheCause) {
  struct Case {
    const char* what;
    Small map;
    std::string expect;
  };
  std::vector<Case> cases;
  {
    Small s = room();
    s.rows[2] = "#####";  // the chest's only approach and the way out are cut
    s.rows[3] = "#.###";
    s.starts = {{1, 3}};
    cases.push_back({"walled-in chest", s, "map 8 slot 1: sign or chest at (22, 21) cannot be faced"});
    cases.push_back({"unreachable exit", s, "map 8 slot 0: trigger of event 26 at (22, 24) cannot be reached"});
  }
  {
    Small s = room();
    s.starts = {{2, 4}};
    cases.push_back({"arrival on the door", s, "map 8 start 0: at (22, 24) is itself a trigger"});
  }
  {
    Small s = room();
    s.eventSays = 9;
    cases.push_back({"wrong map number", s, "map 8: the event file says map 9"});
  }
  {
    Small s = room();
    s.slots.pop_back();
    cases.push_back({"missing chest slot", s, "map 8 slot 1: named by the sign table, but the event file has 1 slots"});
  }
  {
    Small s = room();
    s.starts.clear();
    cases.push_back({"missing start", s, "map 8 start 0: used by event 22"});
  }
  {
    Small s = room();
    s.x0 = 5;
    cases.push_back({"too near the edge", s, "lie closer than 12 columns or 9 rows to the grid's edge"});
  }
  {
    Small s = room();
    s.slots[0] = {0, 4};
    cases.push_back({"exit on a wall", s, "map 8 slot 0: trigger of event 26 at (20, 24) lies on a wall"});
  }
  {
    Small s = ruins();
    s.rows[3] = "####w####.";  // a way round the wall
    s.rows[2] = "#.........";
    s.rows[4] = "#.........";
    cases.push_back({"gate bypassed", s, "map 5 slot 4: reachable on foot or by boat with the lasting changes undone"});
  }
  {
    Small s = ruins();
    s.rows[3] = "####w###~#";  // water is no barrier for the boat
    cases.push_back({"gate by boat", s, "map 5 slot 4: reachable on foot or by boat"});
  }
  {
    Small s = ruins();
    s.rows[3] = "####.#####";
    cases.push_back({"no wall at all", s, "map 5 slot 5: breakable wall 0 at (24, 23) is no wall"});
  }
  {
    Small s = room();
    s.rows[2] = "#~~~#";  // only the boat crosses to the chest
    cases.push_back({"chest across water", s, "map 8 slot 1: cannot be reached on foot, but the story needs it before the boat"});
  }
  for (Case& c : cases) {
    // Each wrong map is checked beside a good one of the other kind.
    const std::vector<Small> world = c.map.mapNo == 5 ? std::vector<Small>{c.map, room()}
                                                      : std::vector<Small>{c.map, ruins()};
    const std::string out = joined(check(world));
    EXPECT_NE(out.find(c.expect), std::string::npos) << c.what << ":\n" << out;
  }
}

}  // namespace
}  // namespace lv::world
