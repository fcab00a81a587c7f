// A game for the service tests: the menu fixture's surfaces and sounds, the
// game's real tables and word files, and a party of three on the first town.
#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "../menus/menu_fixture.h"
#include "data/game_tables.h"
#include "frame/main_loop.h"

namespace lv::test {

inline std::string sourceFile(const std::string& rel) {
  std::ifstream in(std::string(LV_SOURCE_DIR) + "/" + rel, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct ServicesFixture : MenuFixture {
  ServicesFixture() {
    for (const char* f : {"scenario", "quiz", "staffroll", "names"})
      platform.files[std::string("text\\") + f + ".txt"] = sourceFile(std::string("content/text/") + f + ".txt");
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
  }

  // Keys as the key events store them.
  static constexpr int kUp = 2, kDown = 4, kEnter = 5, kShift = 6;

  int count(int item) const {
    int n = 0;
    for (int id : g.inventory) n += id == item;
    return n;
  }
};

}  // namespace lv::test
