#include "story/scenes_sky.h"

#include "story/scenes_steps.h"

namespace lv {

namespace {

using namespace scenes;

// --- 31: the sky town's pub ----------------------------------------------------------
constexpr SceneStep kFirstVisit = all<setStory<kSkyTownPub, 1>, say<14, 3>>;
constexpr auto kSkyPub = script(
    shot<"pub3">,
    when<storyIs<kSkyTownPub, 0>, kFirstVisit>,
    when<crystalIs<2, 1>, say<14, 8>>,
    lines<14, 7, 7>, closeShot, toField<4, Facing::Down, kNoMusicRestart>,
    kFirstVisit, kwtt, lines<14, 4, 6>, closeShot, toField<4, Facing::Down, kNoMusicRestart>,
    lines<14, 8, 8>, closeShot, toField<4, Facing::Down, kNoMusicRestart>);

// --- 32, 33: the harpy ------------------------------------------------------------------
// Once she is gone her room has only the wind in it, told over the field.
constexpr auto kHarpy = script(
    when<bossIs<5, 1>, say<14, 23>>,
    shot<"harpy">, lines<14, 15, 19>, battle<6>,
    lines<14, 23, 23>, toField<1, Facing::Down>);

constexpr auto kHarpyBeaten = script(
    all<setBoss<5, 1>, setCrystal<2, 1>, music<"skytownt">, open<"harpy2">>, effect,
    lines<14, 20, 22>, closeShot, toField<1, Facing::Down, kNoMusicRestart>);

}  // namespace

std::span<const SceneStep> skyScene(int n) {
  switch (n) {
    case 31: return kSkyPub;
    case 32: return kHarpy;
    case 33: return kHarpyBeaten;
    default: return {};
  }
}

}  // namespace lv
