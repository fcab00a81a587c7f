// The service scenes that end a battle: 29 the victory (gold, experience,
// level-ups, new spells, then the field or the story) and 0 the defeat.
#pragma once
#include <span>

#include "story/scene_engine.h"

namespace lv {

std::span<const SceneStep> victoryScript();
std::span<const SceneStep> defeatScript();

}  // namespace lv
