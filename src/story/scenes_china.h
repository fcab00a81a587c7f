// The second stretch: the pub of チェノルタウン (scene 8), リンファ joining
// (9), the shut tower and its lever (10, 11), and ヘルガロン with ザック in
// the cage (12, 13).
#pragma once
#include <span>

#include "story/scene_engine.h"

namespace lv {

// The script of scene n (8..13); empty for any other scene.
std::span<const SceneStep> chinaScene(int n);

}  // namespace lv
