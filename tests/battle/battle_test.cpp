#include <gtest/gtest.h>

#include <set>

#include "battle/battle.h"
#include "battle/battle_end.h"
#include "battle/timed_wait.h"
#include "battle_fixture.h"
#include "core/mode_switch.h"
#include "app/main_loop.h"
#include "menus/dispatcher.h"
#include "presentation/screen_ops.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"

namespace lv::test {
namespace {

using Battle = BattleFixture;

// Sets up a random battle on group 0 with `ids` and plays the battle-in.
void startBattle(Battle& t, std::vector<int> ids) {
  t.formation(std::move(ids));
  t.g.mapNo = 4;
  t.g.mapEncounterGroup[3] = 0;
  敵遭遇(t.g, 0);
  戦闘開始(t.g);
}

TEST_F(Battle, TurnOrderSortsByKeyKeepingSlotOrderOnTies) {
  struct Case {
    std::array<int, 4> agility;
    std::array<int, 5> foeAgility;
    std::array<int, 9> order;
  };
  const Case cases[] = {
      // All alike: the position bonus keeps slot order, members first.
      {{16, 16, 16, 16}, {0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      // Member 1 at 17 + 2 ties member 0 at 16 + 3: the earlier entry wins.
      {{16, 17, 10, 10}, {0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      // A fast enemy in slot 4 (30 + 0) goes first, slot 2 (20 + 2) next, then
      // member 0 (19); the swaps of the selection sort move entry 8 (key 1)
      // ahead of entry 3 (key 1) before their turn comes.
      {{16, 0, 0, 0}, {0, 0, 20, 0, 30}, {9, 7, 1, 5, 6, 2, 8, 3, 4}},
  };
  for (const Case& c : cases) {
    for (int m = 0; m < 4; ++m) g.agility[m] = c.agility[m];
    for (int e = 0; e < 5; ++e) g.foeAgility[e] = c.foeAgility[e];
    順位設定(g);
    std::array<int, 9> order{};
    for (int i = 0; i < 9; ++i) order[i] = g.turnOrder[i];
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(g.turnIndex, 0);
  }
}

TEST_F(Battle, SetUpFillsSlotsAndAnEmptyMiddleSlotNeverActs) {
  g.ailment[3] = 7;  // a party of three
  g.partySize = 3;
  startBattle(*this, {1, 0, 2});
  EXPECT_EQ(g.foeAilment[0], 0);
  EXPECT_EQ(g.foeAilment[1], 7);
  EXPECT_EQ(g.foeAilment[2], 0);
  EXPECT_EQ(g.foeAilment[3], 7);
  EXPECT_EQ(g.foeHp[2], 80);
  EXPECT_EQ(g.foeMaxHp[2], 80);
  EXPECT_EQ(g.enemySize[2], 4);
  EXPECT_EQ(g.spriteOn[5], 1);
  EXPECT_EQ(g.spriteOn[6], 0);
  EXPECT_EQ(g.spriteOn[7], 1);
  EXPECT_EQ(g.spriteOn[4], 0);  // the absent member is not drawn
  EXPECT_EQ(g.spriteX[7], 478);
  // The fastest is member 0, whose command cross is open now.
  EXPECT_EQ(g.gameMode, Mode::Menu);
  EXPECT_EQ(g.menuScreen, 15);
  EXPECT_EQ(g.actor, 1);
  EXPECT_EQ(g.spriteX[26], 78 - 16);
  EXPECT_EQ(g.spriteY[26], 320 - 32);
  EXPECT_EQ(g.spriteX[29], 78 - 64);
}

TEST_F(Battle, SkippedTurnsAndPoisonAtEveryMemberEntry) {
  startBattle(*this, {1});
  // Everyone but member 0 sleeps; member 0 is poisoned. From the entry
  // after member 0, the sleepers skip until the enemy acts.
  g.ailment[0] = 1;
  g.ailment[1] = g.ailment[2] = g.ailment[3] = 4;
  g.hp[0] = 32;
  g.turnIndex = 0;
  現在ターン(g);
  EXPECT_EQ(g.hp[0], 30);  // 7 % of 32 is 2
  EXPECT_EQ(g.menuScreen, 15);
  次ターン(g);  // members 1..3 sleep: three more poison hits, then the enemy
  EXPECT_EQ(g.hp[0], 24);
  EXPECT_EQ(g.actor, 1);  // enemy 1 (slot 0) is attacking now
  EXPECT_EQ(g.gameMode, Mode::Movement);
  EXPECT_EQ(g.animKind, toInt(Move::EnemyWalksUp));
}

TEST_F(Battle, OutcomeIsFoundBeforeTheNextTurn) {
  startBattle(*this, {1});
  g.ailment[0] = 6;
  g.ailment[1] = 5;
  g.ailment[2] = 7;
  g.ailment[3] = 6;
  次ターン(g);
  EXPECT_EQ(g.battleOutcome, 2);
  EXPECT_EQ(g.gameMode, Mode::Service);
  EXPECT_EQ(g.serviceNo, 0);
}

TEST_F(Battle, DamageFormulaMissesAndAreaHits) {
  startBattle(*this, {1, 1});
  g.actor = 1;
  g.weaponId[0] = 0;
  g.baseAttack[0] = 26;
  g.attackUp[0] = 0;
  int hits = 0, misses = 0;
  for (int n = 0; n < 200; ++n) {
    g.foeHp[0] = 1000;
    g.foeAilment[0] = 0;
    敵ダメージ(g, 1, 1);
    if (g.damage[0] == -1) {
      ++misses;
      EXPECT_EQ(g.foeHp[0], 1000);
    } else {
      ++hits;
      EXPECT_EQ(g.damage[0], 6);  // 26 / 4 = 6.5
      EXPECT_EQ(g.foeHp[0], 994);
    }
    EXPECT_EQ(g.damageShown[0], 1);
    EXPECT_EQ(g.damageShown[1], 0);
  }
  EXPECT_GT(misses, 0);
  EXPECT_GT(hits, misses);
  for (int n = 0; n < 50; ++n) {
    g.foeHp[0] = g.foeHp[1] = 1000;
    g.foeAilment[0] = g.foeAilment[1] = 0;
    敵ダメージ(g, 6, 1.5);
    EXPECT_EQ(g.damage[0], 9);  // 9.75: an area attack never misses
    EXPECT_EQ(g.damage[1], 9);
  }
  g.foeHp[0] = 5;
  g.foeAilment[1] = 6;
  敵ダメージ(g, 6, 1.5);
  EXPECT_EQ(g.foeHp[0], 0);
  EXPECT_EQ(g.foeAilment[0], 6);
  EXPECT_EQ(g.damageShown[1], 0);  // a fallen enemy is not hit again
}

TEST_F(Battle, AccessoriesWardAilmentsAndEveryAilmentNeedsAHealthyMember) {
  using Give = void (*)(GameState&, int);
  const Give gives[] = {味方毒, 味方沈黙, 味方麻痺, 味方催眠, 味方石像化};
  // [accessory][ailment 1..5]: 1 = the ailment takes.
  const int takes[6][5] = {
      {1, 1, 1, 1, 1}, {1, 0, 1, 0, 1}, {1, 1, 0, 1, 1},
      {0, 0, 0, 0, 1}, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1},
  };
  for (int a = 0; a < 6; ++a) {
    for (int k = 0; k < 5; ++k) {
      g.accessoryId[0] = a;
      g.ailment[0] = 0;
      gives[k](g, 1);
      EXPECT_EQ(g.ailment[0], takes[a][k] ? k + 1 : 0) << "accessory " << a << " ailment " << k + 1;
    }
  }
  g.accessoryId[0] = 0;
  g.ailment[0] = 1;
  味方催眠(g, 1);
  EXPECT_EQ(g.ailment[0], 1);  // poisoned: cannot also fall asleep
}

TEST_F(Battle, EnemyAilmentsSpareBossesAndTheFallen) {
  startBattle(*this, {1, 3, 1});
  g.foeAilment[2] = 6;
  敵毒(g, 6);
  EXPECT_EQ(g.foeAilment[0], 1);
  EXPECT_EQ(g.foeAilment[1], 0);  // immune
  EXPECT_EQ(g.foeAilment[2], 6);
  敵石像化(g, 2);
  EXPECT_EQ(g.foeAilment[1], 0);
}

TEST_F(Battle, SpecialChoiceByPatternAndRoll) {
  struct Case {
    int pattern, roll;
    bool allDown;
    int special;
  };
  const Case cases[] = {
      {1, 50, false, 1},  {1, 51, false, 6},   {2, 1, false, 10},   {2, 100, true, 10},
      {3, 81, false, 7},  {4, 10, true, 0},    {4, 81, false, 16},  {6, 90, true, 0},
      {7, 1, false, 14},  {8, 70, false, 17},  {8, 70, true, 12},   {8, 80, true, 13},
      {8, 95, false, 13}, {9, 26, false, 9},   {10, 81, false, 21}, {10, 81, true, 0},
      {11, 59, false, 9}, {12, 73, false, 18}, {12, 73, true, 11},  {12, 100, false, 21},
      {0, 50, false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(specialForRoll(c.pattern, c.roll, c.allDown), c.special)
        << "pattern " << c.pattern << " roll " << c.roll;
}

TEST_F(Battle, SilencedEnemiesAndThoseWithoutAPatternOnlyAttack) {
  startBattle(*this, {3});
  g.foeAilment[0] = 2;
  for (int n = 0; n < 30; ++n) {
    g.actor = 1;
    敵思考(g);
    EXPECT_EQ(g.animKind, toInt(Move::EnemyWalksUp));
  }
  g.partySize = 1;
  g.foeAilment[0] = 0;
  g.foeSpecial[0] = 0;
  敵思考(g);
  EXPECT_EQ(g.foeTarget, 1);
}

TEST_F(Battle, DelaysRunOnTheirTick) {
  const std::pair<double, int> cases[] = {{0.128, 3}, {0.1, 2}, {0.3, 6}, {0.5, 10}, {0.6, 12},
                                          {0.7, 14}, {1.25, 25}, {1.8, 36}};
  for (const auto& [seconds, tick] : cases) {
    タイマー待機初期(g, seconds, static_cast<Step>(99));  // an unknown step: it only stops the tick
    EXPECT_EQ(ticksWhile(Mode::TimedWait), tick) << seconds << " s";
    EXPECT_EQ(g.gameMode, Mode::Idle);
  }
}

TEST_F(Battle, NumbersBounceTwiceAndEndOnTheTwelfthTick) {
  for (const auto& [speedClass, ticks] : {std::pair{0, 12}, std::pair{2, 63}}) {
    startBattle(*this, {1});
    g.speedClass = speedClass;
    g.actor = 1;
    g.foeHp[0] = 1000;
    g.damage.fill(0);
    g.damageShown = {0, 0, 0, 0, 0};
    g.damageShown[0] = 1;
    showNumbers(g, 1, Move::HealOnEnemies);
    EXPECT_EQ(g.spriteOn[10], 1);
    EXPECT_EQ(g.spriteY[10], 133 - 16);
    EXPECT_EQ(ticksWhile(Mode::Movement), ticks) << "speed class " << speedClass;
    EXPECT_EQ(g.spriteOn[10], 0);
  }
}

TEST_F(Battle, OverlaysOverBigEnemiesAreOffset) {
  startBattle(*this, {1, 2});
  showOverlay(g, Overlay::EnemyDamage, 6);
  EXPECT_EQ(g.spriteX[15], 351);
  EXPECT_EQ(g.spriteY[15], 133);
  EXPECT_EQ(g.spriteX[16], 384 + 48);
  EXPECT_EQ(g.spriteY[16], 25 + 48);
  EXPECT_EQ(g.spriteOn[17], 0);  // empty slot
  showOverlay(g, Overlay::EnemyThunder, 2);
  EXPECT_EQ(g.spriteOn[15], 0);
  EXPECT_EQ(g.spriteOn[16], 1);
  EXPECT_EQ(g.battleStep, Step::ThunderOnEnemy);
  EXPECT_EQ(soundsPlayed().back(), 21);
}

TEST_F(Battle, CommandCrossRefusals) {
  struct Case {
    int battleNo, command, spellCount, ailment;
    bool refused;
  };
  const Case cases[] = {
      {0, 0, 1, 0, true}, {1, 3, 1, 0, true}, {0, 4, 0, 0, true}, {0, 4, 2, 2, true}, {0, 2, 0, 0, false},
  };
  for (const Case& c : cases) {
    startBattle(*this, {1});
    g.battleNo = c.battleNo;
    g.spellCount[0] = c.spellCount;
    g.ailment[0] = c.ailment;
    g.battleCommand = c.command;
    soundsPlayed();
    戦い決定(g);
    if (c.refused) {
      EXPECT_EQ(soundsPlayed(), std::vector<int>{2});
      EXPECT_EQ(g.battleCommand, 0);
      EXPECT_EQ(g.menuScreen, 15);
    } else {
      EXPECT_EQ(g.menuScreen, 17);
      EXPECT_EQ(g.battleAction, 1);
    }
  }
}

TEST_F(Battle, AFailedEscapeUsesTheTurnAndASuccessLeaves) {
  startBattle(*this, {1});
  int failed = 0, escaped = 0;
  for (int n = 0; n < 60; ++n) {
    g.turnIndex = 0;
    g.gameMode = Mode::Menu;
    逃走(g);
    if (g.gameMode == Mode::TimedWait) {
      ++failed;
      EXPECT_EQ(g.battleStep, Step::AfterMessage);
    } else {
      ++escaped;
      EXPECT_EQ(g.gameMode, Mode::Transition);
      EXPECT_EQ(g.afterEffect, Continuation::BackToMap);
    }
  }
  EXPECT_GT(failed, 0);
  EXPECT_GT(escaped, failed);
}

// The actor's pointer goes from the screen as soon as the escape is tried:
// a failed escape shows its line over a battle without the pointer.
TEST_F(Battle, AFailedEscapeTakesThePointerOffTheScreen) {
  startBattle(*this, {1});
  g.cursole = Surface{};
  g.cursole.backColour = rgb(1, 2, 3);
  resizeSurface(g.cursole, 32, 32);
  g.cursolem = Surface{};
  g.cursolem.backColour = kBlack;
  resizeSurface(g.cursolem, 32, 32);
  const auto pointerShown = [&] {
    return g.window.pixels[static_cast<std::size_t>((g.spriteY[25] + 8) * g.window.width + g.spriteX[25] + 8)] ==
           rgb(1, 2, 3);
  };
  for (int n = 0; n < 200; ++n) {
    g.turnIndex = 0;
    g.gameMode = Mode::Menu;
    g.spriteOn[25] = 1;
    g.spriteX[25] = 300;
    g.spriteY[25] = 200;
    スプライト(g);
    ASSERT_TRUE(pointerShown());
    逃走(g);
    if (g.gameMode != Mode::TimedWait) continue;  // got away: try again for a failure
    EXPECT_FALSE(pointerShown());
    EXPECT_TRUE(g.Msgbx3.visible);
    return;
  }
  FAIL() << "no failed escape in 200 tries";
}

TEST_F(Battle, AttackRoundTripEndsInTheNextTurn) {
  startBattle(*this, {1});
  g.baseAttack[0] = 400;
  g.keyCode = Key::Right;  // Right
  選択中(g);
  g.keyCode = Key::Enter;
  選択中(g);
  ASSERT_EQ(g.menuScreen, 17);
  g.keyCode = Key::Enter;
  選択中(g);
  EXPECT_EQ(g.animKind, toInt(Move::MemberWalksUp));
  int guard = 0;
  while (g.gameMode != Mode::Service && g.gameMode != Mode::Menu && guard++ < 5000) total_Timer(g);
  // Either the slime fell (victory) or the swing missed and the turn went on.
  if (g.foeAilment[0] == 6) {
    EXPECT_EQ(g.serviceNo, 29);
  } else {
    EXPECT_EQ(g.gameMode, Mode::Menu);
  }
  EXPECT_EQ(g.spriteX[1], 78);  // home again
  EXPECT_EQ(g.memberPose[0], 0);
}

TEST_F(Battle, APotionInBattleHealsTheChosenMemberAndLeavesTheBag) {
  startBattle(*this, {1});
  g.itemKind[1] = 1;
  g.itemName[1] = "薬草";
  g.itemKind[15] = 3;
  g.inventory[0] = 15;  // a weapon: refused in battle
  g.inventory[1] = 1;   // the list is tidied: the potion comes first
  g.hp[0] = 32;
  g.hp[2] = 10;
  g.ailment[1] = 6;  // cannot be pointed at
  g.battleCommand = 1;
  戦い決定(g);
  ASSERT_EQ(g.menuScreen, 2);
  EXPECT_EQ(g.inventory[1], 15);
  g.keyCode = Key::Down;  // Down to the weapon
  選択中(g);
  soundsPlayed();
  g.keyCode = Key::Enter;
  選択中(g);
  EXPECT_EQ(soundsPlayed(), std::vector<int>{2});
  EXPECT_EQ(g.menuScreen, 2);
  g.keyCode = Key::Down;  // Down to an empty slot: taken silently, nothing happens
  選択中(g);
  soundsPlayed();
  g.keyCode = Key::Enter;
  選択中(g);
  EXPECT_EQ(soundsPlayed(), std::vector<int>{});
  EXPECT_EQ(g.menuScreen, 2);
  g.keyCode = Key::Up;  // Up twice to the potion
  選択中(g);
  g.keyCode = Key::Up;
  選択中(g);
  g.keyCode = Key::Enter;
  選択中(g);
  ASSERT_EQ(g.menuScreen, 17);
  EXPECT_EQ(g.targetSide, 0);
  EXPECT_EQ(g.targetCursor, 0);
  EXPECT_EQ(g.targetBlocked[1], 1);
  g.keyCode = Key::Right;  // Right skips the fallen member 1
  選択中(g);
  EXPECT_EQ(g.targetCursor, 2);
  g.keyCode = Key::Enter;
  選択中(g);
  EXPECT_EQ(g.memberPose[0], 2);
  EXPECT_EQ(g.animKind, toInt(Move::ItemRises));
  int guard = 0;
  while (g.gameMode != Mode::Menu && guard++ < 5000) total_Timer(g);
  EXPECT_EQ(g.hp[2], 26);  // 16 more
  EXPECT_EQ(g.inventory[0], 0);
  EXPECT_EQ(g.inventory[1], 15);
}

// A hero fighting alone: the companions who have not joined are nobody to
// heal. At full health both full-recovery items are refused; hurt, the item
// that needs a target offers only the hero.
TEST_F(Battle, FullRecoveryInBattleLooksOnlyAtMembersPresent) {
  struct Case { int item; bool hurt; bool refused; };
  const Case cases[] = {{13, false, true}, {14, false, true}, {13, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.item << (c.hurt ? " hurt" : " well"));
    g.partySize = 1;
    for (int m = 1; m <= 3; ++m) g.ailment[m] = 7;
    startBattle(*this, {1});
    g.itemKind[13] = g.itemKind[14] = 1;
    g.inventory = {};
    g.inventory[0] = c.item;
    g.hp[0] = c.hurt ? 10 : g.maxHp[0];
    g.battleCommand = 1;
    戦い決定(g);
    ASSERT_EQ(g.menuScreen, 2);
    soundsPlayed();
    g.keyCode = Key::Enter;
    選択中(g);
    if (c.refused) {
      EXPECT_EQ(soundsPlayed(), std::vector<int>{2});
      EXPECT_EQ(g.menuScreen, 2);
      EXPECT_EQ(g.inventory[0], c.item);
      continue;
    }
    ASSERT_EQ(g.menuScreen, 17);
    EXPECT_EQ(g.targetCursor, 0);
    EXPECT_EQ(g.targetBlocked, (std::array<int, 5>{0, 1, 1, 1, 1}));
    g.keyCode = Key::Right;  // Right finds nobody else
    選択中(g);
    EXPECT_EQ(g.targetCursor, 0);
  }
}

TEST_F(Battle, RecoveriesByEffect) {
  struct Case {
    int effect, target, ailment, hp, mp;  // member 0 before
    int wantAilment, wantHp, wantMp, shown;
  };
  const Case cases[] = {
      {15, 1, 0, 30, 0, 0, 32, 0, 2},     // 16 HP, capped at the maximum
      {15, 1, 6, 0, 0, 6, 0, 0, 16},      // a fallen member gains nothing; the gain shows
      {18, 1, 1, 10, 5, 1, 10, 20, 15},   // 20 MP on a poisoned member, to the maximum
      {21, 1, 1, 10, 0, 0, 10, 0, -1},    // a cure: no number
      {26, 1, 6, 0, 0, 0, 32, 0, -1},     // back on its feet with full HP
      {27, 1, 6, 0, 3, 0, 32, 20, 32},    // revives, fills MP, shows the gain
  };
  for (const Case& c : cases) {
    startBattle(*this, {1});
    g.actor = 1;
    g.ailment[0] = c.ailment;
    g.hp[0] = c.hp;
    g.mp[0] = c.mp;
    g.effectNo = c.effect;
    g.effectTarget = c.target;
    味方回復アニメ処理後(g);
    EXPECT_EQ(g.ailment[0], c.wantAilment) << "effect " << c.effect;
    EXPECT_EQ(g.hp[0], c.wantHp) << "effect " << c.effect;
    EXPECT_EQ(g.mp[0], c.wantMp) << "effect " << c.effect;
    if (c.shown >= 0) {
      EXPECT_EQ(g.animKind, toInt(Move::HealOnParty));
      EXPECT_EQ(g.damage[0], c.shown) << "effect " << c.effect;
    }
  }
}

TEST_F(Battle, SpellCostsAndTheEnemyHpReading) {
  g.spellCost[31] = 3;
  g.mp[0] = 10;
  g.accessoryId[0] = 5;
  MP消耗(g, 1, 31);
  EXPECT_EQ(g.mp[0], 8);
  startBattle(*this, {1, 2});
  g.foeHp[1] = 77;
  体力敵確認(g, 2);
  EXPECT_EQ(g.damage[0], 20);
  EXPECT_EQ(g.damage[1], 77);
  EXPECT_EQ(g.spriteOn[10], 0);  // drawn for every slot, shown for the chosen one
  EXPECT_EQ(g.spriteOn[11], 1);
  EXPECT_EQ(g.spriteY[11], 25 + 96 - 16);
  EXPECT_EQ(g.animKind, toInt(Move::EnemyHpShown));
}

// The single-target poison spell is paid when it is cast: backing out of its
// target choice, again and again, costs nothing.
TEST_F(Battle, ThePoisonSpellIsPaidOnlyWhenCast) {
  startBattle(*this, {1});
  g.spellCount[0] = 1;
  g.memberSpellId[0][0] = 23;
  g.memberSpellCost[0][0] = 4;
  g.spellCost[23] = 4;
  g.mp[0] = 10;
  for (int round = 0; round < 3; ++round) {
    g.battleCommand = 4;
    戦い決定(g);
    ASSERT_EQ(g.menuScreen, 21);
    g.keyCode = Key::Enter;
    選択中(g);
    ASSERT_EQ(g.menuScreen, 17);
    EXPECT_EQ(g.mp[0], 10);
    if (round == 2) break;
    g.keyCode = Key::Cancel;  // Shift: back to the command cross
    選択中(g);
    ASSERT_EQ(g.menuScreen, 15);
    EXPECT_EQ(g.mp[0], 10);
  }
  g.keyCode = Key::Enter;
  選択中(g);
  EXPECT_EQ(g.mp[0], 6);
  EXPECT_EQ(g.foeAilment[0], 1);
}

TEST_F(Battle, AnEnemyHealMayPickAnUnhurtEnemy) {
  startBattle(*this, {1, 1});
  g.foeHp[1] = 5;
  g.effectNo = 2;
  g.effectTarget = 1;  // unhurt
  敵回復アニメ処理後(g);
  EXPECT_EQ(g.damage[0], 0);
  EXPECT_EQ(g.damageShown[0], 1);
  EXPECT_EQ(g.foeHp[1], 5);
  g.effectNo = 4;  // all standing enemies
  敵回復アニメ処理後(g);
  EXPECT_EQ(g.foeHp[1], 15);
}

// --- Victory ------------------------------------------------------------------

struct Victory : BattleFixture {
  void win(std::vector<int> ids) {
    formation(std::move(ids));
    g.mapNo = 4;
    g.mapEncounterGroup[3] = 0;
    敵遭遇(g, g.battleNo);
    for (int e = 0; e < 5; ++e)
      if (g.foeAilment[e] != 7) g.foeAilment[e] = 6;
    evttr2(g, 29);
  }
  // Runs the victory until it leaves mode 6, answering key waits.
  void play() {
    for (int n = 0; n < 10000 && g.gameMode == Mode::Service; ++n) {
      if (g.sceneStep == 3) g.keyCode = Key::Enter;
      total_Timer(g);
      platform.musicMode = "stopped";  // every tune ends at once
      Timer1_Timer(g);
    }
  }
};

TEST_F(Victory, OneStandingMemberTakesTheWholeShare) {
  g.ailment[1] = 6;
  g.ailment[2] = 5;
  g.ailment[3] = 7;
  g.partySize = 3;
  win({2, 2});  // 2 x 40 exp, 2 x 90 gold
  play();
  EXPECT_EQ(g.gold, 180);
  EXPECT_EQ(g.exp[0], 80);
  EXPECT_EQ(g.exp[1], 0);
  EXPECT_EQ(g.exp[2], 0);
  EXPECT_EQ(g.level[0], 2);  // 80 passes 50 and 100, but one level a victory
  EXPECT_EQ(g.expToNext[0], 100);
  EXPECT_EQ(g.gameMode, Mode::Transition);
  EXPECT_EQ(g.afterEffect, Continuation::BackToMap);
}

TEST_F(Victory, ANewSpellAtExactlyItsLevelAndTheCapAt64) {
  g.partySize = 2;
  g.ailment[2] = g.ailment[3] = 7;
  g.learnLevel[0][0] = 2;
  g.learnSpell[0][0] = 1;
  g.spellName[1] = "ヒール";
  g.learnLevel[1][0] = 3;
  g.level[1] = 64;
  g.exp[0] = 49;
  win({1});
  play();
  EXPECT_EQ(g.level[0], 2);
  EXPECT_EQ(g.spellCount[0], 1);
  EXPECT_EQ(g.level[1], 64);
  EXPECT_EQ(g.exp[1], -9999);
  EXPECT_EQ(g.exp[0], 49 + 5);  // 10 shared by two
}

TEST_F(Victory, TheLastBossGivesNothingAndScriptedBattlesGoOnWithTheStory) {
  const std::pair<int, int> cases[] = {{9, 44}, {1, 6}, {2, 13}, {3, 22}, {5, 28}, {6, 33}, {7, 40}, {8, 42}};
  for (const auto& [battle, scene] : cases) {
    g.gold = 0;
    g.exp[0] = 0;
    g.battleNo = battle;
    win({1});
    play();
    EXPECT_EQ(g.gameMode, Mode::Scene) << "battle " << battle;
    EXPECT_EQ(g.sceneNo, scene) << "battle " << battle;
    EXPECT_EQ(g.gold, battle == 9 ? 0 : 32);
  }
}

TEST_F(Battle, DefeatPlaysTheDirgeThenTheTitle) {
  evttr2(g, 0);
  for (int n = 0; n < 2000 && g.gameMode == Mode::Service; ++n) {
    total_Timer(g);
    platform.musicMode = "stopped";
    Timer1_Timer(g);
  }
  EXPECT_EQ(g.gameMode, Mode::Scene);
  EXPECT_EQ(g.sceneNo, 1);
}

TEST_F(Battle, TheTargetLabelStaysOnTheScreen) {
  startBattle(*this, {1, 1, 1, 1, 1});
  for (int s = 0; s < 5; ++s) g.foeName[s] = "ながいながいなまえ";  // nine characters
  g.battleCommand = 2;
  戦い決定(g);
  ASSERT_EQ(g.menuScreen, 17);
  ASSERT_EQ(g.targetSide, 1);
  std::set<int> seen;
  for (int step = 0; step < 10; ++step) {
    seen.insert(g.targetCursor);
    SCOPED_TRACE("enemy slot " + std::to_string(g.targetCursor));
    EXPECT_GE(g.name_c.top, 0);
    EXPECT_GE(g.name_c.left, 0);
    EXPECT_LE(g.name_c.left + g.name_c.width + 4, 736);  // the frame included
    EXPECT_EQ(g.name_c.width, 9 * 32);
    g.keyCode = step < 5 ? Key::Right : Key::Down;  // right through the slots, then down
    選択中(g);
  }
  EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
}  // namespace lv::test
