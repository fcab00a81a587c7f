// A game for the service tests: the menu fixture's surfaces and sounds, the
// game's real tables and word files, and a party of three on the first town.
#pragma once
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "../menus/menu_fixture.h"
#include "data/game_tables.h"
#include "core/mode_switch.h"
#include "app/main_loop.h"
#include "app/startup.h"
#include "menus/dispatcher.h"
#include "support/shipped_texts.h"

namespace lv::test {

inline std::string sourceFile(const std::string& rel) {
  std::ifstream in(std::string(LV_SOURCE_DIR) + "/" + rel, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A file of the built runtime folder, by its game name ("map\\data\\map3.").
inline std::string gameFile(std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  std::ifstream in(std::string(LV_ASSET_DIR) + "/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct ServicesFixture : MenuFixture {
  ServicesFixture() {
    addShippedTexts(platform);
    fillSpeedTables(g);
    g.keyWaitNext = AfterKey::NextStep;
    setFixedNames(g);
    メインデータ展開(g);
    buildMemberSpellLists(g);
    g.partySize = 3;
    for (int m = 0; m <= 3; ++m) {
      g.ailment[m] = m < 3 ? 0 : 7;
      g.hp[m] = g.maxHp[m] = 100;
      g.mp[m] = g.maxMp[m] = 40;
      g.level[m] = 5;
    }
    g.memberName[0] = "ユウ";
    g.mapNo = 3;
    // The maps a crossing lands on.
    for (const char* n : {"23", "24"})
      for (const char* kind : {"map", "event", "st_pos"}) {
        const std::string name = std::string("map\\data\\") + kind + n + ".";
        platform.files[name] = gameFile(name);
      }
  }

  // Keys as the key events store them.

  // Runs ticks, pressing Enter whenever a scene waits for a key and letting
  // every tune end at once, until the game is in a menu, on the field or in
  // a story scene (or `limit` ticks have passed).
  void serve(int limit = 5000) {
    for (int t = 0; t < limit; ++t) {
      if (g.gameMode == Mode::Menu || g.gameMode == Mode::Field || g.gameMode == Mode::Scene) return;
      g.bgmOpen = false;
      if (g.gameMode == Mode::Service) g.keyCode = Key::Enter;
      total_Timer(g);
    }
  }

  // Starts service scene n and serves it.
  void visit(int n) {
    evttr2(g, n);
    serve();
  }

  // One key on the menu on show, then the scene it starts, if any.
  void key(Key k) {
    ASSERT_EQ(g.gameMode, Mode::Menu);
    press(k);
    serve();
  }

  int count(int item) const {
    int n = 0;
    for (int id : g.inventory) n += id == item;
    return n;
  }
};

}  // namespace lv::test
