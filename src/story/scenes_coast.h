// The coast and what lies beyond it: the sealed door under the island
// (scene 20), the giant crab and セレナ (21, 22), the sister's tent on the
// coast (23), the lighthouse timer (24), the power station with its two
// guards (25 to 28), the warp machine of the ice cave and its fairy (29, 30).
#pragma once
#include <span>

#include "story/scene_engine.h"

namespace lv {

// The script of scene n (20..30); empty for any other scene.
std::span<const SceneStep> coastScene(int n);

}  // namespace lv
