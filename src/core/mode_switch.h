// The mode switch: the only way gameMode changes, and the two ways into a
// scene. Every subsystem uses it; it touches nothing but the state.
#pragma once
#include "core/game_state.h"

namespace lv {

// The mode switch: sets gameMode and re-times the tick for it.
void 総合(GameState& g, Mode mode);
// Starts story scene `sceneNumber` (mode 4) at its first step.
void evttr(GameState& g, int sceneNumber);
// Starts service scene `serviceNumber` (mode 6) at its first step.
void evttr2(GameState& g, int serviceNumber);

}  // namespace lv
