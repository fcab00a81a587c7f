// The save files "Save1".."Save3": the hero's name, then the party, money,
// position and story values, one per line in the two-character number code.
#pragma once
#include <string>

#include "core/game_state.h"

namespace lv {

// Writes the game to the file `fileName`, replacing it. False (and a log
// line) when the hero's name has no Shift-JIS form or the file cannot be
// written.
bool filesave(GameState& g, const std::string& fileName);

// Reads the file into the game: the hero's name into memberName[0] and
// nameTable[0], the values in their order, and member 1's first spell shown
// or hidden by artLearned[1]. A file that is missing, shorter than the
// layout, or holds a value outside its range (a map that does not exist, an
// unknown item, ...) loads nothing: false, a log line naming the file and
// line, and the game as it was.
bool fileload(GameState& g, const std::string& fileName);


}  // namespace lv
