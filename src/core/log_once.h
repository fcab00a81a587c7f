// Things the player does not see but a maintainer should: each message is
// written to the platform's log once per game.
#pragma once
#include <string>

#include "core/game_state.h"

namespace lv {

void logOnce(GameState& g, const std::string& what);

}  // namespace lv
