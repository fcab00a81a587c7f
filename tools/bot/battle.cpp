#include "battle.h"

#include <algorithm>

#include "core/game_state.h"
#include "party.h"
#include "policy.h"

namespace bot {

BattleChoice chooseCommand(const lv::GameState& g, bool spellRefused, bool itemRefused, bool stranded) {
  const int m = std::clamp(g.actor - 1, 0, 3);
  const bool boss = g.battleNo != 0;
  // Who is hurt most, and what the actor can cast.
  const auto [hurt, worst] = mostHurt(g);
  int foe = -1;
  for (int e = 0; e < 5; ++e)
    if (standing(g.foeAilment[e]) && g.foeHp[e] > 0 && (foe < 0 || g.foeHp[e] < g.foeHp[foe])) foe = e;
  int heal = -1, strike = -1;
  for (int k = 0; k < g.spellCount[m] && k < 9; ++k) {
    const int id = g.memberSpellId[m][k];
    const int cost = g.memberSpellCost[m][k];
    if (cost > g.mp[m]) continue;
    if (((id >= 1 && id <= 8)) && (heal < 0 || cost > g.memberSpellCost[m][heal])) heal = k;
    const bool damage = id == 15 || id == 16 || id == 17 || id == 18 || id == 19 || id == 20 || id == 21 ||
                        id == 22 || (id == 32 && g.artLearned[1] == 1);
    if (damage && (strike < 0 || cost > g.memberSpellCost[m][strike])) strike = k;
  }
  const bool silenced = g.ailment[m] == 2;
  if (silenced) heal = strike = -1;
  BattleChoice c;
  // A member who cannot act (asleep, paralysed, stone, fallen) or who is
  // poisoned, the worst first: fallen, stone, paralysis, sleep, poison, silence.
  int sick = -1, sickAilment = 0;
  static const int order[] = {6, 5, 3, 4, 1, 2};
  for (int a : order) {
    for (int k = 0; k < members(g) && sick < 0; ++k)
      if (g.maxHp[k] > 0 && g.ailment[k] == a && (a != 2 || g.spellCount[k] > 0)) sick = k, sickAilment = a;
    if (sick >= 0) break;
  }
  // Items are for boss battles, and for random ones while the bag holds
  // more than one potion a member.
  const bool items = !itemRefused && (boss || potionCount(g) > members(g));
  const int cureSpell = sick >= 0 ? spellRow(g, m, cureSpellFor(sickAilment)) : -1;
  const int cureBag = sick >= 0 && items && (boss || sickAilment != 1) ? cureFor(g.inventory, sickAilment) : -1;
  const int potion = hurt >= 0 ? potionFor(g.inventory, g.maxHp[hurt] - g.hp[hurt]) : -1;
  const double low = boss ? 0.5 : 0.4;
  // Two or more low or fallen: the whole party's recovery from the bag.
  int lowCount = 0;
  for (int k = 0; k < members(g); ++k)
    if (g.maxHp[k] > 0 && (g.ailment[k] == 6 || (standing(g.ailment[k]) && g.hp[k] < low * g.maxHp[k]))) ++lowCount;
  const int wholeParty = lowCount >= 2 && items ? bagSlotOf(g, kWholePartyRecovery) : -1;
  if (wholeParty >= 0) {
    c.item = wholeParty;
  } else if (!spellRefused && hurt >= 0 && worst < low && heal >= 0) {
    c.spell = heal;
    c.target = hurt;
  } else if (sick >= 0 && sickAilment == 6 && boss && !spellRefused && cureSpell >= 0) {
    c.spell = cureSpell;
    c.target = sick;
  } else if (sick >= 0 && sickAilment == 6 && boss && cureBag >= 0) {
    c.item = cureBag;
    c.target = sick;
  } else if (hurt >= 0 && worst < low && items && potion >= 0) {
    c.item = potion;
    c.target = hurt;
  } else if (sick >= 0 && sickAilment != 6 && !spellRefused && cureSpell >= 0) {
    c.spell = cureSpell;
    c.target = sick;
  } else if (sick >= 0 && sickAilment != 6 && cureBag >= 0) {
    c.item = cureBag;
    c.target = sick;
  } else if (!spellRefused && boss && strike >= 0 && foe >= 0) {
    c.spell = strike;
    c.target = foe;
  }
  // Losing a random battle: the hero nearly down and nobody able to heal.
  // Not while training with no bed in reach: running from every battle
  // would train nothing, and a defeat loads a save made nearly full.
  const bool losing = !boss && worst < 0.4 && heal < 0 && c.item < 0 && !stranded;
  const bool acting = c.spell >= 0 || c.item >= 0;
  if (!acting && !losing) c.target = std::max(foe, 0);
  c.command = c.item >= 0 ? 1 : c.spell >= 0 ? 4 : losing ? 3 : 2;
  return c;
}

}  // namespace bot
