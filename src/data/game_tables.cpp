#include "data/game_tables.h"

#include <iterator>

#include "data/text_tables.h"

namespace lv {

namespace {

// A spell whose strength does not come from the table has power 0 ("—").
struct SpellRow {
  int id;
  const char* name;
  int use, power, cost;
  const char* text;
};
constexpr SpellRow kSpells[] = {
    {1, "ヒーリングα", 1, 10, 5, "味方一人のHPを10回復"},
    {2, "ヒーリングγ", 1, 50, 20, "味方一人のHPを50回復"},
    {3, "ヒーリングτ", 1, 100, 70, "味方一人のHPを100回復"},
    {4, "ヒーリングスα", 1, 10, 15, "味方全員のHPを10回復"},
    {5, "ヒーリングスγ", 1, 50, 45, "味方全員のHPを50回復"},
    {6, "ヒーリングスτ", 1, 100, 200, "味方全員のHPを100回復"},
    {7, "リフレッシュ", 1, 9999, 100, "味方一人のHPを全回復"},
    {8, "リフレッシュズ", 1, 9999, 270, "味方全員のHPを全回復"},
    {9, "デタキシフィケーション", 1, 0, 8, "味方一人を解毒"},
    {10, "パラライズイレーサー", 1, 0, 20, "味方一人の麻痺回復"},
    {11, "スタチューエクストラクター", 1, 0, 28, "味方一人の石像化回復"},
    {12, "ウエイクアップ", 1, 0, 14, "味方一人の眠り回復"},
    {13, "アンミュート", 1, 0, 25, "味方一人の沈黙回復"},
    {14, "ヴィヴァーチェ", 1, 0, 100, "味方一人の戦闘不能回復"},
    {15, "フレイムシュート", 2, 0, 10, "敵1体に炎の弾丸攻撃"},
    {16, "フレイムストーム", 2, 0, 25, "敵全体に炎攻撃"},
    {17, "アイスレイン", 2, 0, 15, "敵1体に氷の雨攻撃"},
    {18, "チリー", 2, 0, 40, "敵全体凍結攻撃"},
    {19, "サンダー", 2, 0, 20, "敵1体に雷攻撃"},
    {20, "エレキテル", 2, 0, 45, "敵全体に電子攻撃"},
    {21, "メテオ", 2, 0, 25, "敵1体に隕石攻撃"},
    {22, "メテオズ", 2, 0, 55, "敵全体に隕石攻撃"},
    {23, "インタキシン", 2, 0, 15, "敵1体を毒に侵す"},
    {24, "タキシティフォグ", 2, 0, 45, "敵全体に毒霧攻撃"},
    {25, "ハイポライズ", 2, 0, 45, "敵1体を眠らせる"},
    {26, "パラライズ", 2, 0, 45, "敵1体を麻痺させる"},
    {27, "ミュート", 2, 0, 45, "敵1体を沈黙させる"},
    {28, "スタチュー", 2, 0, 70, "敵1体を石像に変える"},
    {29, "ライジング", 2, 0, 20, "味方1人の攻撃力UP"},
    {30, "ウォール", 2, 0, 20, "味方1人の防御力UP"},
    {31, "サイコスコープ", 2, 0, 10, "敵1体のHPチェック"},
    {32, "スチールフィスト", 2, 0, 32, "敵1体に鋼鉄のパンチ"},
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
  const char* name;
  int group;
};
constexpr PlaceRow kPlaces[] = {
    {0, "自分の寝室", kNoBattles},
    {1, "キッチン・リビング", kNoBattles},
    {2, "マンスタウン", kNoBattles},
    {3, "森", 0},
    {4, "廃墟", 1},
    {5, "エモーションキャッスル前", 0},
    {6, "エモーションキャッスル", 2},
    {7, "笑いの間", 2},
    {8, "悲しみの間", 2},
    {9, "怒りの間", 2},
    {10, "チェノルタウン前", kNoBattles},
    {11, "チェノルタウン", kNoBattles},
    {12, "ヘルガロンの塔前", kNoBattles},
    {13, "ヘルガロンの塔・地下", kNoBattles},
    {14, "ヘルガロンの塔・1階", 4},
    {15, "ヘルガロンの塔・2階", 4},
    {16, "ヘルガロンの塔・3階", 4},
    {17, "ヘルガロンの塔・4階", 4},
    {18, "ヘルガロンの塔・最上階", 4},
    {19, "えみゅーず02前", kNoBattles},
    {20, "えみゅーず02園内", kNoBattles},
    {21, "えみゅーず02ドーム内", kNoBattles},
    {22, "海岸", kNoBattles},
    {23, "アクア島", 6},
    {24, "アクア島・地下1階", kNoBattles},
    {25, "アクア島・地下2階", kNoBattles},
    {26, "灯台・1階", kNoBattles},
    {27, "灯台・2階", kNoBattles},
    {28, "変電所前", kNoBattles},
    {29, "変電所内", 8},
    {30, "変電所・建物内1", 9},
    {31, "変電所・建物内2", 9},
    {32, "氷の洞窟前", 12},
    {33, "ワープマシーン前", kNoBattles},
    {34, "氷の洞窟内", 13},
    {35, "ワープマシーン", kNoBattles},
    {36, "スカイタウン前", kNoBattles},
    {37, "スカイタウン", kNoBattles},
    {38, "ハーピーの塔・1階", 14},
    {39, "ハーピーの塔・電気室", 14},
    {40, "ハーピーの塔・エレベーター", kNoBattles},
    {41, "ハーピーの塔・2階", 14},
    {42, "ハーピーの塔・3階", 14},
    {43, "ハーピーの塔・4階", 14},
    {44, "炎の水晶の神殿", kNoBattles},
    {45, "ゲアゲス城への地下道", kNoBattles},
    {46, "ゲアゲス城への出口", kNoBattles},
    {47, "ゲアゲス城前", kNoBattles},
    {48, "ゲアゲス城・1階", kNoBattles},
    {49, "ゲアゲス城・エレベーター", kNoBattles},
    {50, "ゲアゲス城・2階", kNoBattles},
    {51, "ゲアゲス城・3階", kNoBattles},
    {52, "ゲアゲス城・4階", kNoBattles},
    {53, "ゲアゲス城・ゲアゲスの部屋前", kNoBattles},
    {54, "ゲアゲス城・屋上", kNoBattles},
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
  const char* name;
  int price, kind;
};
constexpr ItemRow kItems[] = {
    {0, "", 0, 0},
    {1, "傷薬A", 64, 1},
    {2, "傷薬B", 189, 1},
    {3, "傷薬C", 450, 1},
    {4, "香水A", 256, 1},
    {5, "香水B", 700, 1},
    {6, "香水C", 1500, 1},
    {7, "解毒剤", 150, 1},
    {8, "麻痺治し", 300, 1},
    {9, "特製ジュース", 500, 1},
    {10, "黄金の釘", 3000, 1},
    {11, "ヘルスリカバー", 4000, 1},
    {12, "復活剤", 7000, 1},
    {13, "全回復剤", 10000, 1},
    {14, "天女のテープ", 30000, 1},
    {15, "木の棒", 10, 3},
    {16, "こん棒", 100, 3},
    {17, "鉄パイプ", 200, 3},
    {18, "バタフライナイフ", 500, 3},
    {19, "日本刀", 2000, 3},
    {20, "チタンリスト", 100, 3},
    {21, "スタンガン", 1000, 3},
    {22, "石ゆみ", 1500, 3},
    {23, "ピストル", 2700, 3},
    {24, "マシンガン", 4000, 3},
    {25, "バズーカ", 7700, 3},
    {26, "普通の服", 10, 4},
    {27, "強化服", 80, 4},
    {28, "鉄の鎧", 400, 4},
    {29, "鋼鉄の鎧", 7000, 4},
    {30, "パワードスーツ", 17000, 4},
    {31, "チャイナドレス赤", 1500, 4},
    {32, "チャイナドレス緑", 2800, 4},
    {33, "チャイナドレス青", 5800, 4},
    {34, "チャイナドレス銀", 7800, 4},
    {35, "クリアーバッジ", 1000, 5},
    {36, "パラライズイレーサー", 2500, 5},
    {37, "エフェクトディフェンダα", 5000, 5},
    {38, "エフェクトディフェンダτ", 8000, 5},
    {39, "ポテト", 70, 1},
    {40, "ハンバーガー", 80, 1},
    {41, "コーラ", 80, 1},
    {42, "ぬいぐるみ", 20, 5},
    {43, "ワープスタチュー", 50, 2},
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

constexpr const char* kAilmentNames[] = {"正常", "毒", "沈黙", "麻痺", "眠り", "石像", "戦闘不能"};

// Member 1's first spell until the secret art is learned.
constexpr const char* kHiddenSpellName = "？？？？？？？";
constexpr const char* kHiddenSpellText = "まだ使用できません。";

struct EnemyRow {
  int id;
  const char* name;
  int hp, attack, defense, agility, exp, gold, special, scale, immune;
};
constexpr EnemyRow kEnemies[] = {
    {1, "スライム赤", 18, 32, 4, 10, 10, 32, 0, 1, 0},
    {2, "ウォーム", 27, 45, 5, 14, 15, 48, 0, 1, 0},
    {3, "ヤマアラシ", 38, 200, 6, 24, 40, 64, 0, 2, 0},
    {4, "トカゲ", 49, 180, 5, 33, 55, 35, 0, 2, 0},
    {5, "大蚊", 70, 200, 5, 50, 90, 50, 0, 2, 0},
    {6, "冷笑の仮面", 80, 300, 6, 70, 140, 80, 0, 1, 0},
    {7, "ネズミ", 55, 200, 5, 40, 70, 60, 0, 1, 0},
    {8, "スライム緑", 25, 45, 5, 20, 20, 50, 0, 1, 0},
    {9, "13面相", 300, 800, 13, 80, 560, 320, 0, 4, 1},
    {10, "Z7777", 70, 500, 7, 70, 100, 120, 0, 2, 0},
    {11, "魔術師", 100, 550, 7, 68, 120, 150, 1, 2, 0},
    {12, "サンダーボール", 120, 640, 8, 150, 150, 170, 2, 2, 0},
    {13, "ヘルガロン", 580, 1000, 16, 100, 800, 720, 3, 4, 1},
    {14, "スライム青", 70, 500, 7, 70, 100, 160, 5, 1, 0},
    {15, "魔術師α", 200, 1000, 10, 80, 240, 300, 4, 2, 0},
    {16, "巨大ガニ", 800, 1500, 17, 70, 1500, 1024, 0, 4, 1},
    {17, "ボルテン", 64, 1500, 15, 80, 500, 700, 0, 1, 0},
    {18, "リンゲ", 64, 1500, 15, 80, 500, 700, 0, 1, 0},
    {19, "ヌッツ", 64, 1500, 15, 80, 500, 700, 0, 1, 0},
    {20, "ガイシ", 78, 1500, 17, 80, 700, 880, 0, 1, 0},
    {21, "イーブルアイ", 1000, 1700, 16, 77, 2000, 1600, 6, 4, 1},
    {22, "ガイシゴーレム", 1500, 2500, 20, 20, 3000, 2400, 0, 4, 1},
    {23, "キューベン", 100, 1500, 18, 70, 1024, 1000, 5, 1, 0},
    {24, "ツララン", 100, 2000, 18, 70, 1024, 1200, 5, 1, 0},
    {25, "魔術師Τ", 127, 1500, 17, 100, 1599, 1500, 8, 2, 0},
    {26, "メタルスライム", 77, 1400, 20, 70, 2000, 777, 0, 1, 0},
    {27, "死体", 200, 1400, 15, 90, 1300, 1000, 7, 2, 0},
    {28, "ハーピィ", 2048, 3300, 22, 128, 3200, 3000, 9, 4, 1},
    {29, "メデューサ", 3000, 4000, 24, 100, 5000, 4096, 10, 4, 1},
    {30, "彩遅", 4100, 6000, 25, 150, 8000, 0, 11, 2, 1},
    {31, "ゲアゲス", 5000, 6660, 28, 170, 0, 0, 12, 4, 1},
};

// --- The fills, one per table, in the order メインデータ展開 runs them -------

void spellTable(GameState& g) {
  for (const SpellRow& s : kSpells) {
    g.spellName[s.id] = s.name;
    g.spellUse[s.id] = s.use;
    g.spellPower[s.id] = s.power;
    g.spellCost[s.id] = s.cost;
    g.spellText[s.id] = s.text;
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
    g.placeName[p.index] = p.name;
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
    g.itemName[i.id] = i.name;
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
  for (int a = 0; a <= 6; ++a) g.ailmentName[a] = kAilmentNames[a];
  namesData(g);
}

void 敵キャラデータ(GameState& g) {
  for (const EnemyRow& e : kEnemies) {
    g.enemyName[e.id] = e.name;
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
  g.memberSpellName[1][0] = kHiddenSpellName;
  g.memberSpellText[1][0] = kHiddenSpellText;
}

void revealSecretArtSpell(GameState& g) {
  g.memberSpellName[1][0] = g.hiddenSpellName;
  g.memberSpellText[1][0] = g.hiddenSpellText;
}

}  // namespace lv
