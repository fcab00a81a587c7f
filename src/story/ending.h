// The ending (scene 44): ゲアゲス falls, the party escapes by boat,
// laughter comes back to the land and to the hero's home; then the staff roll.
#pragma once
#include <span>

#include "story/scene_engine.h"

namespace lv {

std::span<const SceneStep> endingScript();

}  // namespace lv
