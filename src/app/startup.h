// Start-up: everything the tick handlers take for granted.
#pragma once
#include <string>

#include "core/asset_error.h"
#include "core/game_state.h"

namespace lv {

// Runs the start-up on g, whose platform must be set. The single-instance
// check and the seeding from the clock are the caller's (the desktop main):
// `seed` seeds g.rng. Throws AssetError when an asset cannot be loaded.
void Form_Load(GameState& g, unsigned seed);

// The speed tables of every timed mode by speed class (part of start-up;
// tests that run a mode without the whole start-up use it too).
void fillSpeedTables(GameState& g);

}  // namespace lv
