// The save list "Savelist.": the title line, then per slot 0..2 saveLevel
// and saveMap in the two-character number code. Slot k is the file "Save"
// followed by the digit k + 1.
#pragma once
#include "core/game_state.h"

namespace lv {

// Reads the list into saveLevel and saveMap. False, with the members left
// as they were, when the file is missing or holds fewer than seven lines.
// A slot out of range (a level not 1..64, a map not 1..55 nor empty) is
// read as empty, and logged.
bool セーブ一覧読み込み(GameState& g);
// Writes the list anew. False (and a log line) when it cannot be written.
bool セーブ一覧書き込み(GameState& g);
// The list's bytes as セーブ一覧書き込み writes them, and the write of such
// bytes: a save prepares them before it writes anything.
std::string saveListText(const PersistenceState& list);
bool writeSaveListText(GameState& g, const std::string& bytes);

// Saves the game into slot k (0..2): the save file, then the list with the
// slot's new level and map. The members change only when both are written;
// false (and a log line) otherwise, with the previous save file kept when
// the new one could not be written or would not load again.
bool saveGame(GameState& g, int k);

// Makes the list agree with the save files: a slot whose file loads gets
// that file's level and map. With `listWasRead` false (the list is missing
// or damaged) every other slot is marked empty and the list is written;
// otherwise it is written only when a slot changed, and a slot whose file
// does not load is left as it is (loading it is refused). False when the
// list had to be written and could not be.
bool rebuildSaveList(GameState& g, bool listWasRead);

// When the setup completes: a missing or unreadable save list is written
// anew from the save files that load (the others empty), a missing save
// file is created empty (so that the first save into it finds a file to
// replace); what exists is kept, and a list that exists is read and made
// to agree with the files.
void ensureSaveFiles(GameState& g);

// "Save1", "Save2" or "Save3" for slot 0, 1 or 2.
std::string saveFileName(int slot);

}  // namespace lv
