// The last castle: the sister's last tent (scene 34), the two quiz masters
// and their results (35 to 38), メデューサ (39, 40), 彩遅 (41, 42) and
// ゲアゲス on the roof (43).
#pragma once
#include <span>

#include "story/scene_engine.h"

namespace lv {

// The script of scene n (34..43); empty for any other scene.
std::span<const SceneStep> castleScene(int n);

}  // namespace lv
