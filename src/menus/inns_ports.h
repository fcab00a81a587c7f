// Inns and ports: the two inns (scenes 9, 27), the first port (14, 16, 17,
// 18, 15 is its shop's farewell) and the second (19, 20, 21, 22) with the
// boat crossings, and the port choice (screen 10).
#pragma once
#include <span>

#include "core/game_state.h"
#include "story/scene_engine.h"

namespace lv {

// The service scenes of the inns and ports, or empty for any other number.
std::span<const SceneStep> innPortScript(int n);

// Opens the port choice: set 0 the first port (three entries), 1 the second.
void 選択肢準備(GameState& g, int set);
void drawPortChoice(GameState& g);  // screen 10
// Up on the port's choice.
void 選択2上(GameState& g);
// Down on the port's choice.
void 選択2下(GameState& g);
// Enter on the port's choice.
void 選択2決定(GameState& g);
// Shift on the port's choice: the farewell.
void 選択2取り消し(GameState& g);

}  // namespace lv
