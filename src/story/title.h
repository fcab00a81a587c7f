// The title (scene 1): the title picture with its music until any key, then
// the title file list.
#pragma once
#include <span>

#include "story/scene_engine.h"

namespace lv {

std::span<const SceneStep> titleScript();

}  // namespace lv
