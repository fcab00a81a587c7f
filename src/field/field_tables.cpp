#include "field/field_tables.h"

#include <array>

#include "core/game_state.h"
#include "data/text_tables.h"

namespace lv {
namespace {

constexpr Cond when(Var var, int index, int value) { return {{var, index, value}, {}}; }
constexpr Cond switchIs(int index, int value) { return when(Var::MapSwitch, index, value); }

using S = Setter;

// Map, slots, event [, setter, condition, switch set first].
const TriggerRow kTriggers[] = {
    {1, 0, 2, 2}, {1, 3, 3, 1},
    {2, 0, 0, 3}, {2, 1, 1, 4},
    {3, 0, 1, 5}, {3, 2, 3, 6}, {3, 4, 5, 7}, {3, 6, 6, 8}, {3, 7, 7, 9},
    {4, 0, 1, 11}, {4, 2, 3, 12}, {4, 4, 5, 13, S::遊園地前へ}, {4, 6, 7, 14},
    {5, 0, 0, 15}, {5, 1, 2, 16}, {5, 3, 3, 17}, {5, 4, 4, 18, S::海岸へ1},
    {6, 0, 0, 19}, {6, 1, 2, 20},
    {7, 0, 0, 21},
    {7, 4, 4, 22, S::Plain, switchIs(kCastleRoom, 0)},
    {7, 4, 4, 23, S::Plain, switchIs(kCastleRoom, 1)},
    {7, 4, 4, 24, S::Plain, switchIs(kCastleRoom, 2)},
    {7, 5, 5, 25},
    {8, 0, 0, 26}, {9, 0, 0, 26}, {10, 0, 0, 26},
    {11, 0, 2, 30}, {11, 3, 3, 31},
    {12, 0, 1, 32}, {12, 2, 2, 33}, {12, 3, 3, 34}, {12, 4, 4, 35}, {12, 5, 5, 36},
    {12, 6, 6, 37}, {12, 7, 8, 38}, {12, 9, 10, 39}, {12, 11, 11, 131},
    {13, 0, 0, 40}, {13, 1, 2, 41}, {13, 3, 6, 42},
    {14, 0, 1, 43},
    {15, 0, 0, 49}, {15, 1, 1, 50},
    {16, 0, 0, 51}, {16, 1, 1, 52},
    {17, 0, 0, 55}, {17, 1, 1, 56},
    {18, 0, 0, 58}, {18, 1, 1, 59},
    {19, 0, 0, 63},
    {20, 0, 1, 64}, {20, 2, 8, 65},
    {21, 0, 0, 66}, {21, 1, 1, 67}, {21, 2, 3, 68}, {21, 4, 5, 69}, {21, 6, 7, 70}, {21, 8, 8, 71},
    {22, 0, 1, 72}, {22, 2, 2, 73}, {22, 3, 4, 74}, {22, 5, 6, 75},
    {23, 0, 1, 76}, {23, 2, 2, 77}, {23, 3, 4, 78}, {23, 5, 5, 79}, {23, 6, 6, 80},
    {24, 0, 0, 81}, {24, 1, 1, 82},
    {25, 0, 0, 86}, {25, 1, 1, 87}, {25, 2, 2, 88},
    {26, 0, 0, 89},
    {27, 0, 0, 91}, {27, 1, 1, 92},
    {28, 0, 0, 93},
    {29, 0, 0, 94}, {29, 1, 1, 95},
    {30, 0, 1, 96}, {30, 2, 3, 97},
    {31, 0, 0, 99}, {31, 1, 1, 100},
    {32, 0, 0, 102},
    {33, 0, 0, 104}, {33, 1, 2, 105, S::氷の洞窟へ},
    {34, 0, 2, 106}, {34, 3, 3, 107, S::Plain, {}, 3, 0}, {34, 4, 5, 108},
    {35, 0, 1, 109}, {35, 2, 3, 110},
    {36, 0, 0, 111, S::ワープした},
    {37, 0, 0, 107, S::Plain, {}, 3, 1}, {37, 1, 3, 113, S::スカイタウンへ},
    {38, 0, 1, 114}, {38, 2, 2, 115}, {38, 3, 4, 116}, {38, 5, 6, 117}, {38, 7, 8, 118}, {38, 9, 10, 119},
    {39, 0, 0, 120}, {39, 1, 1, 121}, {39, 2, 2, 122, S::Plain, {}, 5, 0},
    {40, 0, 0, 123},
    {41, 0, 0, 124, S::エレベーター使った},
    {42, 0, 0, 122, S::Plain, {}, 5, 1},
    {43, 0, 0, 122, S::Plain, {}, 5, 2},
    {44, 0, 0, 122, S::Plain, {}, 5, 3}, {44, 1, 1, 128},
    {45, 0, 0, 129},
    {46, 0, 0, 132}, {46, 1, 1, 133},
    {47, 0, 0, 134}, {47, 1, 1, 135, S::最後の城前へ},
    {48, 0, 0, 136}, {48, 1, 2, 137}, {48, 3, 4, 138},
    {49, 0, 1, 139}, {49, 2, 2, 140, S::Plain, {}, 9, 0},
    {50, 0, 0, 141, S::エレベーター2使った},
    {51, 0, 0, 140, S::Plain, {}, 9, 1}, {51, 1, 1, 146},
    {52, 0, 0, 140, S::Plain, {}, 9, 2}, {52, 1, 1, 147},
    {53, 0, 0, 140, S::Plain, {}, 9, 3}, {53, 1, 1, 148},
    {54, 0, 0, 149}, {54, 1, 1, 150},
    {55, 0, 0, 140, S::Plain, {}, 9, 4}, {55, 1, 1, 151},
};

using K = SignKind;

const SignRow kSigns[] = {
    {3, 8, K::Chest, 1},
    {4, 8, K::Text, 0, "sign.4-8"},
    {6, 3, K::ServiceScene, 30},
    {7, 1, K::ServiceScene, 31, nullptr, nullptr, 0, {}, 0, 0},
    {7, 2, K::ServiceScene, 31, nullptr, nullptr, 0, {}, 0, 1},
    {7, 3, K::ServiceScene, 31, nullptr, nullptr, 0, {}, 0, 2},
    {8, 1, K::Chest, 2},
    {9, 1, K::Chest, 3},
    {10, 1, K::Chest, 4},
    {11, 5, K::StoryScene, 7, nullptr, nullptr, 0, switchIs(kBridgeDown, 0)},
    {11, 4, K::TextBySwitch, 1, "sign.11-4.0", "sign.11-4.1"},
    {11, 6, K::Text, 0, "sign.11-6"},
    {12, 12, K::Text, 0, "sign.12-12"},
    {14, 2, K::StoryScene, 11, nullptr, nullptr, 0, switchIs(kTowerDoorOpen, 0)},
    {14, 3, K::Chest, 5}, {14, 4, K::Chest, 6}, {14, 5, K::Chest, 7}, {14, 6, K::Chest, 8},
    {16, 2, K::Chest, 9}, {16, 3, K::Chest, 10},
    {17, 2, K::Chest, 11},
    {18, 5, K::Chest, 12}, {18, 6, K::Chest, 13}, {18, 7, K::Chest, 14},
    {22, 7, K::Text, 0, "sign.22-7"},
    {23, 7, K::Text, 0, "sign.23-7"},
    {23, 8, K::Text, 0, "sign.23-8"},
    {24, 2, K::Chest, 15}, {24, 3, K::Chest, 16}, {24, 4, K::Chest, 17},
    {26, 1, K::Chest, 18},
    {28, 1, K::Text, 0, "sign.28-1"},
    {29, 2, K::Text, 0, "sign.29-2"},
    {30, 8, K::Text, 0, "sign.30-8"},
    {30, 9, K::Chest, 19},
    {31, 3, K::Chest, 20},
    {32, 1, K::Chest, 21},
    {34, 6, K::Text, 0, "sign.34-6"},
    {36, 1, K::WarpMachine},
    {37, 4, K::Text, 0, "sign.37-4"},
    {37, 5, K::Text, 0, "sign.37-5"},
    {39, 3, K::ServiceScene, 36},
    {41, 1, K::TowerPanel, 14, nullptr, nullptr, 9},
    {42, 1, K::ServiceScene, 37},
    {43, 1, K::ServiceScene, 38},
    {44, 2, K::ScenarioLine, 14, nullptr, nullptr, 38},
    {45, 1, K::Chest, 22},
    {50, 1, K::CastlePanel},
    {51, 2, K::Text, 0, "sign.51-2"},
    {52, 2, K::Text, 0, "sign.52-2"},
    // The two name plates: their words live with the others in names.txt.
    {53, 2, K::NamePlate, 53},
    {54, 2, K::NamePlate, 54},
};

using F = Flag;

// Map, flag, flag entry, slot, new tile; in the order they are applied.
const LastingChange kLasting[] = {
    {3, F::ChestOpened, 0, 8, 80},
    {5, F::WallBroken, 0, 5, 67},
    {8, F::ChestOpened, 1, 1, 80},
    {9, F::ChestOpened, 2, 1, 80},
    {10, F::ChestOpened, 3, 1, 80},
    {11, F::MapSwitch, 1, 7, 84}, {11, F::MapSwitch, 1, 8, 88},
    {12, F::WallBroken, 10, 13, 67}, {12, F::WallBroken, 11, 14, 67},
    {14, F::WallBroken, 1, 7, 75},
    {14, F::ChestOpened, 4, 3, 80}, {14, F::ChestOpened, 5, 4, 80},
    {14, F::ChestOpened, 6, 5, 80}, {14, F::ChestOpened, 7, 6, 80},
    {16, F::ChestOpened, 8, 2, 80}, {16, F::ChestOpened, 9, 3, 80},
    {17, F::ChestOpened, 10, 2, 80},
    {18, F::WallBroken, 2, 2, 75}, {18, F::WallBroken, 3, 3, 75}, {18, F::WallBroken, 4, 4, 75},
    {18, F::ChestOpened, 11, 5, 80}, {18, F::ChestOpened, 12, 6, 80}, {18, F::ChestOpened, 13, 7, 80},
    {24, F::ChestOpened, 14, 2, 80}, {24, F::ChestOpened, 15, 3, 80}, {24, F::ChestOpened, 16, 4, 80},
    {26, F::ChestOpened, 17, 1, 80},
    {30, F::WallBroken, 5, 4, 67}, {30, F::WallBroken, 6, 5, 67},
    {30, F::WallBroken, 7, 6, 67}, {30, F::WallBroken, 8, 7, 67},
    {30, F::ChestOpened, 18, 9, 80},
    {31, F::WallBroken, 9, 2, 75},
    {31, F::ChestOpened, 19, 3, 80},
    {32, F::ChestOpened, 20, 1, 80},
    {44, F::MapSwitch, 6, 3, 75}, {44, F::MapSwitch, 7, 4, 75}, {44, F::MapSwitch, 8, 5, 75},
    {45, F::ChestOpened, 21, 1, 80},
    {46, F::WallBroken, 12, 2, 75}, {46, F::WallBroken, 13, 3, 75}, {46, F::WallBroken, 14, 4, 75},
    {46, F::WallBroken, 15, 5, 75}, {46, F::WallBroken, 16, 6, 75}, {46, F::WallBroken, 17, 7, 75},
    {46, F::WallBroken, 18, 8, 75}, {46, F::WallBroken, 19, 9, 75}, {46, F::WallBroken, 20, 10, 75},
    {46, F::WallBroken, 21, 11, 75}, {46, F::WallBroken, 22, 12, 75}, {46, F::WallBroken, 23, 13, 75},
    {46, F::WallBroken, 24, 14, 75}, {46, F::WallBroken, 25, 15, 75},
};

// k, map, slot.
const BreakableWall kWalls[] = {
    {0, 5, 5}, {1, 14, 7}, {2, 18, 2}, {3, 18, 3}, {4, 18, 4},
    {5, 30, 4}, {6, 30, 5}, {7, 30, 6}, {8, 30, 7}, {9, 31, 2},
    {10, 12, 13}, {11, 12, 14},
    {12, 46, 2}, {13, 46, 3}, {14, 46, 4}, {15, 46, 5}, {16, 46, 6}, {17, 46, 7}, {18, 46, 8},
    {19, 46, 9}, {20, 46, 10}, {21, 46, 11}, {22, 46, 12}, {23, 46, 13}, {24, 46, 14}, {25, 46, 15},
};

constexpr Outcome toMap(int map, int start, bool music) { return {Action::Map, map, start, music}; }
constexpr Outcome story(int n) { return {Action::StoryScene, n}; }
constexpr Outcome service(int n) { return {Action::ServiceScene, n}; }
constexpr bool yes = true, no = false;

const EventRow kEvents[] = {
    {1, "自宅下へ", {}, toMap(2, 0, no)},
    {2, "自宅休憩", {}, service(41)},
    {3, "自宅上へ", {}, toMap(1, 2, no)},
    {4, "自宅外へ", {}, toMap(3, 3, yes)},
    {5, "町外へ", {}, toMap(4, 0, yes)},
    {6, "武器屋へ", {}, service(3)},
    {7, "アイテム屋へ", {}, service(1)},
    {8, "パブへ", {}, story(3)},
    {9, "自宅中へ", {}, toMap(2, 1, yes)},
    {11, "町へ", {}, toMap(3, 4, yes)},
    {12, "廃墟へ", {}, toMap(5, 0, yes)},
    {13, "遊園地前へ", {}, toMap(20, 0, yes)},
    {14, "チェルンタウン前へ", {}, toMap(11, 0, yes)},
    {15, "廃墟の外へ1", {}, toMap(4, 1, yes)},
    {16, "テントAへ", {}, story(4)},
    {17, "エモーションキャッスル前へ1", {}, toMap(6, 0, yes)},
    {18, "海岸へ1", {}, toMap(23, 0, yes)},
    {19, "廃墟へ2", {}, toMap(5, 2, yes)},
    {20, "エモーションキャッスルへ", {}, toMap(7, 0, yes)},
    {21, "キャッスル外へ", {}, toMap(6, 1, yes)},
    {22, "笑間へ", {}, toMap(8, 0, no)},
    {23, "悲間へ", {}, toMap(9, 0, no)},
    {24, "怒間へ", {}, toMap(10, 0, no)},
    {25, "ボス1へ", {}, story(5)},
    {26, "キャッスル中へ", {}, toMap(7, 1, no)},
    {30, "森へ2", {}, toMap(4, 3, yes)},
    {31, "チェノルタウンへ", {}, toMap(12, 0, yes)},
    {32, "チェノルタウン前へ2", {}, toMap(11, 1, yes)},
    {33, "ホテルへ1", {}, service(9)},
    {34, "パブへ2", {}, story(8)},
    {35, "武器屋へ2", {}, service(7)},
    {36, "アイテム屋へ2", {}, service(5)},
    {37, "パートナー2へ", {}, story(9)},
    {38, "タワー前へ", when(Var::PartySize, 0, 1), service(33), toMap(13, 0, no)},
    {39, "神殿へ", {}, toMap(45, 0, yes)},
    {40, "チェノルタウンへ2", {}, toMap(12, 6, no)},
    {41, "タワーへ", switchIs(kTowerDoorOpen, 1), toMap(15, 0, yes), story(10)},
    {42, "タワー地下へ", {}, {Action::Map, 14, 0, yes, Facing::Down, true}},
    {43, "タワー前へ2", {}, toMap(13, 2, yes)},
    {49, "タワー前へ3", {}, toMap(13, 1, yes)},
    {50, "タワー2階へ", {}, toMap(16, 0, no)},
    {51, "タワー1階へ", {}, toMap(15, 1, no)},
    {52, "タワー3階へ", {}, toMap(17, 0, no)},
    {55, "タワー2階へ2", {}, toMap(16, 1, no)},
    {56, "タワー4階へ", {}, toMap(18, 0, no)},
    {58, "タワー3階へ2", {}, toMap(17, 1, no)},
    {59, "タワー5階へ", when(Var::BossBeaten, 1, 1), {Action::Map, 19, 0, no, Facing::Left}, story(12)},
    {63, "タワー4階へ2", {}, toMap(18, 1, no)},
    {64, "森へ3", {}, toMap(4, 2, yes)},
    {65, "チケット購入", {}, story(14)},
    {66, "観覧車", {}, story(16)},
    {67, "コースター", {}, story(15)},
    {68, "みやげ屋", {}, service(12)},
    {69, "フード", {}, service(10)},
    {70, "アミューズメントパーク", {}, toMap(22, 0, yes)},
    {71, "退園", {}, toMap(20, 1, yes)},
    {72, "見世物小屋へ", {}, story(17)},
    {73, "占い", {}, story(18)},
    {74, "休憩", {}, story(19)},
    {75, "退場", {}, toMap(21, 5, yes)},
    {76, "廃墟へ3", {}, toMap(5, 3, yes)},
    {77, "海の家へ", {}, service(14)},
    {78, "テントへ", {}, story(23)},
    {79, "灯台", {}, toMap(27, 0, yes)},
    {80, "変電所前へ", {}, toMap(29, 0, yes)},
    {81, "港へ", {}, service(19)},
    {82, "地下道へ", {}, toMap(25, 0, no)},
    {86, "島へ", {}, toMap(24, 1, no)},
    {87, "地下2階へ", {}, story(20)},
    {88, "地下2階へ2", {}, toMap(26, 0, no)},
    {89, "地下道へ2", {}, toMap(25, 2, no)},
    {91, "海岸へ3", {}, toMap(23, 3, yes)},
    {92, "灯台最上階へ", {}, toMap(28, 0, no)},
    {93, "灯台へ2", {}, toMap(27, 1, no)},
    {94, "海岸へ4", {}, toMap(23, 4, yes)},
    {95, "変電所内へ", when(Var::QuestFlag, kPowerStationQuest, 2), toMap(30, 0, yes), story(25)},
    {96, "変電所前へ2", {}, toMap(29, 1, yes)},
    {97, "変電所建物へ", {}, toMap(31, 0, yes)},
    {99, "変電所内へ2", {}, toMap(30, 1, yes)},
    {100, "雷の水晶の間へ", when(Var::BossBeaten, 3, 0), story(26), toMap(32, 0, no)},
    {102, "変電所建物へ2", {{Var::CrystalHeld, 1, 1}, {Var::BossBeaten, 4, 0}}, story(27), toMap(31, 1, no)},
    {104, "チェノルタウンへ3", {}, toMap(12, 8, yes)},
    {105, "氷の洞窟へ", {}, toMap(34, 0, yes)},
    {106, "氷の洞窟前へ2", {}, toMap(33, 1, yes)},
    {107, "ワープマシンへ", {}, toMap(36, 0, yes)},
    {108, "氷の洞窟内へ", {}, toMap(35, 0, yes)},
    {109, "氷の洞窟内へ2", {}, toMap(34, 2, yes)},
    {110, "氷の妖精", {}, story(30)},
    {111, "ワープした", {}, toMap(34, 1, yes)},
    {112, "ワープした", {}, toMap(37, 0, yes)},
    {113, "スカイタウンへ", {}, toMap(38, 0, yes)},
    {114, "ワープマシン前へ", {}, toMap(37, 1, yes)},
    {115, "タワー2へ", {}, toMap(39, 0, yes)},
    {116, "ホテルへ2", {}, service(27)},
    {117, "アイテム屋へ3", {}, service(23)},
    {118, "パブへ3", {}, story(31)},
    {119, "武器屋へ3", {}, service(25)},
    {120, "スカイタウンへ2", {}, toMap(38, 1, yes)},
    {121, "電気室へ", {}, toMap(40, 0, yes)},
    {122, "エレベーターへ", {}, toMap(41, 0, no)},
    {123, "タワー2へ2", {}, toMap(39, 1, yes)},
    {124, "エレベーター使った", {}, toMap(39, 2, no)},
    {125, "エレベーター使った", {}, toMap(42, 0, no)},
    {126, "エレベーター使った", {}, toMap(43, 0, no)},
    {127, "エレベーター使った", {}, toMap(44, 0, no)},
    {128, "ボス7へ", {}, story(32)},
    {129, "チェノルタウンへ4", {}, toMap(12, 7, yes)},
    {131, "氷の洞窟前へ", {}, toMap(33, 0, yes)},
    {132, "地下道へ3", {}, toMap(25, 1, yes)},
    {133, "地下道へ4", {}, toMap(47, 0, yes)},
    {134, "地下2階へ3", {}, toMap(46, 1, yes)},
    {135, "最後の城前へ", {}, toMap(48, 0, yes)},
    {136, "祠へ", {}, toMap(47, 1, yes)},
    {137, "テントCへ", {}, story(34)},
    {138, "最後の城へ", {}, toMap(49, 0, yes)},
    {139, "最後の城前へ2", {}, toMap(48, 2, yes)},
    {140, "エレベーター2へ", {}, toMap(50, 0, yes)},
    {141, "エレベーター2使った", {}, toMap(49, 1, yes)},
    {142, "エレベーター2使った", {}, toMap(51, 0, yes)},
    {143, "エレベーター2使った", {}, toMap(52, 0, yes)},
    {144, "エレベーター2使った", {}, toMap(53, 0, yes)},
    {145, "エレベーター2使った", {}, toMap(55, 0, yes)},
    {146, "クイズ1の間へ", {}, story(35)},
    {147, "クイズ2の間へ", {}, story(37)},
    {148, "中ボス7へ", when(Var::BossBeaten, 6, 0), story(39), toMap(54, 0, no)},
    {149, "最後の城4階へ2", {}, toMap(53, 1, no)},
    {150, "大ボス7へ", {}, story(41)},
    {151, "最終ボスへ", {}, story(43)},
};

// Map, start, who sends the hero there: scene ends, shop and inn exits,
// service scenes and the warp list (the event table's own arrivals are in
// kEvents).
const Arrival kArrivals[] = {
    {1, 0, "opening (scene 2 end: loads map 1, startIndex 0)"},
    {1, 1, "service 41 (startIndex 1; via event 2)"},
    {3, 0, "scene 3 end (field 0; event 8)"},
    {3, 1, "shop 1 exit (店を出る2 code 1; shop via event 6)"},
    {3, 2, "shop 0 exit (店を出る2 code 0; shop via event 7)"},
    {3, 4, "warp k=0"},
    {5, 0, "warp k=1"},
    {5, 1, "scene 4 end (field 1; event 16)"},
    {7, 2, "scene 5 end when boss 1 beaten (field 2; event 25)"},
    {7, 2, "scene 6 end (field 2; after battle 1 from scene 5)"},
    {11, 2, "scene 7 end (field 2; sign map 11 slot 5)"},
    {12, 0, "warp k=2"},
    {12, 1, "first town's inn exit (店を出る2 code 11; inn via event 33)"},
    {12, 1, "inn refusal, service 9 (startIndex 1)"},
    {12, 2, "scene 8 end (field 2; event 34)"},
    {12, 3, "shop 3 exit (店を出る2 code 3; shop via event 35)"},
    {12, 4, "shop 2 exit (店を出る2 code 2; shop via event 36)"},
    {12, 5, "scene 9 end (field 5; event 37)"},
    {12, 6, "service 33 (startIndex 6; via event 38)"},
    {13, 1, "scene 10 end (field 1; event 41)"},
    {14, 1, "scene 11 end (field 1; sign map 14 slot 2)"},
    {19, 0, "scene 13 end (loads map 19, field 0)"},
    {20, 0, "warp k=3"},
    {20, 1, "scene 14 end, not paid (field 1; event 65)"},
    {21, 0, "scene 14 end, paid (loads map 21, field 0)"},
    {21, 1, "scene 16 end (field 1; event 66)"},
    {21, 2, "scene 15 end (field 2; event 67)"},
    {21, 3, "shop 4 exit (店を出る2 code 4; shop via event 68)"},
    {21, 4, "shop 5 exit (店を出る2 code 5; shop via event 69)"},
    {22, 1, "scene 17 end (field 1; event 72)"},
    {22, 2, "scene 18 end (field 2; event 73)"},
    {22, 3, "scene 19 end (field 3; event 74)"},
    {23, 0, "warp k=4"},
    {23, 1, "first port exit: shop 6 / lodging 17 / boat 18 refusal (店を出る2 code 6; port via event 77)"},
    {23, 1, "boat arrival, service 22 (map 23 start 1)"},
    {23, 1, "scene 22 end (loads map 23, field 1)"},
    {23, 2, "scene 23 end (field 2; event 78)"},
    {24, 0, "warp k=5"},
    {24, 0, "second port exit: farewell 20 / lodging 21 / boat 22 refusal (店を出る2 code 9; port via event 81)"},
    {24, 0, "boat arrival, service 18 (map 24 start 0)"},
    {25, 1, "scene 20 end without crystals (field 1; event 87)"},
    {28, 1, "scene 24 end (field 1; art at map 28 slot 1)"},
    {29, 1, "warp k=6"},
    {29, 1, "scene 25 end, questFlag[kPowerStationQuest]=0 (field 1; event 95)"},
    {30, 0, "scene 25 end (loads map 30, field 0)"},
    {31, 1, "scene 28 end (loads map 31, field 1)"},
    {32, 0, "after battle 4 (map32. reloaded, start 0)"},
    {34, 0, "warp k=7"},
    {35, 1, "scene 30 end (field 1; event 110)"},
    {36, 1, "scene 29 end (field 1; warp machine map 36 slot 1)"},
    {38, 0, "warp k=8"},
    {38, 2, "sky town inn exit (店を出る2 code 10; inn via event 116)"},
    {38, 2, "inn refusal, service 27 (startIndex 2)"},
    {38, 3, "shop 8 exit (店を出る2 code 8; shop via event 117)"},
    {38, 4, "scene 31 end (field 4; event 118)"},
    {38, 5, "shop 7 exit (店を出る2 code 7; shop via event 119)"},
    {44, 1, "scene 32 end when boss 6 beaten (field 1; event 128)"},
    {44, 1, "scene 33 end (field 1; after battle 6 from scene 32)"},
    {46, 0, "scene 20 end with crystals (loads map 46, field 0)"},
    {48, 0, "warp k=9"},
    {48, 1, "scene 34 end (field 1; event 137)"},
    {51, 1, "scene 35 end (field 1; event 146)"},
    {51, 1, "scene 36 end (field 1; after quiz set 0 from scene 35)"},
    {52, 1, "scene 37 end (field 1; event 147)"},
    {52, 1, "scene 38 end (field 1; after quiz set 1 from scene 37)"},
    {54, 0, "scene 40 end (loads map 54, field 0)"},
    {54, 1, "scene 41 end when boss 8 beaten (field 1; event 150)"},
    {54, 1, "scene 42 end (field 1; after battle 8 from scene 41)"},
};

const Gate kGates[] = {
    {5, 4, {0, 1, 2}, {0, 1, 2, 3},
     "the coast must wait for wall 0: the second member's art comes after battle 2, and winning "
     "battle 3 before the second companion joins breaks the party for good"},
    {12, 11, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6, 7, 8},
     "the ice cave must wait for walls 10 and 11, for the same reason as the coast"},
    {11, 3, {0, 2}, {0, 1, 2, 4, 5}, "the second town lies across the bridge of story scene 7"},
};

const FootRoute kFootRoutes[] = {
    {1, {0}, {0, 1, 2, 3}},
    {2, {0, 1}, {0, 1}},
    {3, {3}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {4, {0}, {0, 1, 2, 3, 8}},
    {5, {0}, {0, 1, 2, 3}},
    {6, {0}, {0, 1, 2, 3}},
    {7, {0}, {0, 1, 2, 3, 4, 5}},
    {8, {0}, {0, 1}},
    {9, {0}, {0, 1}},
    {10, {0}, {0, 1}},
};

int valueOf(const Test& t, const GameState& g) {
  auto at = [&](const auto& arr) {
    return t.index >= 0 && static_cast<std::size_t>(t.index) < arr.size() ? arr[t.index] : 0;
  };
  switch (t.var) {
    case Var::None: return 0;
    case Var::PartySize: return g.partySize;
    case Var::MapSwitch: return at(g.mapSwitch);
    case Var::BossBeaten: return at(g.bossBeaten);
    case Var::QuestFlag: return at(g.questFlag);
    case Var::CrystalHeld: return at(g.crystalHeld);
  }
  return 0;
}

bool holds(const Test& t, const GameState& g) {
  return t.var == Var::None || valueOf(t, g) == t.value;
}

}  // namespace

bool holds(const Cond& c, const GameState& g) { return holds(c.a, g) && holds(c.b, g); }

std::span<const TriggerRow> triggerTable() { return kTriggers; }
std::span<const SignRow> signTable() { return kSigns; }

void fieldWordsData(GameState& g) {
  FixedTexts& t = g.texts;
  KeyedTexts keys = {
      {"chest.water", &t.waterCrystal}, {"chest.thunder", &t.thunderCrystal},
      {"chest.fire", &t.fireCrystal},   {"chest.statue", &t.goldStatue},
      {"chest.found", &t.chestFound},   {"chest.full", &t.chestFull},
      {"warp.sky", &t.warpToSky},       {"warp.ice", &t.warpToIce},
      {"warp.start", &t.warpStart},     {"wall", &t.bareWall},
  };
  for (const SignRow& row : kSigns)
    for (const char* key : {row.text, row.text2})
      if (key) keys.emplace(key, &t.signs[key]);
  keyedData(g, "text\\field.txt", keys);
}
std::span<const LastingChange> lastingChanges() { return kLasting; }
std::span<const BreakableWall> breakableWalls() { return kWalls; }
std::span<const EventRow> eventTable() { return kEvents; }
std::span<const Arrival> otherArrivals() { return kArrivals; }
std::span<const Gate> storyGates() { return kGates; }
std::span<const FootRoute> footRoutes() { return kFootRoutes; }

std::vector<int> eventsOf(const TriggerRow& row) {
  switch (row.setter) {
    case Setter::ワープした: return {111, 112};
    case Setter::エレベーター使った: return {124, 125, 126, 127};
    case Setter::エレベーター2使った: return {141, 142, 143, 144, 145};
    default: return {row.event};
  }
}

bool endsScan(const SignRow& row) {
  switch (row.kind) {
    case SignKind::ServiceScene:
    case SignKind::StoryScene:
    case SignKind::TowerPanel:
    case SignKind::CastlePanel: return true;
    default: return false;
  }
}

const EventRow* findEvent(int event) {
  for (const EventRow& row : kEvents)
    if (row.event == event) return &row;
  return nullptr;
}

const Outcome& outcomeOf(const EventRow& row, const GameState& g) {
  if (row.cond.a.var == Var::None || holds(row.cond, g)) return row.then;
  return row.otherwise;
}

}  // namespace lv
