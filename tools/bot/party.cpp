/*
 * Answers questions about the party's health, spells and bag by reading the game state, without
 * changing it. The health checks pass over members whose maximum HP is zero or less. They differ
 * in their limit and in whether a member who is not standing counts.
 */
#include "party.h"

#include <algorithm>

#include "core/game_state.h"
#include "policy.h"

namespace bot {

int members(const lv::GameState& g) { return std::max(1, g.partySize); }

long partyExp(const lv::GameState& g) {
  long sum = 0;
  for (int k = 0; k < members(g); ++k) sum += std::max(0, static_cast<int>(g.exp[k]));
  return sum;
}

// Gives -1 and 1.0 when nobody standing is below full HP; on a tie the earlier member is kept.
std::pair<int, double> mostHurt(const lv::GameState& g) {
  int hurt = -1;
  double worst = 1.0;
  for (int k = 0; k < members(g); ++k) {
    if (!standing(g.ailment[k]) || g.maxHp[k] <= 0) continue;
    const double r = static_cast<double>(g.hp[k]) / g.maxHp[k];
    if (r < worst) worst = r, hurt = k;
  }
  return {hurt, worst};
}

// A member who is not standing is ignored here, while partyFit fails on one.
bool needsRest(const lv::GameState& g) {
  for (int m = 0; m < members(g); ++m)
    if (g.maxHp[m] > 0 && standing(g.ailment[m]) && g.hp[m] * 2 < g.maxHp[m]) return true;
  return false;
}

// Whole-number products keep the limit exact: with a maximum of 50, 45 HP passes, but 44 fails as
// 440 < 450.
bool nearlyFull(const lv::GameState& g) {
  for (int m = 0; m < members(g); ++m)
    if (g.maxHp[m] > 0 && (!standing(g.ailment[m]) || g.hp[m] * 10 < g.maxHp[m] * 9)) return false;
  return true;
}

bool partyFit(const lv::GameState& g) {
  for (int m = 0; m < members(g); ++m)
    if (g.maxHp[m] > 0 && (!standing(g.ailment[m]) || g.hp[m] * 2 < g.maxHp[m])) return false;
  return true;
}

bool needsTrip(const lv::GameState& g) {
  for (int m = 0; m < members(g); ++m) {
    if (g.maxHp[m] <= 0) continue;
    if (!standing(g.ailment[m]) || g.hp[m] * 100 < g.maxHp[m] * 35) return true;
  }
  return false;
}

// Looks at HP alone, so an ailment does not matter here as it does in nearlyFull.
bool rested(const lv::GameState& g) {
  for (int m = 0; m < members(g); ++m)
    if (g.maxHp[m] > 0 && g.hp[m] * 10 < g.maxHp[m] * 9) return false;
  return true;
}

int spellRow(const lv::GameState& g, int m, int spell) {
  if (g.ailment[m] == 2) return -1;  // silenced
  for (int k = 0; k < g.spellCount[m] && k < 9; ++k)
    if (g.memberSpellId[m][k] == spell && g.memberSpellCost[m][k] <= g.mp[m]) return k;
  return -1;
}

int bagSlotOf(const lv::GameState& g, int id) {
  for (int i = 0; i < 40; ++i)
    if (g.inventory[i] == id) return i;
  return -1;
}

int potionCount(const lv::GameState& g) {
  int n = 0;
  for (int i = 0; i < 40; ++i) n += itemHeals(g.inventory[i]) > 0 ? 1 : 0;
  return n;
}

// Maps count from 1 and the table from 0; the range test comes first to keep the index inside it.
bool hasEncounters(const lv::GameState& g, int map) {
  return map >= 1 && map <= 55 && g.mapEncounterGroup[map - 1] != -1;
}

}  // namespace bot
