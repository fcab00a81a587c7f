#include "shop.h"

#include <algorithm>

#include "core/game_state.h"
#include "party.h"
#include "policy.h"

namespace bot {

int reserve(const lv::GameState& g) { return g.bossBeaten[1] == 1 ? 610 * members(g) + 160 : 0; }

bool needStatue(const lv::GameState& g, const std::vector<Waypoint>& route, std::size_t next) {
  bool warpAhead = false;
  for (std::size_t k = next; k < route.size() && k < next + 30; ++k) warpAhead = warpAhead || route[k].act == Act::Warp;
  return warpAhead && bagSlotOf(g, kWarpStatue) < 0;
}

int gearGain(const lv::GameState& g, int id, int m) {
  id = std::clamp(id, 0, 63);
  const int kind = g.itemKind[id];
  for (int n = 1; n <= 32; ++n) {
    if (kind == 3 && g.weaponItem[n] == id) return g.weaponAttack[n] - g.weaponAttack[std::clamp(g.weaponId[m], 0, 32)];
    if (kind == 4 && g.armorItem[n] == id)
      return g.armorAllowed[m][n] == 1 ? g.armorDefense[n] - g.armorDefense[std::clamp(g.armorId[m], 0, 32)] : 0;
  }
  if (kind == 5) return wardRank(id) - wardRank(g.accessoryItem[std::clamp(g.accessoryId[m], 0, 32)]);
  return 0;
}

int junkSlot(const lv::GameState& g, const BagQueue& waiting) {
  for (int i = 0; i < 40; ++i) {
    const int id = std::clamp(g.inventory[i], 0, 63);
    const int kind = g.itemKind[id];
    bool helps = false;
    for (int m = 0; m < members(g); ++m) helps = helps || gearGain(g, id, m) > 0;
    if (id == 0 || kind < 3 || helps) continue;
    bool held = false;
    for (const auto& [item, member] : waiting) held = held || item == id;
    if (!held) return i;
  }
  return -1;
}

namespace {

// For each member, the strongest weapon (kind 3) or armour (4) on sale
// that beats what they wear.
void planEquipment(const lv::GameState& g, int shop, int kind, int& budget, ShoppingList& list) {
  for (int m = 0; m < members(g); ++m) {
    int bestRow = -1, bestPower = 0;
    const int have = kind == 3 ? g.weaponAttack[std::clamp(g.weaponId[m], 0, 32)]
                               : g.armorDefense[std::clamp(g.armorId[m], 0, 32)];
    for (int k = 0; k < g.stockCount[shop] && k <= 10; ++k) {
      const int id = std::clamp(g.stock[shop][k], 0, 63);
      if (g.itemKind[id] != kind || g.itemPrice[id] > budget) continue;
      int power = 0;
      for (int n = 1; n <= 32; ++n) {
        if (kind == 3 && g.weaponItem[n] == id) power = g.weaponAttack[n];
        if (kind == 4 && g.armorItem[n] == id && g.armorAllowed[m][n] == 1) power = g.armorDefense[n];
      }
      if (power > have && power > bestPower) bestPower = power, bestRow = k;
    }
    if (bestRow >= 0) {
      budget -= g.itemPrice[std::clamp(g.stock[shop][bestRow], 0, 63)];
      list.emplace_back(bestRow, m);
    }
  }
}

// Potions, cures and wards (or, when `dear`, the dear cures) from `budget`,
// kept down by what is planned.
void planSupplies(const lv::GameState& g, int shop, int& budget, bool dear, ShoppingList& list) {
  // The row of an item in this shop's list, -1 if it has none.
  const auto rowOf = [&](int id) {
    for (int k = 0; k < g.stockCount[shop] && k <= 10; ++k)
      if (g.stock[shop][k] == id) return k;
    return -1;
  };
  int free = 0;
  for (int i = 0; i < 40; ++i) free += g.inventory[i] == 0 ? 1 : 0;
  free -= 4 + static_cast<int>(list.size());  // room for the chests ahead and what is planned
  const auto countOf = [&](int id) {
    int n = 0;
    for (int i = 0; i < 40; ++i) n += g.inventory[i] == id ? 1 : 0;
    return n;
  };
  const auto buy = [&](int id, int want) {
    const int row = rowOf(id);
    if (row < 0) return;
    for (int have = countOf(id); have < want && free > 0 && g.itemPrice[id] <= budget; ++have, --free) {
      budget -= g.itemPrice[id];
      list.emplace_back(row, -1);
    }
  };
  if (dear) {  // the cures of stone, of every ailment and of the fallen, for the late bosses
    if (budget > 30000) {
      buy(10, 2);
      buy(11, 2);
      buy(12, 2);
    }
    if (budget > 30000) buy(kWholePartyRecovery, 1);  // and, still that much to spare, the whole party's recovery
    return;
  }
  const int party = members(g);
  // Potions: the strongest on sale whose heal the party's HP is worth, three a member.
  int biggestHp = 0;
  for (int m = 0; m < party; ++m) biggestHp = std::max(biggestHp, g.maxHp[m]);
  for (int id : {3, 2, 1}) {
    if (rowOf(id) < 0 || (id == 3 && biggestHp < 250) || (id == 2 && biggestHp < 80 && rowOf(1) >= 0)) continue;
    int stronger = 0;
    for (int i = 0; i < 40; ++i) stronger += itemHeals(g.inventory[i]) >= itemHeals(id) ? 1 : 0;
    buy(id, countOf(id) + 3 * party - stronger);
    break;
  }
  // Cures of the ailments that foes give from the island on.
  buy(7, 2);
  buy(8, 2);
  buy(9, 1);
  // Wards: for each member the accessory that wards off most, when it beats theirs.
  for (int m = 0; m < party; ++m) {
    const int have = wardRank(g.accessoryItem[std::clamp(g.accessoryId[m], 0, 32)]);
    int bestRow = -1;
    for (int k = 0; k < g.stockCount[shop] && k <= 10; ++k) {
      const int id = std::clamp(g.stock[shop][k], 0, 63);
      if (g.itemKind[id] == 5 && wardRank(id) > have && g.itemPrice[id] <= budget &&
          (bestRow < 0 || wardRank(id) > wardRank(g.stock[shop][bestRow])))
        bestRow = k;
    }
    if (bestRow >= 0 && free > 0) {
      budget -= g.itemPrice[std::clamp(g.stock[shop][bestRow], 0, 63)];
      --free;
      list.emplace_back(bestRow, m);
    }
  }
}

}  // namespace

ShoppingList planPurchases(const lv::GameState& g, int shop) {
  ShoppingList list;
  int budget = g.gold - reserve(g);
  planEquipment(g, shop, 3, budget, list);
  planSupplies(g, shop, budget, false, list);
  planEquipment(g, shop, 4, budget, list);
  planSupplies(g, shop, budget, true, list);
  return list;
}

void planStatue(const lv::GameState& g, int shop, ShoppingList& list) {
  for (int k = 0; k < g.stockCount[shop] && k <= 10; ++k)
    if (g.stock[shop][k] == kWarpStatue && g.gold >= g.itemPrice[kWarpStatue]) list.emplace_back(k, -1);
}

}  // namespace bot
