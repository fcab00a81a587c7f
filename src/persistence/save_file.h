// The save files "Save1".."Save3": the hero's name, then the party, money,
// position and story values, one per line in the two-character number code.
#pragma once
#include <optional>
#include <string>

#include "core/game_state.h"

namespace lv {

// The bytes of a save of the game; none (and a log line) when the hero's
// name has no Shift-JIS form.
std::optional<std::string> saveText(GameState& g);
// Writes the game to the file `fileName`, replacing it. False (and a log
// line) when the hero's name has no Shift-JIS form or the file cannot be
// written.
bool filesave(GameState& g, const std::string& fileName);

// What the save list shows of a save.
struct SaveSummary {
  int level = 0;
  int map = 0;
};
// Checks the file as fileload does without touching the game: its level and
// map when it would load, none (and a log line) when it would be refused.
std::optional<SaveSummary> checkSaveFile(GameState& g, const std::string& fileName);
// The same for a save's bytes; `label` names them in the log line.
std::optional<SaveSummary> checkSaveText(GameState& g, const std::string& label, const std::string& bytes);

// Reads the file into the game: the hero's name into memberName[0] and
// nameTable[0], the values in their order, and member 1's first spell shown
// or hidden by artLearned[1]. A file that is missing, shorter than the
// layout, or holds a value outside its range (a map that does not exist, an
// unknown item, ...) loads nothing: false, a log line naming the file and
// line, and the game as it was. So does one that makes no sense as a game:
// a level or maximum HP below 1, HP above its maximum, a party not of 1 to
// 4, an empty hero's name or one longer than the name entry allows, or a
// place the hero cannot stand on, as g.savePlaceCheck tells (the field's
// check: outside the map's grid, a wall, water unless sailing, land while
// sailing; a start position of the map always counts).
bool fileload(GameState& g, const std::string& fileName);

}  // namespace lv
