// The theme park えみゅーず02: the ticket gate (scene 14), the coaster (15),
// the Ferris wheel (16), the show tent (17), the fortune teller who is the
// sister in disguise (18) and the rest area (19).
#pragma once
#include <span>

#include "story/scene_engine.h"

namespace lv {

// The script of scene n (14..19); empty for any other scene.
std::span<const SceneStep> parkScene(int n);

// The fortune drawn from r in [0, 1): 0 the best .. 4 the worst.
int fortuneOf(double r);

}  // namespace lv
