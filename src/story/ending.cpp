#include "story/ending.h"

#include "story/scenes_steps.h"
#include "story/staff_roll.h"

namespace lv {

namespace {

using namespace scenes;

void intoTheStaffRoll(GameState& g) {
  putAwayMessage(g);
  総合(g, Mode::Idle);
  startStaffRoll(g);
}

// The victory has stopped the music: the ending is played in silence.
constexpr auto kEnding = script(
    // 1: the roof, the castle falling, the escape by boat.
    shot<"roof3">, lines<16, 0, 2>, cut<"roof4">, lines<16, 3, 3>, cut<"escape1">, lines<16, 4, 4>,
    cut<"escape2">, lines<16, 5, 5>, closeShot,
    // 2: laughter back in the park and in チェノルタウン.
    shot<"ending">, lines<16, 6, 6>, cut<"ending2">, lines<16, 7, 11>, closeShot,
    // 3: home.
    shot<"ending3">, lines<16, 12, 18>, closeShot,
    // 4: the night.
    shot<"ending4">, lines<16, 19, 20>, closeShot,
    intoTheStaffRoll);

}  // namespace

std::span<const SceneStep> endingScript() { return kEnding; }

}  // namespace lv
