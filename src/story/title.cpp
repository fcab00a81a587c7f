#include "story/title.h"

#include "core/mode_switch.h"
#include "menus/windows.h"
#include "presentation/transitions.h"
#include "presentation/screen_ops.h"
#include "presentation/sound.h"

namespace lv {

namespace {

constexpr SceneStep kTitle[] = {
    // 1: the title picture, revealed by an opening box.
    [](GameState& g) {
      grpl(g, "graphic\\event\\title.");
      画面エフェクト初期(g, 1);
    },
    // 2
    [](GameState& g) { 画面エフェクト処理(g); },
    // 3
    [](GameState& g) {
      Midiplay(g, "midi\\title.mid", 1);
      g.sceneStep = 4;
    },
    // 4: any key, arrows included.
    [](GameState& g) {
      if (g.keyCode == Key::None) return;
      Soundpl(g, Sound::Select);
      g.keyCode = Key::None;
      画面エフェクト初期(g, 2);
      g.sceneStep = 5;
    },
    // 5
    [](GameState& g) { 画面エフェクト処理(g); },
    // 6
    [](GameState& g) {
      Midistop(g);
      g.sceneStep = 7;
    },
    // 7: the title file list.
    [](GameState& g) {
      総合(g, Mode::Idle);
      flllll(g);
    },
};

}  // namespace

std::span<const SceneStep> titleScript() { return kTitle; }

}  // namespace lv
