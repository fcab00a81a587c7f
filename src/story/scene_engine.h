// The story scenes: each a script of numbered steps, played one step per
// tick by mode 4. Step k of a scene is entry k − 1 of its step table; a step
// either advances sceneStep, jumps, or leaves it alone to wait.
#pragma once
#include <span>

#include "core/game_state.h"

namespace lv {

using SceneStep = void (*)(GameState&);

// The mode-4 tick: runs step sceneStep of scene sceneNo. A step number the
// script does not have does nothing.
void シナリオ処理(GameState& g);

// The script of scene n (1..44; empty for any other number).
std::span<const SceneStep> sceneScript(int n);

// Step primitives shared by story and service scenes.
void showMessageWindow(GameState& g);
void hideMessageWindow(GameState& g);

}  // namespace lv
