// The menu windows: `アイテム一覧` clears and draws the window or windows of
// the sub-screen on show, and the file list's keys.
#pragma once
#include <functional>
#include <string>

#include "core/game_state.h"
#include "core/surface.h"

namespace lv {

// Draws the windows of `menuScreen` with their texts and the cursor box
// already toggled at the cursor. Shows or hides windows only where a
// sub-screen says so (the file lists show theirs).
void アイテム一覧(GameState& g);
// Opens the title's file list (screen 5) in the menu mode.
void flllll(GameState& g);

// Clears a menu window to black.
void clearWindow(Surface& s);

// The colour markup of a list row: grey for one that cannot be chosen, else white.
std::string rowColour(bool grey);
// Draws a list into window `slot`, one 32-pixel row per entry: entries
// first, first + 1, ... for `rows` rows, stopping at the first entry outside
// 0..limit - 1; text(entry) is the row's text with its markup.
void drawListRows(GameState& g, int slot, int rows, int first, int limit, const std::function<std::string(int)>& text);

// Up and Down on the file lists (screens 5 to 7): a refused move plays the
// refusal sound; the bar cursor is redrawn once either way.
void ファイル上(GameState& g);
// Down on the file list.
void ファイル下(GameState& g);
// Enter on the file lists: "スタート" opens name entry; a used slot on the
// title's list resumes that game, on the load list it is loaded after a
// closing transition; the save list writes any slot; an empty slot cannot be
// played or loaded.
void ファイル決定(GameState& g);
// Shift on the load and save lists: back to the field command menu.
void ファイル取消(GameState& g);

// The text of file bar k (0..2) from the save list: "Newファイル" for an
// empty slot, else "Level", the level, a blank and the place name.
std::string fileBarText(const GameState& g, int k);

// Loads slot fileCursor and resumes it: the saved map's files, facing down,
// the map's music, and the field opened around the saved position. A save
// that does not load is refused with the buzzer and leaves the game as it
// was: the title's file list again, or the current field reopened.
void セーブファイル展開(GameState& g);

}  // namespace lv
