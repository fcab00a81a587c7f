// The first stretch of the story: the home town's pub (scene 3), the
// sister's tent in the ruins (4), 13面相 in the Emotion Castle (5, 6) and the
// drawbridge to the second town (7).
#pragma once
#include <span>

#include "story/scene_engine.h"

namespace lv {

// The script of scene n (3..7); empty for any other scene.
std::span<const SceneStep> homeScene(int n);

}  // namespace lv
