#include "story/opening.h"

#include "story/scenes_steps.h"

namespace lv {

namespace {

using namespace scenes;

// The opening ends on map 1 at its first start position, with its music.
void intoTheHomeTown(GameState& g) {
  putAwayMessage(g);
  総合(g, Mode::Idle);
  loadMapSet(g, "map1.", "event1.", "st_pos1.");
  f_bgm(g, g.mapNo);
  g.facing = Facing::Down;
  g.startIndex = 0;
  mapdisp1(g);
}

// Every shot opens its picture with a box and closes it again, except the
// two dark shots of the dream, whose lines stand on black.
constexpr auto kOpening = script(
    // 1: night in the home town.
    all<music<"myhousen">, open<"opening1">>, effect, lines<0, 0, 0>, closeShot,
    // 2: the game is finished.
    shot<"opening2">, lines<0, 1, 2>, closeShot,
    // 3: to bed.
    shot<"opening3">, lines<0, 3, 3>, closeShot,
    // 4: the dream begins, in the dark.
    all<stopMusic, blackPicture, next>, lines<0, 4, 4>,
    // 5: the girl in the burning town.
    all<putAwayMessage, music<"china">, open<"opening4">>, effect, lines<0, 5, 5>, closeShot,
    // 6
    all<stopMusic, open<"opening5">>, effect, lines<0, 6, 6>, closeShot,
    // 7
    shot<"opening6">, lines<0, 7, 7>, closeShot,
    // 8: she fades away.
    shot<"opening7">, lines<0, 8, 9>, closeShot,
    // 9: Geages rises from the sea.
    all<music<"soul">, open<"opening8">>, effect, lines<0, 10, 15>, closeShot,
    // 10: his voice in the dark.
    all<stopMusic, blackPicture, next>, lines<0, 16, 17>,
    all<music<"appear">, say<0, 18>>, kwtt, lines<0, 19, 20>,
    all<stopMusic, say<0, 21>>, kwtt,
    // 11: awake; and then the morning.
    all<putAwayMessage, music<"myhousen">, open<"opening9">>, effect, lines<0, 22, 24>,
    cut<"opening10">, lines<0, 25, 25>, closeShot,
    // 12: the sister at the table.
    all<music<"myhouses">, open<"opening11">>, effect, lines<0, 26, 42>, closeShot,
    // 13: off he goes.
    shot<"opening12">, lines<0, 43, 43>, closeShot,
    intoTheHomeTown);

}  // namespace

std::span<const SceneStep> openingScript() { return kOpening; }

}  // namespace lv
