// A game state for playing story scenes: the in-memory platform with small
// maps 1..55 (no events, start positions 0..7 at (10 + s, map number)), and
// every scenario cell tagged so that showing it plays a sound named after
// the cell. The trace of a scene then reads as the lines shown ("3-8"), the
// sounds ("sound 8"), the music ("♪china") and the pictures ("[castle1]") in
// the order they happened.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "field/map_files.h"
#include "core/game_state.h"
#include "core/mode_switch.h"
#include "menus/party.h"
#include "app/main_loop.h"
#include "presentation/sound.h"
#include "presentation/surfaces.h"
#include "support/fake_platform.h"

namespace lv::test {

struct SceneFixture {
  FakePlatform platform;
  std::unique_ptr<GameState> game = std::make_unique<GameState>();
  GameState& g = *game;

  SceneFixture() {
    g.platform = &platform;
    layoutSurfaces(g);
    g.walkTicks = {{{10, 2}, {10, 31}, {70, 31}}};
    g.animTicks = {1, 1, 10};
    g.menuTicks = {10, 10, 50};
    g.effectTicks = {1, 1, 10};
    g.boxWipeStep = {7, 7, 1};
    g.irisWipeStep = {3, 3, 1};
    g.keyWaitNext = AfterKey::NextStep;
    for (int n = 0; n <= 36; ++n) g.seFile[static_cast<std::size_t>(n)] = "sound " + std::to_string(n);
    for (int page = 0; page <= 16; ++page)
      for (int line = 0; line <= 128; ++line) {
        const int tag = 1000 + 129 * page + line;
        g.scenarioText[static_cast<std::size_t>(line)][static_cast<std::size_t>(page)] = "Ｓ" + std::to_string(tag);
        g.seFile[static_cast<std::size_t>(tag)] = std::to_string(page) + "-" + std::to_string(line);
      }
    std::string grid;  // 40 x 40 cells of tile 0
    for (int row = 0; row < 40; ++row) grid += std::string(80, ' ') + "\r\n";
    for (int n = 1; n <= 55; ++n) {
      const std::string id = std::to_string(n);
      platform.files[mapDataPath("map" + id + ".")] = grid;
      platform.files[mapDataPath("event" + id + ".")] = id + ",0\r\n";
      std::string starts = "8\r\n";
      for (int s = 0; s < 8; ++s)
        starts += "s\r\n" + std::to_string(10 + s) + "\r\n" + id + "\r\n";
      platform.files[mapDataPath("st_pos" + id + ".")] = starts;
    }
    // A party of one at level 1 on map 3, as a game might stand.
    newParty(1);
    onMap(3);
    g.facing = Facing::Right;
  }

  // The party stands on map n, its files loaded.
  void onMap(int n) { loadMapSet(g, n); }

  // A party of `size` members at level 5, all well.
  void newParty(int size) {
    g.partySize = size;
    for (int m = 0; m <= 3; ++m) {
      g.ailment[m] = m < size ? 0 : 7;
      g.level[m] = 5;
    }
    能力設定(g);
    完全回復(g);
  }

  // Starts scene n and plays it to its end, pressing Enter on every tick,
  // until the mode is no longer the scene's. Gives the ticks it took.
  int play(int n, int maxTicks = 5000) {
    evttr(g, n);
    return resume(maxTicks);
  }
  int resume(int maxTicks = 5000) {
    int ticks = 0;
    while (g.gameMode == Mode::Scene && ticks < maxTicks) {
      g.keyCode = Key::Enter;
      total_Timer(g);
      ++ticks;
    }
    EXPECT_LT(ticks, maxTicks) << "scene " << g.sceneNo << " did not end (step " << g.sceneStep << ")";
    return ticks;
  }

  // What happened since the last call, as described above.
  std::vector<std::string> trace() {
    std::vector<std::string> out;
    for (const std::string& c : platform.calls) {
      if (c.rfind("effectPlay se\\", 0) == 0) {
        out.push_back(c.substr(14));
      } else if (c.rfind("musicOpen midi\\", 0) == 0) {
        out.push_back("♪" + c.substr(15, c.size() - 15 - 4));
      } else if (c.rfind("loadPicture graphic\\event\\", 0) == 0) {
        out.push_back("[" + c.substr(26, c.size() - 26 - 1) + "]");
      }
    }
    platform.calls.clear();
    return out;
  }
  // The lines shown since the last call, "page-line".
  std::vector<std::string> lines() { return linesOf(trace()); }
  static std::vector<std::string> linesOf(const std::vector<std::string>& t) {
    std::vector<std::string> out;
    for (const std::string& s : t)
      if (s.find('-') != std::string::npos) out.push_back(s);
    return out;
  }
};

// The scene ended back on the field: the opening transition into walking
// is under way on `map` at start position `start`.
inline void expectField(const SceneFixture& f, int map, int start, Facing facing) {
  EXPECT_EQ(f.g.gameMode, Mode::Transition);
  EXPECT_EQ(f.g.afterEffect, Continuation::ToField);
  EXPECT_EQ(f.g.mapNo, map);
  EXPECT_EQ(f.g.startIndex, start);
  EXPECT_EQ(f.g.playerX, 10 + start);
  EXPECT_EQ(f.g.facing, facing);
  EXPECT_FALSE(f.g.msgbx.visible);
}

// The scene ended in scripted battle k: the closing iris is under way.
inline void expectBattle(const SceneFixture& f, int k) {
  EXPECT_EQ(f.g.gameMode, Mode::Transition);
  EXPECT_EQ(f.g.afterEffect, Continuation::ScriptedBattle);
  EXPECT_EQ(f.g.battleNo, k);
  EXPECT_EQ(f.g.effectKind, 4);
  EXPECT_FALSE(f.g.msgbx.visible);
}

// How many pieces of music were started in a trace.
inline long musicStarts(const std::vector<std::string>& t) {
  return std::count_if(t.begin(), t.end(), [](const std::string& s) { return s.rfind("♪", 0) == 0; });
}

// "p-from" .. "p-to".
inline std::vector<std::string> cells(int page, int from, int to) {
  std::vector<std::string> out;
  for (int l = from; l <= to; ++l) out.push_back(std::to_string(page) + "-" + std::to_string(l));
  return out;
}
// Joins runs of cells.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> runs) {
  std::vector<std::string> out;
  for (const auto& r : runs) out.insert(out.end(), r.begin(), r.end());
  return out;
}

}  // namespace lv::test
