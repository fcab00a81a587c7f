// How the party stands, as the status screen and the bag show it: who is
// hurt, who may cast what, what the bag holds, and whether a map has
// encounters. Plain looks at the state, shared by the battle, field and rest choices.
#pragma once
#include <utility>

namespace lv {
struct GameState;
}

namespace bot {

constexpr int kWarpStatue = 43;
constexpr int kWholePartyRecovery = 14;  // everyone up, cured and full

// Whether an ailment leaves a member on their feet (well, poisoned,
// silenced, paralysed or asleep).
inline bool standing(int ailment) { return ailment >= 0 && ailment <= 4; }
// The members the party counts: at least the hero.
int members(const lv::GameState& g);

// The experience of the whole party (a member at the top level holds none).
long partyExp(const lv::GameState& g);

// The standing member with the smallest share of HP, and that share (-1, 1 if none).
std::pair<int, double> mostHurt(const lv::GameState& g);
// Someone standing is below half.
bool needsRest(const lv::GameState& g);
// Everyone standing at 90 % or more: a save to fall back on.
bool nearlyFull(const lv::GameState& g);
// Everyone standing and at half or more: a state worth saving beside a bed.
bool partyFit(const lv::GameState& g);
// Someone has fallen, is stone, or is below 35 %.
bool needsTrip(const lv::GameState& g);
// Everyone at 90 % or more, fallen or not: a rest has done its work.
bool rested(const lv::GameState& g);

// The row of `spell` in member m's list when m can cast it now, else -1.
int spellRow(const lv::GameState& g, int m, int spell);

// The bag: the first slot holding `id` (-1 none); the potions in it.
int bagSlotOf(const lv::GameState& g, int id);
int potionCount(const lv::GameState& g);

// Whether map `map` has random encounters.
bool hasEncounters(const lv::GameState& g, int map);

}  // namespace bot
