// The town on the clouds: its pub (scene 31) and the harpy who keeps the
// wind crystal (32, 33).
#pragma once
#include <span>

#include "story/scene_engine.h"

namespace lv {

// The script of scene n (31..33); empty for any other scene.
std::span<const SceneStep> skyScene(int n);

}  // namespace lv
