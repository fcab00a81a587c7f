// The service scenes of mode 6: chests' outcomes, switches, the power, the
// elevator's refusal, a rest at home, the partner check of the tower, and
// the shops, inns and ports (shops.h, inns_ports.h). Each is a table of one-tick steps like the
// story scenes.
#pragma once
#include <span>

#include "story/scene_engine.h"

namespace lv {

// The mode-6 tick: runs step sceneStep of service scene serviceNo.
void シナリオ処理2(GameState& g);
std::span<const SceneStep> serviceScript(int n);

}  // namespace lv
