#include "menus/party.h"

#include <algorithm>

namespace lv {

void 能力設定(GameState& g) {
  for (int m = 0; m <= 3; ++m) {
    const int l = g.level[m] - 1;
    g.maxHp[m] = 32 + 8 * l;
    g.baseAttack[m] = 16 + 8 * l;
    g.baseDefense[m] = 16 + 4 * l;
    g.agility[m] = 16 + 4 * l;
    g.maxMp[m] = 20 + 10 * l;
  }
}

void 完全回復(GameState& g) {
  for (int m = 0; m < std::min(g.partySize, 4); ++m) {
    if (g.ailment[m] < 7) g.ailment[m] = 0;
    g.hp[m] = g.maxHp[m];
    g.mp[m] = g.maxMp[m];
  }
}

void マップ上味方全員HP回復実行(GameState& g) {
  for (int m = 0; m <= 3; ++m) {
    if (g.ailment[m] < 5) g.hp[m] += g.hpGain[m];
  }
}

}  // namespace lv
