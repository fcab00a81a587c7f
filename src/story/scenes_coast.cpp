#include "story/scenes_coast.h"

#include "story/scenes_steps.h"

namespace lv {

namespace {

using namespace scenes;

// --- 20: the sealed door -----------------------------------------------------------
bool allFourCrystals(const GameState& g) {
  return g.crystalHeld[0] == 1 && g.crystalHeld[1] == 1 && g.crystalHeld[2] == 1 && g.crystalHeld[3] == 1;
}

constexpr auto kSealedDoor = script(
    shot<"basement">, lines<9, 0, 0>,
    when<allFourCrystals, say<9, 5>>,
    lines<9, 1, 4>, closeShot, toField<1, Facing::Left>,
    lines<9, 5, 6>, closeShot, toMap<46, 0, Facing::Unchanged>);

// --- 21, 22: the giant crab and セレナ ------------------------------------------------
constexpr auto kGiantCrab = script(
    all<music<"beach">, open<"shore">>, effect, lines<8, 3, 9>, battle<3>);

constexpr auto kSerena = script(
    all<setBoss<2, 1>, music<"beach">, open<"shore2">>, effect, lines<10, 16, 17>, closeShot,
    shot<"shore3">, lines<10, 18, 23>, closeShot,
    shot<"shore4">, all<joins<3>, say<10, 24>>, kwtt, lines<10, 25, 25>, closeShot,
    toMap<23, 1, Facing::Unchanged, kNoMusicRestart>);

// --- 23: the sister's tent on the coast ----------------------------------------------
// The spark art for セレナ, with the water crystal and ten golden statues.
constexpr SceneStep kTeachSpark = say<10, 8>;
constexpr auto kTentOnTheCoast = script(
    all<music<"myhouses">, open<"tent">>, effect,
    when<crystalIs<0, 0>, say<10, 15>>,
    when<artIs<2, 1>, say<10, 14>>,
    lines<10, 0, 7>,
    when<statuesAtLeast<10>, kTeachSpark>,
    lines<10, 10, 11>, closeShot, toField<2, Facing::Down>,
    kTeachSpark, kwtt, lines<10, 9, 9>, all<setArt<2, 1>, music<"magic">, say<10, 12>>, kwtt,
    lines<10, 13, 13>, closeShot, toField<2, Facing::Down>,
    lines<10, 14, 14>, closeShot, toField<2, Facing::Down>,
    lines<10, 15, 15>, closeShot, toField<2, Facing::Down>);

// --- 24: the lighthouse timer ------------------------------------------------------------
constexpr auto kLighthouseTimer = script(
    shot<"tower12">, lines<12, 4, 5>, closeShot,
    all<setQuest<kPowerStationQuest, 1>, open<"tower13">>, effect, lines<12, 6, 11>, closeShot,
    toField<1, Facing::Down>);

// --- 25 to 28: the power station --------------------------------------------------------
// With the lighthouse feeding it the door opens, and the warp statues reach
// one more place.
void powerStationOpens(GameState& g) {
  g.questFlag[kPowerStationQuest] = 2;
  if (g.warpCount <= 6) g.warpCount = 7;
}
constexpr auto kPowerStationDoor = script(
    shot<"powerst1">, lines<11, 0, 1>,
    when<no<questIs<kPowerStationQuest, 0>>, all<powerStationOpens, say<11, 2>>>,
    closeShot, toField<1, Facing::Left>,
    all<powerStationOpens, say<11, 2>>, kwtt, lines<11, 3, 5>, closeShot, toMap<30, 0, Facing::Up>);

// Both guards count as beaten once met: losing to them does not bring them back.
constexpr auto kEvilEye = script(
    all<setBoss<3, 1>, open<"powerst2">>, effect, lines<11, 6, 14>, battle<4>);

constexpr auto kGaishiGolem = script(
    all<setBoss<4, 1>, open<"powerst3">>, effect, lines<11, 20, 22>, battle<5>);

constexpr auto kGolemBeaten = script(
    all<music<"powst_i">, open<"powerst4">>, effect, lines<11, 23, 24>, closeShot,
    toMap<31, 1, Facing::Unchanged>);

// --- 29, 30: the warp machine and the ice fairy ------------------------------------------
void repairWarp(GameState& g) {
  g.storyFlag[kWarpMachineState] = 2;
  g.mapSwitch[kWarpTarget] = g.mapSwitch[kWarpTarget] == 0 ? 1 : 0;
}
constexpr SceneStep kRepair = all<repairWarp, say<13, 7>>;
constexpr auto kWarpMachine = script(
    shot<"warp1">,
    when<no<questIs<kIceFairyMet, 0>>, kRepair>,
    // Dead: the whole story the first time, its last line after that.
    when<storyIs<kWarpMachineState, 1>, say<13, 6>>,
    all<setStory<kWarpMachineState, 1>, say<13, 1>>, kwtt, lines<13, 2, 5>,
    lines<13, 6, 6>, closeShot, toField<1, Facing::Unchanged>,
    kRepair, kwtt, cut<"warp2">, lines<13, 8, 8>, closeShot, toField<1, Facing::Unchanged>);

constexpr SceneStep kFairyLater = all<music<"lafillm">, open<"fairy2">>;
constexpr auto kIceFairy = script(
    when<no<questIs<kIceFairyMet, 0>>, kFairyLater>,
    all<setQuest<kIceFairyMet, 1>, music<"lafillm">, open<"fairy1">>, effect, lines<13, 9, 16>, closeShot,
    shot<"fairy2">, lines<13, 17, 31>, closeShot, toField<1, Facing::Down>,
    kFairyLater, effect,
    when<crystalIs<2, 1>, say<13, 33>>,
    lines<13, 32, 32>, closeShot, toField<1, Facing::Down>,
    lines<13, 33, 33>, closeShot, toField<1, Facing::Down>);

}  // namespace

std::span<const SceneStep> coastScene(int n) {
  switch (n) {
    case 20: return kSealedDoor;
    case 21: return kGiantCrab;
    case 22: return kSerena;
    case 23: return kTentOnTheCoast;
    case 24: return kLighthouseTimer;
    case 25: return kPowerStationDoor;
    case 26: return kEvilEye;
    case 27: return kGaishiGolem;
    case 28: return kGolemBeaten;
    case 29: return kWarpMachine;
    case 30: return kIceFairy;
    default: return {};
  }
}

}  // namespace lv
