#include "data/game_tables.h"

#include <iterator>

#include "data/text_tables.h"

namespace lv {

namespace {

// A spell whose strength does not come from the table has power 0 ("—").
// Names and descriptions are in text\tables.txt.
struct SpellRow {
  int id;
  int use, power, cost;
};
constexpr SpellRow kSpells[] = {
    {1, 1, 10, 5},
    {2, 1, 50, 20},
    {3, 1, 100, 70},
    {4, 1, 10, 15},
    {5, 1, 50, 45},
    {6, 1, 100, 200},
    {7, 1, 9999, 100},
    {8, 1, 9999, 270},
    {9, 1, 0, 8},
    {10, 1, 0, 20},
    {11, 1, 0, 28},
    {12, 1, 0, 14},
    {13, 1, 0, 25},
    {14, 1, 0, 100},
    {15, 2, 0, 10},
    {16, 2, 0, 25},
    {17, 2, 0, 15},
    {18, 2, 0, 40},
    {19, 2, 0, 20},
    {20, 2, 0, 45},
    {21, 2, 0, 25},
    {22, 2, 0, 55},
    {23, 2, 0, 15},
    {24, 2, 0, 45},
    {25, 2, 0, 45},
    {26, 2, 0, 45},
    {27, 2, 0, 45},
    {28, 2, 0, 70},
    {29, 2, 0, 20},
    {30, 2, 0, 20},
    {31, 2, 0, 10},
    {32, 2, 0, 32},
};

// Learning slot k of a member: the spell, known from that level on.
struct Learned {
  int spell, level;
};
constexpr int kEndLevel = 9999;
// Columns: hero, companion 1, companion 2, companion 3.
constexpr Learned kLearning[9][4] = {
    /* 0 */ {{1, 5}, {32, 0}, {15, 1}, {17, 20}},
    /* 1 */ {{2, 10}, {9, 20}, {16, 25}, {18, 25}},
    /* 2 */ {{4, 15}, {10, 24}, {21, 30}, {19, 30}},
    /* 3 */ {{5, 20}, {25, 27}, {22, 35}, {20, 35}},
    /* 4 */ {{3, 25}, {12, 33}, {23, 40}, {28, 40}},
    /* 5 */ {{6, 30}, {13, 36}, {24, 45}, {29, 45}},
    /* 6 */ {{7, 45}, {11, 39}, {26, 50}, {30, 50}},
    /* 7 */ {{8, 55}, {14, 43}, {27, 55}, {31, 55}},
    /* 8 */ {{0, kEndLevel}, {-1, kEndLevel}, {-1, kEndLevel}, {-1, kEndLevel}},
};

struct ShopRow {
  int shop, count;
  int goods[11];
};
constexpr ShopRow kShops[] = {
    {0, 3, {1, 4, 7}},
    {1, 5, {15, 20, 16, 26, 27}},
    {2, 7, {1, 2, 7, 4, 9, 8, 43}},
    {3, 6, {16, 17, 18, 20, 28, 31}},
    {4, 5, {32, 35, 36, 42, 43}},
    {5, 3, {39, 40, 41}},
    {6, 10, {19, 21, 22, 29, 33, 2, 5, 37, 43, 10}},
    {7, 7, {23, 24, 25, 29, 30, 34, 38}},
    {8, 10, {2, 3, 5, 6, 10, 11, 12, 13, 14, 43}},
};

constexpr int kNoBattles = -1;
struct PlaceRow {
  int index;  // map number - 1
  int group;
};
constexpr PlaceRow kPlaces[] = {
    {0, kNoBattles},
    {1, kNoBattles},
    {2, kNoBattles},
    {3, 0},
    {4, 1},
    {5, 0},
    {6, 2},
    {7, 2},
    {8, 2},
    {9, 2},
    {10, kNoBattles},
    {11, kNoBattles},
    {12, kNoBattles},
    {13, kNoBattles},
    {14, 4},
    {15, 4},
    {16, 4},
    {17, 4},
    {18, 4},
    {19, kNoBattles},
    {20, kNoBattles},
    {21, kNoBattles},
    {22, kNoBattles},
    {23, 6},
    {24, kNoBattles},
    {25, kNoBattles},
    {26, kNoBattles},
    {27, kNoBattles},
    {28, kNoBattles},
    {29, 8},
    {30, 9},
    {31, 9},
    {32, 12},
    {33, kNoBattles},
    {34, 13},
    {35, kNoBattles},
    {36, kNoBattles},
    {37, kNoBattles},
    {38, 14},
    {39, 14},
    {40, kNoBattles},
    {41, 14},
    {42, 14},
    {43, 14},
    {44, kNoBattles},
    {45, kNoBattles},
    {46, kNoBattles},
    {47, kNoBattles},
    {48, kNoBattles},
    {49, kNoBattles},
    {50, kNoBattles},
    {51, kNoBattles},
    {52, kNoBattles},
    {53, kNoBattles},
    {54, kNoBattles},
};

struct WarpRow {
  int k, map, start;  // map number - 1
};
constexpr WarpRow kWarps[] = {
    {0, 2, 4},  {1, 4, 0},  {2, 11, 0}, {3, 19, 0}, {4, 22, 0},
    {5, 23, 0}, {6, 28, 1}, {7, 33, 0}, {8, 37, 0}, {9, 47, 0},
};

constexpr int kFixedByChest = -1;  // a golden statue or a crystal
// Chest 1 first.
constexpr int kChestItems[22] = {
    18, -1, -1, -1, 28, 17, 19, 3, -1, -1, 5,
    29, 33, 37, -1, -1, -1, -1, 38, 10, -1, -1,
};

struct HomeRow {
  int slot, partyX, partyY, enemyX, enemyY;
};
constexpr HomeRow kHomePositions[] = {
    {0, 78, 320, 351, 133},
    {1, 102, 385, 384, 25},
    {2, 127, 450, 478, 111},
    {3, 193, 474, 543, 167},
    {4, -10, -10, 441, 221},
};

// Five enemy ids per formation, slot 0 first; 0 = empty slot.
struct GroupRow {
  int group, background, sameAs;  // sameAs >= 0: the formations of that group
  int formations[9][5];
};
constexpr int kOwn = -1;
constexpr GroupRow kGroups[] = {
    {0, 1, kOwn, {{0, 0, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 1, 1, 1, 0}}},
    {1, 2, kOwn, {{0, 0, 2, 0, 0}, {0, 2, 2, 0, 0}, {0, 0, 3, 0, 0}, {0, 3, 3, 0, 0}, {0, 2, 3, 2, 0},
                  {0, 0, 4, 0, 0}, {0, 4, 4, 0, 0}, {0, 5, 5, 0, 0}, {0, 2, 5, 2, 0}}},
    {2, 3, kOwn, {{0, 0, 6, 0, 0}, {0, 6, 6, 0, 0}, {0, 0, 7, 0, 0}, {0, 7, 7, 0, 0}, {0, 0, 8, 0, 0},
                  {0, 8, 8, 0, 0}, {0, 7, 6, 8, 0}, {0, 7, 7, 7, 0}, {0, 8, 8, 8, 0}}},
    {3, 3, kOwn, {{0, 0, 9, 0, 0}}},
    {4, 3, kOwn, {{0, 0, 10, 0, 0}, {0, 10, 10, 0, 0}, {0, 0, 11, 0, 0}, {0, 11, 11, 0, 0},
                  {0, 11, 10, 0, 0}, {0, 0, 12, 0, 0}, {0, 12, 12, 0, 0}, {0, 12, 11, 10, 0}}},
    {5, 4, kOwn, {{0, 0, 13, 0, 0}}},
    {6, 2, kOwn, {{0, 0, 14, 0, 0}, {0, 14, 14, 0, 0}, {0, 0, 15, 0, 0}, {0, 15, 15, 0, 0},
                  {0, 14, 15, 14, 0}}},
    {7, 5, kOwn, {{0, 0, 16, 0, 0}}},
    {8, 6, kOwn, {{0, 0, 17, 0, 0}, {0, 17, 17, 0, 0}, {0, 0, 18, 0, 0}, {0, 18, 18, 0, 0},
                  {0, 0, 19, 0, 0}, {0, 19, 19, 0, 0}, {0, 0, 20, 0, 0}, {0, 20, 20, 0, 0},
                  {0, 17, 20, 19, 0}}},
    {9, 7, 8, {}},
    {10, 7, kOwn, {{0, 0, 21, 0, 0}}},
    {11, 7, kOwn, {{0, 0, 22, 0, 0}}},
    {12, 1, kOwn, {{0, 1, 8, 14, 0}, {1, 1, 8, 14, 14}, {1, 8, 14, 14, 1}, {0, 8, 8, 14, 14}}},
    {13, 8, kOwn, {{0, 0, 23, 0, 0}, {0, 23, 23, 0, 0}, {0, 0, 24, 0, 0}, {0, 24, 24, 0, 0},
                   {0, 23, 24, 23, 0}}},
    {14, 3, kOwn, {{0, 0, 25, 0, 0}, {0, 25, 25, 0, 0}, {0, 0, 26, 0, 0}, {0, 25, 26, 0, 0},
                   {0, 0, 27, 0, 0}, {0, 27, 27, 0, 0}}},
    {15, 7, kOwn, {{0, 0, 28, 0, 0}}},
    {16, 3, kOwn, {{0, 0, 29, 0, 0}}},
    {17, 3, kOwn, {{0, 0, 30, 0, 0}}},
    {18, 9, kOwn, {{0, 0, 31, 0, 0}}},
};
// sameAs indexes kGroups by group number.
constexpr bool groupsInOrder() {
  for (int i = 0; i < static_cast<int>(std::size(kGroups)); ++i)
    if (kGroups[i].group != i) return false;
  return true;
}
static_assert(groupsInOrder());

// How many formations each group lists, groups 0..18.
constexpr int kGroupFormations[] = {3, 9, 9, 1, 8, 1, 5, 1, 9, 9, 1, 1, 4, 5, 6, 1, 1, 1, 1};

struct WeaponRow {
  int index, item, attack;
};
constexpr WeaponRow kWeapons[] = {
    {1, 15, 10}, {2, 18, 55}, {3, 16, 20}, {4, 17, 40},  {5, 19, 80},   {6, 20, 25},
    {7, 21, 64}, {8, 22, 70}, {9, 23, 99}, {10, 24, 127}, {11, 25, 256},
};

// Who may wear it: hero, companion 1, companion 2, companion 3.
struct ArmourRow {
  int index, item, defense;
  int allowed[4];
};
constexpr ArmourRow kArmour[] = {
    {1, 26, 10, {1, 1, 1, 1}},  {2, 27, 20, {1, 1, 1, 1}},  {3, 28, 40, {1, 1, 1, 1}},
    {4, 29, 70, {1, 1, 1, 1}},  {5, 30, 100, {1, 1, 1, 1}}, {6, 31, 16, {0, 1, 0, 0}},
    {7, 32, 32, {0, 1, 0, 0}},  {8, 33, 64, {0, 1, 0, 0}},  {9, 34, 99, {0, 1, 0, 0}},
};

struct AccessoryRow {
  int index, item;
};
constexpr AccessoryRow kAccessories[] = {{1, 35}, {2, 36}, {3, 37}, {4, 38}, {5, 42}};

struct ItemRow {
  int id;
  int price, kind;
};
constexpr ItemRow kItems[] = {
    {0, 0, 0},
    {1, 64, 1},
    {2, 189, 1},
    {3, 450, 1},
    {4, 256, 1},
    {5, 700, 1},
    {6, 1500, 1},
    {7, 150, 1},
    {8, 300, 1},
    {9, 500, 1},
    {10, 3000, 1},
    {11, 4000, 1},
    {12, 7000, 1},
    {13, 10000, 1},
    {14, 30000, 1},
    {15, 10, 3},
    {16, 100, 3},
    {17, 200, 3},
    {18, 500, 3},
    {19, 2000, 3},
    {20, 100, 3},
    {21, 1000, 3},
    {22, 1500, 3},
    {23, 2700, 3},
    {24, 4000, 3},
    {25, 7700, 3},
    {26, 10, 4},
    {27, 80, 4},
    {28, 400, 4},
    {29, 7000, 4},
    {30, 17000, 4},
    {31, 1500, 4},
    {32, 2800, 4},
    {33, 5800, 4},
    {34, 7800, 4},
    {35, 1000, 5},
    {36, 2500, 5},
    {37, 5000, 5},
    {38, 8000, 5},
    {39, 70, 1},
    {40, 80, 1},
    {41, 80, 1},
    {42, 20, 5},
    {43, 50, 2},
};

// The file of effect n is "se\" + kSoundEffects[n].
constexpr const char* kSoundEffects[] = {
    /*  0 */ "Decision.wav", "select.wav",   "Buzzer.wav",   "Atack.wav",    "Atack2.wav",
    /*  5 */ "stundm.wav",   "Crack.wav",    "Crash.wav",    "hphealin.wav", "Mphealin.wav",
    /* 10 */ "EXPLOSIO.wav", "redister.wav", "elevato2.wav", "chime.wav",    "elevator.wav",
    /* 15 */ "Swing.wav",    "itemuse.wav",  "fire.wav",     "falled.wav",   "crash.wav",
    /* 20 */ "Ice.wav",      "thunder.wav",  "ELECT.wav",    "powerup.wav",  "encount.wav",
    /* 25 */ "Bow.wav",      "Gun1.wav",     "Gun2.wav",     "falled.wav",   "Atack2.wav",
    /* 30 */ "shot2.wav",    "shot3.wav",    "EXPLOSIO.wav", "treasure.wav", "elelock.wav",
    /* 35 */ "sound.wav",    "Sthealin.wav",
};

struct EnemyRow {
  int id;
  int hp, attack, defense, agility, exp, gold, special, scale, immune;
};
constexpr EnemyRow kEnemies[] = {
    {1, 18, 32, 4, 10, 10, 32, 0, 1, 0},
    {2, 27, 45, 5, 14, 15, 48, 0, 1, 0},
    {3, 38, 200, 6, 24, 40, 64, 0, 2, 0},
    {4, 49, 180, 5, 33, 55, 35, 0, 2, 0},
    {5, 70, 200, 5, 50, 90, 50, 0, 2, 0},
    {6, 80, 300, 6, 70, 140, 80, 0, 1, 0},
    {7, 55, 200, 5, 40, 70, 60, 0, 1, 0},
    {8, 25, 45, 5, 20, 20, 50, 0, 1, 0},
    {9, 300, 800, 13, 80, 560, 320, 0, 4, 1},
    {10, 70, 500, 7, 70, 100, 120, 0, 2, 0},
    {11, 100, 550, 7, 68, 120, 150, 1, 2, 0},
    {12, 120, 640, 8, 150, 150, 170, 2, 2, 0},
    {13, 580, 1000, 16, 100, 800, 720, 3, 4, 1},
    {14, 70, 500, 7, 70, 100, 160, 5, 1, 0},
    {15, 200, 1000, 10, 80, 240, 300, 4, 2, 0},
    {16, 800, 1500, 17, 70, 1500, 1024, 0, 4, 1},
    {17, 64, 1500, 15, 80, 500, 700, 0, 1, 0},
    {18, 64, 1500, 15, 80, 500, 700, 0, 1, 0},
    {19, 64, 1500, 15, 80, 500, 700, 0, 1, 0},
    {20, 78, 1500, 17, 80, 700, 880, 0, 1, 0},
    {21, 1000, 1700, 16, 77, 2000, 1600, 6, 4, 1},
    {22, 1500, 2500, 20, 20, 3000, 2400, 0, 4, 1},
    {23, 100, 1500, 18, 70, 1024, 1000, 5, 1, 0},
    {24, 100, 2000, 18, 70, 1024, 1200, 5, 1, 0},
    {25, 127, 1500, 17, 100, 1599, 1500, 8, 2, 0},
    {26, 77, 1400, 20, 70, 2000, 777, 0, 1, 0},
    {27, 200, 1400, 15, 90, 1300, 1000, 7, 2, 0},
    {28, 2048, 3300, 22, 128, 3200, 3000, 9, 4, 1},
    {29, 3000, 4000, 24, 100, 5000, 4096, 10, 4, 1},
    {30, 4100, 6000, 25, 150, 8000, 0, 11, 2, 1},
    {31, 5000, 6660, 28, 170, 0, 0, 12, 4, 1},
};

// --- The fills, one per table, in the order メインデータ展開 runs them -------

void spellTable(GameState& g) {
  for (const SpellRow& s : kSpells) {
    g.spellUse[s.id] = s.use;
    g.spellPower[s.id] = s.power;
    g.spellCost[s.id] = s.cost;
  }
}

void learningTable(GameState& g) {
  for (int slot = 0; slot <= 8; ++slot)
    for (int m = 0; m <= 3; ++m) {
      g.learnSpell[slot][m] = kLearning[slot][m].spell;
      g.learnLevel[slot][m] = kLearning[slot][m].level;
    }
}

void shopStock(GameState& g) {
  for (const ShopRow& s : kShops) {
    g.stockCount[s.shop] = s.count;
    for (int k = 0; k < s.count; ++k) g.stock[s.shop][k] = s.goods[k];
  }
}

void placeNames(GameState& g) {
  for (const PlaceRow& p : kPlaces) {
    g.mapEncounterGroup[p.index] = p.group;
  }
}

void warpDestinations(GameState& g) {
  for (const WarpRow& w : kWarps) {
    g.warpMap[w.k] = w.map;
    g.warpStart[w.k] = w.start;
  }
}

void battleHomePositions(GameState& g) {
  constexpr int x = 0, y = 1, party = 0, enemies = 1;
  for (const HomeRow& h : kHomePositions) {
    g.battlePos[x][h.slot][party] = h.partyX;
    g.battlePos[y][h.slot][party] = h.partyY;
    g.battlePos[x][h.slot][enemies] = h.enemyX;
    g.battlePos[y][h.slot][enemies] = h.enemyY;
  }
}

void chestContents(GameState& g) {
  for (int n = 1; n <= 22; ++n) g.chestItem[n - 1] = kChestItems[n - 1];
}

void groupBackgroundsAndCounts(GameState& g) {
  for (const GroupRow& r : kGroups) g.groupBackground[r.group] = r.background;
  for (int group = 0; group < static_cast<int>(std::size(kGroupFormations)); ++group)
    g.groupFormations[group] = kGroupFormations[group];
}

void formations(GameState& g) {
  for (const GroupRow& r : kGroups) {
    const GroupRow& source = r.sameAs == kOwn ? r : kGroups[r.sameAs];
    for (int f = 0; f < kGroupFormations[r.group]; ++f)
      for (int slot = 0; slot <= 4; ++slot) g.formation[slot][f][r.group] = source.formations[f][slot];
  }
}

void weaponList(GameState& g) {
  for (const WeaponRow& w : kWeapons) {
    g.weaponItem[w.index] = w.item;
    g.weaponAttack[w.index] = w.attack;
  }
}

void armourList(GameState& g) {
  for (const ArmourRow& a : kArmour) {
    g.armorItem[a.index] = a.item;
    g.armorDefense[a.index] = a.defense;
  }
}

void accessoryList(GameState& g) {
  for (const AccessoryRow& a : kAccessories) g.accessoryItem[a.index] = a.item;
}

void armourPermissions(GameState& g) {
  for (const ArmourRow& a : kArmour)
    for (int m = 0; m <= 3; ++m) g.armorAllowed[m][a.index] = a.allowed[m];
}

void itemTable(GameState& g) {
  for (const ItemRow& i : kItems) {
    g.itemPrice[i.id] = i.price;
    g.itemKind[i.id] = i.kind;
  }
}

void soundEffectFiles(GameState& g) {
  for (int n = 0; n < static_cast<int>(std::size(kSoundEffects)); ++n) g.seFile[n] = kSoundEffects[n];
}

}  // namespace

void setFixedNames(GameState& g) {
  g.currencyUnit = "G";
  namesData(g);
  tableWordsData(g);
  fixedWordsData(g);
}

void 敵キャラデータ(GameState& g) {
  for (const EnemyRow& e : kEnemies) {
    g.enemyHp[e.id] = e.hp;
    g.enemyAttack[e.id] = e.attack;
    g.enemyDefense[e.id] = e.defense;
    g.enemyAgility[e.id] = e.agility;
    g.enemyExp[e.id] = e.exp;
    g.enemyGold[e.id] = e.gold;
    g.enemySpecial[e.id] = e.special;
    g.enemyScale[e.id] = e.scale;
    g.enemyImmune[e.id] = e.immune;
  }
}

void メインデータ展開(GameState& g) {
  spellTable(g);
  learningTable(g);
  shopStock(g);
  placeNames(g);
  warpDestinations(g);
  battleHomePositions(g);
  chestContents(g);
  groupBackgroundsAndCounts(g);
  formations(g);
  weaponList(g);
  armourList(g);
  accessoryList(g);
  armourPermissions(g);
  itemTable(g);
  soundEffectFiles(g);
  クイズデータ(g);
  シナリオデータ(g);
  敵キャラデータ(g);
  staffRollData(g);
}

void buildMemberSpellLists(GameState& g) {
  for (int m = 0; m <= 3; ++m)
    for (int pos = 0; pos <= 7; ++pos) {
      const int id = g.learnSpell[pos][m];
      g.memberSpellId[m][pos] = id;
      g.memberSpellName[m][pos] = g.spellName[id];
      g.memberSpellUse[m][pos] = g.spellUse[id];
      g.memberSpellPower[m][pos] = g.spellPower[id];
      g.memberSpellCost[m][pos] = g.spellCost[id];
      g.memberSpellText[m][pos] = g.spellText[id];
    }
  g.hiddenSpellName = g.memberSpellName[1][0];
  g.hiddenSpellText = g.memberSpellText[1][0];
  hideSecretArtSpell(g);
}

void hideSecretArtSpell(GameState& g) {
  g.memberSpellName[1][0] = g.texts.secretArtName;
  g.memberSpellText[1][0] = g.texts.secretArtText;
}

void revealSecretArtSpell(GameState& g) {
  g.memberSpellName[1][0] = g.hiddenSpellName;
  g.memberSpellText[1][0] = g.hiddenSpellText;
}

}  // namespace lv
