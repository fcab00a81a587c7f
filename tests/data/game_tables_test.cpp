#include "data/game_tables.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/fake_platform.h"
#include "support/shipped_texts.h"
#include "quiz_file.h"

namespace lv {
namespace {

// The smallest word files that start-up accepts.
void minimalTextFiles(test::FakePlatform& p) {
  p.files["text\\scenario.txt"] = "0-0\tＰ00：ふう、完成だ。寝よう。\n";
  p.files["text\\quiz.txt"] = test::quizLines(0, 0, 20) + test::quizLines(1, 0, 20);
  p.files["text\\staffroll.txt"] = "0\t★Staff★\n203\t*\n";
  p.files["text\\names.txt"] =
      "companion1\tアオ\ncompanion2\tベニ\ncompanion3\tミドリ\nhero\tユウ\nplate53\t甲\nplate54\t乙\n";
  for (const char* f : {"tables.txt", "menus.txt", "battle.txt", "prices.txt"})  // the tables are checked by their names
    p.files[std::string("text\\") + f] = test::shippedText(f);
}

struct Tables : ::testing::Test {
  test::FakePlatform platform;
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  void SetUp() override {
    minimalTextFiles(platform);
    g->platform = &platform;
    setFixedNames(*g);
    メインデータ展開(*g);
    buildMemberSpellLists(*g);
  }
};

TEST_F(Tables, SpellsItemsAndEquipmentHoldTheirValues) {
  EXPECT_EQ(g->spellName[1], "ヒーリングα");
  EXPECT_EQ(g->spellPower[7], 9999);
  EXPECT_EQ(g->spellCost[32], 32);
  EXPECT_EQ(g->spellUse[15], 2);
  EXPECT_EQ(g->spellText[11], "味方一人の石像化回復");
  EXPECT_EQ(g->spellPower[9], 0);  // a cure takes no strength from the table
  // Item 36 and spell 10 share a name.
  EXPECT_EQ(g->itemName[36], g->spellName[10]);
  EXPECT_EQ(g->itemPrice[14], 30000);
  EXPECT_EQ(g->itemKind[43], 2);
  EXPECT_EQ(g->itemName[0], "");
  // Index 0 of every equipment list adds nothing.
  EXPECT_EQ(g->weaponAttack[0], 0);
  EXPECT_EQ(g->armorDefense[0], 0);
  EXPECT_EQ(g->weaponAttack[11], 256);
  EXPECT_EQ(g->accessoryItem[5], 42);
}

// Every equipment list entry names an item of the matching kind, so the
// equipment column of the item table and the lists agree.
TEST_F(Tables, EquipmentListsPointAtItemsOfTheirKind) {
  for (int w = 1; w <= 11; ++w) EXPECT_EQ(g->itemKind[g->weaponItem[w]], 3) << "weapon " << w;
  for (int a = 1; a <= 9; ++a) EXPECT_EQ(g->itemKind[g->armorItem[a]], 4) << "armour " << a;
  for (int a = 1; a <= 5; ++a) EXPECT_EQ(g->itemKind[g->accessoryItem[a]], 5) << "accessory " << a;
  EXPECT_EQ(g->weaponItem[2], 18);  // the list order is not the item order
  // The China dresses fit companion 1 only.
  for (int a = 6; a <= 9; ++a)
    for (int m = 0; m <= 3; ++m) EXPECT_EQ(g->armorAllowed[m][a], m == 1 ? 1 : 0);
  for (int m = 0; m <= 3; ++m) EXPECT_EQ(g->armorAllowed[m][5], 1);
}

TEST_F(Tables, ShopGoodsEndAtTheirCount) {
  const int counts[] = {3, 5, 7, 6, 5, 3, 10, 7, 10};
  for (int shop = 0; shop <= 8; ++shop) {
    EXPECT_EQ(g->stockCount[shop], counts[shop]);
    for (int k = 0; k < g->stockCount[shop]; ++k) EXPECT_NE(g->stock[shop][k], 0);
    for (int k = g->stockCount[shop]; k <= 10; ++k) EXPECT_EQ(g->stock[shop][k], 0);
  }
  EXPECT_EQ(g->stock[8][9], 43);
}

TEST_F(Tables, PlacesWarpsAndChests) {
  EXPECT_EQ(g->placeName[0], "自分の寝室");
  EXPECT_EQ(g->placeName[54], "ゲアゲス城・屋上");
  EXPECT_EQ(g->mapEncounterGroup[2], -1);
  EXPECT_EQ(g->mapEncounterGroup[34], 13);
  EXPECT_EQ(g->mapEncounterGroup[43], 14);
  // Each warp destination shows the place it leads to.
  const char* places[] = {"マンスタウン", "廃墟", "チェノルタウン", "えみゅーず02前", "海岸",
                          "アクア島", "変電所前", "ワープマシーン前", "スカイタウン", "ゲアゲス城前"};
  for (int k = 0; k <= 9; ++k) EXPECT_EQ(g->placeName[g->warpMap[k]], places[k]) << k;
  EXPECT_EQ(g->warpStart[0], 4);
  EXPECT_EQ(g->warpStart[6], 1);
  const int chests[22] = {18, -1, -1, -1, 28, 17, 19, 3, -1, -1, 5, 29, 33, 37, -1, -1, -1, -1, 38, 10, -1, -1};
  for (int n = 1; n <= 22; ++n) EXPECT_EQ(g->chestItem[n - 1], chests[n - 1]) << "chest " << n;
  EXPECT_EQ(g->chestItem[22], 0);
}

TEST_F(Tables, BattlePositionsAndFormations) {
  EXPECT_EQ(g->battlePos[0][0][0], 78);
  EXPECT_EQ(g->battlePos[1][3][0], 474);
  EXPECT_EQ(g->battlePos[0][4][1], 441);
  EXPECT_EQ(g->battlePos[1][1][1], 25);
  EXPECT_EQ(g->battlePos[0][4][0], -10);
  // Group 9 fights exactly the formations of group 8.
  for (int f = 0; f <= 9; ++f)
    for (int slot = 0; slot <= 4; ++slot) EXPECT_EQ(g->formation[slot][f][9], g->formation[slot][f][8]);
  EXPECT_EQ(g->formation[2][8][9], 20);
  // The boss groups hold one formation, with the boss alone in the middle.
  const int bosses[][2] = {{3, 9}, {5, 13}, {7, 16}, {10, 21}, {11, 22}, {15, 28}, {16, 29}, {17, 30}, {18, 31}};
  for (auto [group, boss] : bosses) {
    EXPECT_EQ(g->groupFormations[group], 1);
    for (int slot = 0; slot <= 4; ++slot) EXPECT_EQ(g->formation[slot][0][group], slot == 2 ? boss : 0);
    EXPECT_EQ(g->enemyImmune[boss], 1);
  }
  EXPECT_EQ(g->groupFormations[12], 4);
  EXPECT_EQ(g->formation[4][1][12], 14);
  EXPECT_EQ(g->groupBackground[18], 9);
  // Formations past a group's count are empty.
  for (int slot = 0; slot <= 4; ++slot) EXPECT_EQ(g->formation[slot][3][0], 0);
}

TEST_F(Tables, EnemyRows) {
  EXPECT_EQ(g->enemyName[31], "ゲアゲス");
  EXPECT_EQ(g->enemyHp[28], 2048);
  EXPECT_EQ(g->enemyGold[30], 0);
  EXPECT_EQ(g->enemyExp[30], 8000);
  EXPECT_EQ(g->enemyScale[30], 2);
  EXPECT_EQ(g->enemySpecial[25], 8);
  // Enemies 17..19 share every number.
  for (int id : {18, 19}) {
    EXPECT_EQ(g->enemyHp[id], g->enemyHp[17]);
    EXPECT_EQ(g->enemyAttack[id], g->enemyAttack[17]);
    EXPECT_EQ(g->enemyGold[id], g->enemyGold[17]);
  }
  int immune = 0;
  for (int id = 0; id <= 32; ++id) immune += g->enemyImmune[id];
  EXPECT_EQ(immune, 9);  // exactly the nine bosses
  EXPECT_EQ(g->enemyName[0], "");
}

TEST_F(Tables, SoundEffectFilesAndFixedNames) {
  EXPECT_EQ(g->seFile[0], "Decision.wav");
  EXPECT_EQ(g->seFile[13], "chime.wav");
  EXPECT_EQ(g->seFile[36], "Sthealin.wav");
  EXPECT_EQ(g->seFile[37], "");
  EXPECT_EQ(g->ailmentName[6], "戦闘不能");
  EXPECT_EQ(g->currencyUnit, "G");
  EXPECT_EQ(g->memberName[2], "ベニ");
  EXPECT_EQ(g->memberName[0], "");  // the hero is named by the player
  EXPECT_EQ(g->defaultHeroName, "ユウ");
}

TEST_F(Tables, LearningTableAndSpellLists) {
  EXPECT_EQ(g->learnSpell[0][1], 32);
  EXPECT_EQ(g->learnLevel[0][1], 0);
  EXPECT_EQ(g->learnLevel[0][0], 5);
  EXPECT_EQ(g->learnSpell[8][0], 0);
  EXPECT_EQ(g->learnSpell[8][3], -1);
  for (int m = 0; m <= 3; ++m) {
    EXPECT_EQ(g->learnLevel[8][m], 9999);
    for (int slot = 1; slot <= 8; ++slot) EXPECT_GT(g->learnLevel[slot][m], g->learnLevel[slot - 1][m]);
  }
  // Companion 3's list: slot 4 is spell 28.
  EXPECT_EQ(g->memberSpellId[3][4], 28);
  EXPECT_EQ(g->memberSpellName[3][4], "スタチュー");
  EXPECT_EQ(g->memberSpellCost[3][4], 70);
  EXPECT_EQ(g->memberSpellUse[3][4], 2);
  EXPECT_EQ(g->memberSpellPower[0][6], 9999);
  EXPECT_EQ(g->memberSpellText[0][0], "味方一人のHPを10回復");
  // Companion 1's steel fist hides until the secret art is learned.
  EXPECT_EQ(g->memberSpellName[1][0], "？？？？？？？");
  EXPECT_EQ(g->memberSpellText[1][0], "まだ使用できません。");
  EXPECT_EQ(g->memberSpellCost[1][0], 32);
  revealSecretArtSpell(*g);
  EXPECT_EQ(g->memberSpellName[1][0], "スチールフィスト");
  EXPECT_EQ(g->memberSpellText[1][0], "敵1体に鋼鉄のパンチ");
}

}  // namespace
}  // namespace lv
