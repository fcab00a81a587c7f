#include "story/scenes_china.h"

#include "story/scenes_steps.h"

namespace lv {

namespace {

using namespace scenes;

// --- 8: the pub of the second town --------------------------------------------------
// With three in the party (the tower beaten) the keeper thanks them, once,
// and then only remarks.
constexpr SceneStep kThanks = all<setStory<kSecondTownPub, 1>, say<5, 8>>;
constexpr auto kChinaPub = script(
    all<music<"chinat2">, open<"pub2">>, effect,
    when<both<storyIs<kSecondTownPub, 0>, partyAtLeast<3>>, kThanks>,
    when<both<storyIs<kSecondTownPub, 1>, partyAtLeast<3>>, say<5, 10>>,
    lines<5, 1, 7>, closeShot, toField<2, Facing::Down>,
    kThanks, kwtt, lines<5, 9, 9>, closeShot, toField<2, Facing::Down>,
    lines<5, 10, 10>, closeShot, toField<2, Facing::Down>);

// --- 9: リンファ ----------------------------------------------------------------------
constexpr SceneStep kLaterVisit = all<music<"chinat2">, open<"tower2">>;
constexpr auto kLinfa = script(
    when<partyAtLeast<2>, kLaterVisit>,
    all<music<"chinat2">, open<"china1">>, effect, lines<5, 11, 17>, closeShot,
    shot<"china2">, lines<5, 18, 25>,
    all<joins<1>, say<5, 26>>, kwtt, lines<5, 27, 27>, closeShot, toField<5, Facing::Down>,
    // She has joined already: the elder's word only.
    kLaterVisit, effect, lines<5, 28, 28>, closeShot, toField<5, Facing::Down>);

// --- 10, 11: the shut tower and the lever in its basement ------------------------------
constexpr auto kTowerDoor = script(
    shot<"tower1">, lines<5, 29, 29>, closeShot,
    shot<"tower2">, lines<5, 30, 31>, closeShot, toField<1, Facing::Unchanged>);

constexpr auto kTowerLever = script(
    shot<"tower3">, lines<5, 32, 32>, closeShot,
    all<setSwitch<kTowerDoorOpen, 1>, reapplyMap, open<"tower4">>, effect, lines<5, 33, 34>, closeShot,
    toField<1, Facing::Unchanged, kNoMusicRestart>);

// --- 12, 13: ヘルガロン and ザック ----------------------------------------------------
constexpr auto kHelgaron = script(
    // The cry from the cage, before the party sees who cries.
    shot<"tower14">, lines<5, 37, 37>, closeShot,
    shot<"tower5">, lines<5, 38, 39>, closeShot,
    shot<"tower6">, lines<5, 40, 45>, battle<2>);

constexpr auto kHelgaronBeaten = script(
    all<setBoss<1, 1>, setStory<kBossVictories, 2>, addStatue, music<"chinat">, open<"tower7">>, effect,
    lines<5, 46, 47>, closeShot,
    shot<"tower8">, lines<5, 48, 48>, closeShot,
    shot<"tower9">, lines<5, 49, 52>, closeShot,
    shot<"tower10">, lines<5, 53, 62>, all<joins<2>, say<5, 63>>, kwtt, closeShot,
    shot<"tower11">, lines<5, 64, 73>, closeShot,
    toMap<19, 0, Facing::Left, kNoMusicRestart>);

}  // namespace

std::span<const SceneStep> chinaScene(int n) {
  switch (n) {
    case 8: return kChinaPub;
    case 9: return kLinfa;
    case 10: return kTowerDoor;
    case 11: return kTowerLever;
    case 12: return kHelgaron;
    case 13: return kHelgaronBeaten;
    default: return {};
  }
}

}  // namespace lv
