// The opening (scene 2): the night the hero finishes his game, the dream of
// the girl and of Geages, and the morning with his sister; then map 1.
#pragma once
#include <span>

#include "story/scene_engine.h"

namespace lv {

std::span<const SceneStep> openingScript();

}  // namespace lv
