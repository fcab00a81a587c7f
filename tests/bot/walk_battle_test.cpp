// The bot's walk and battle choices on small made-up states: the walk goes
// round a slot cell where it can and over water only by boat, the ways
// between maps take the shortest known chain of doors and ride the
// elevator to the floors its panel takes, and a battle turn takes the first
// choice that applies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle.h"
#include "core/game_state.h"
#include "walk.h"

namespace {

constexpr int kFloor = 0, kWall = 1, kWater = 2;

// A field drawn in rows from (1, 1): '#' wall, '.' floor, '~' water,
// 'S' a slot cell, 'H' the hero, 'G' the goal, 'X' the hero on the goal.
struct Field {
  std::unique_ptr<lv::GameState> g = std::make_unique<lv::GameState>();
  bot::Cell goal{0, 0};
};

Field drawField(const std::vector<std::string>& rows) {
  Field f;
  lv::GameState& g = *f.g;
  g.tileAttr[kFloor] = 0;
  g.tileAttr[kWall] = 1;
  g.tileAttr[kWater] = 3;
  for (auto& row : g.tileMap) row.fill(kWall);
  int slot = 0;
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      const char c = rows[y][x];
      const int cx = x + 1, cy = y + 1;
      g.tileMap[cy][cx] = c == '#' ? kWall : c == '~' ? kWater : kFloor;
      if (c == 'S') g.slotX[slot] = cx, g.slotY[slot++] = cy;
      if (c == 'H' || c == 'X') g.playerX = cx, g.playerY = cy;
      if (c == 'G' || c == 'X') f.goal = {cx, cy};
    }
  }
  return f;
}

TEST(BotWalk, TheFirstStepGoesRoundSlotsAndOverWaterOnlyByBoat) {
  enum { kUp, kRight, kDown, kLeft, kThere };
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    bool water;
    int step;
  };
  const Case cases[] = {
      {"straight on", {"H..G"}, false, kRight},
      {"round a slot cell when there is a way round", {"HSG", "..."}, false, kDown},
      {"over the slot cell when it is the only way", {"HSG"}, false, kRight},
      {"already there", {"X.."}, false, kThere},
      {"a wall between: no way", {"H#G"}, false, -1},
      {"water between: no way on foot", {"H~G"}, false, -1},
      {"water between: the way by boat", {"H~G"}, true, kRight},
  };
  for (const Case& c : cases) {
    Field f = drawField(c.rows);
    bot::PathScratch scratch;
    EXPECT_EQ(bot::firstMove(*f.g, {f.goal}, c.water, scratch), c.step) << c.what;
  }
}

TEST(BotWays, TheShortestKnownChainOfDoorsAndTheElevatorsFloors) {
  struct Case {
    const char* what;
    int from, to;
    bool power;   // the harpy tower's elevator runs
    int carAt;    // the row its car stands at
    bot::Way way;
  };
  // Map 1 leads to 2 by slot 3 and to 4 by slot 5; 2 leads to 3 by slot 1;
  // 4 leads to the harpy tower's elevator hall (41) by slot 2.
  const bot::Doors doors = {{{1, 3}, 2}, {{2, 1}, 3}, {{1, 5}, 4}, {{4, 2}, 41}};
  const Case cases[] = {
      {"two doors on", 1, 3, false, 0, {2, 3, -1}},
      {"one door on", 1, 4, false, 0, {1, 5, -1}},
      {"here", 1, 1, false, 0, {0, -1, -1}},
      {"no known way", 3, 1, false, 0, {-1, -1, -1}},
      {"the car's floor without power", 41, 39, false, 0, {1, 0, -1}},
      {"another floor without power: no way", 41, 43, false, 0, {-1, -1, -1}},
      {"another floor with power: call the car there first", 41, 43, true, 0, {1, 0, 2}},
      {"through the hall to a floor", 4, 42, true, 1, {2, 2, -1}},
  };
  for (const Case& c : cases) {
    auto g = std::make_unique<lv::GameState>();
    g->mapNo = c.from;
    g->mapSwitch[4] = c.power ? 1 : 0;
    g->mapSwitch[5] = c.carAt;
    const bot::Way w = bot::wayTo(*g, doors, c.to);
    EXPECT_EQ(w.hops, c.way.hops) << c.what;
    EXPECT_EQ(w.firstDoor, c.way.firstDoor) << c.what;
    EXPECT_EQ(w.floor, c.way.floor) << c.what;
  }
}

TEST(BotBattle, ATurnTakesTheFirstChoiceThatApplies) {
  enum { kItem = 1, kFight = 2, kRun = 3, kSpell = 4 };
  struct Case {
    const char* what;
    bool boss;
    int hp1;             // the second member's HP of 100
    int ailment1;        // and ailment
    bool heals;          // the actor knows the recovery spell (row 0; row 1 is a damage spell)
    int potions;         // potions in the bag (slots 0..), the revival drug after them
    bool spellRefused, stranded;
    bot::BattleChoice choice;  // command, spell row, bag slot, target
    int hp0 = 100;             // the actor's HP of 100
    bool tape = false;         // the whole party's recovery after the revival drug
  };
  const Case cases[] = {
      {"all well: attack the weakest foe", false, 100, 0, true, 0, false, false, {kFight, -1, -1, 1}},
      {"all well against a boss: the damage spell", true, 100, 0, true, 0, false, false, {kSpell, 1, -1, 1}},
      {"below 40 %: heal the member", false, 30, 0, true, 0, false, false, {kSpell, 0, -1, 1}},
      {"the spell refused: a potion, the bag holding more than one a member", false, 30, 0, true, 3, true, false,
       {kItem, -1, 0, 1}},
      {"one potion a member is kept for the bosses: run", false, 30, 0, false, 2, false, false, {kRun, -1, -1, 0}},
      {"the same while training with no bed in reach: fight on", false, 30, 0, false, 2, false, true,
       {kFight, -1, -1, 1}},
      {"a boss and a fallen member: the revival drug", true, 0, 6, true, 0, false, false, {kItem, -1, 0, 1}},
      {"two low against a boss: the whole party's recovery", true, 30, 0, true, 0, false, false, {kItem, -1, 1, 0},
       40, true},
      {"one low and one fallen: the same", true, 0, 6, true, 0, false, false, {kItem, -1, 1, 0}, 40, true},
      {"only one low: the spell, the recovery is kept", true, 30, 0, true, 0, false, false, {kSpell, 0, -1, 1}, 100,
       true},
      {"two low in a random battle with few potions: kept for the bosses", false, 30, 0, true, 2, false, false,
       {kSpell, 0, -1, 1}, 35, true},
  };
  for (const Case& c : cases) {
    auto g = std::make_unique<lv::GameState>();
    g->battleNo = c.boss ? 1 : 0;
    g->actor = 1;
    g->partySize = 2;
    g->maxHp[0] = g->maxHp[1] = 100;
    g->hp[0] = c.hp0;
    g->hp[1] = c.hp1;
    g->ailment[1] = c.ailment1;
    g->mp[0] = 20;
    g->spellCount[0] = 2;
    g->memberSpellId[0][0] = c.heals ? 1 : 40;  // 40: a spell that neither heals nor harms
    g->memberSpellId[0][1] = 15;
    g->memberSpellCost[0][0] = 2;
    g->memberSpellCost[0][1] = 4;
    g->foeHp[0] = g->foeMaxHp[0] = 50;
    g->foeHp[1] = g->foeMaxHp[1] = 20;
    for (int i = 0; i < c.potions; ++i) g->inventory[i] = 1;
    g->inventory[c.potions] = 12;
    if (c.tape) g->inventory[c.potions + 1] = 14;
    const bot::BattleChoice got = bot::chooseCommand(*g, c.spellRefused, false, c.stranded);
    EXPECT_EQ(got.command, c.choice.command) << c.what;
    EXPECT_EQ(got.spell, c.choice.spell) << c.what;
    EXPECT_EQ(got.item, c.choice.item) << c.what;
    EXPECT_EQ(got.target, c.choice.target) << c.what;
  }
}

}  // namespace
