// The surfaces of the game: their slots, places, sizes and draw modes, and
// the pictures loaded once at start-up.
#pragma once
#include <string>

#include "core/game_state.h"

namespace lv {

// Fills surfaceTable slots 0..30 and gives every surface its name, place,
// size (cleared to black) and draw mode. Surfaces that hold a picture keep
// the picture's size. All windows start hidden.
void layoutSurfaces(GameState& g);

// Loads the start-up pictures into their surfaces. Throws AssetError naming
// the file when one cannot be loaded.
void loadStartupPictures(GameState& g);

// Loads one picture into `into` (sized to the picture); AssetError on failure.
void loadPictureOrThrow(GameState& g, const std::string& file, Surface& into);

// Loads a picture into `into`, sized to the picture, during play (battle
// pictures): a picture that cannot be loaded leaves `into` as it was and is
// logged once; false then.
bool loadPictureSized(GameState& g, const std::string& file, Surface& into);

// Loads a picture into a surface of fixed size: the picture at the top left,
// the rest the surface's back colour. A picture that cannot be loaded leaves
// the surface cleared and is logged; false then.
bool loadPictureInto(GameState& g, const std::string& file, Surface& into);

// The surface in slot k, or nullptr for an empty slot or k outside 0..32.
Surface* surfaceAt(GameState& g, int slot);

}  // namespace lv
