// The save list "Savelist.": the title line, then per slot 0..2 saveLevel
// and saveMap in the two-character number code. Slot k is the file "Save"
// followed by the digit k + 1.
#pragma once
#include "core/game_state.h"

namespace lv {

// Reads the list into saveLevel and saveMap. False, with the members left
// as they were, when the file is missing or holds fewer than seven lines.
bool セーブ一覧読み込み(GameState& g);
// Writes the list anew. False (and a log line) when it cannot be written.
bool セーブ一覧書き込み(GameState& g);

// When the setup completes: a missing or unreadable save list is written
// with all three slots empty, a missing save file is created empty (so that
// the first save into it finds a file to replace); what exists is kept, and
// a list that exists is read, so the members match the file.
void ensureSaveFiles(GameState& g);

// "Save1", "Save2" or "Save3" for slot 0, 1 or 2.
std::string saveFileName(int slot);

}  // namespace lv
