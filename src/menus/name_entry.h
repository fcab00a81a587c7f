// Name entry (menu screen 16): the hero's name is built from a grid of the
// font's characters, 22 x 10 cells a page over 11 pages. Mode 0 chooses
// characters, mode 1 edits (blank, delete, page), mode 2 asks to confirm;
// confirming sets up a new game and starts the opening.
#pragma once
#include "core/game_state.h"

namespace lv {

// Opens name entry with the default hero name (from the file list's "スタート").
void 名前入力前(GameState& g);

// Keys of screen 16.
void 名前入力上(GameState& g);
// Down on the name entry grid.
void 名前入力下(GameState& g);
// Left on the name entry grid.
void 名前入力左(GameState& g);
// Right on the name entry grid.
void 名前入力右(GameState& g);
// Enter on the name entry grid: the character, or the end of the name.
void 名前入力決定(GameState& g);
// Shift on the name entry: switches between the two character grids.
void 名前入力取消(GameState& g);

// The whole name entry screen on Buffer1, presented (what アイテム一覧 draws
// for screen 16).
void drawNameEntry(GameState& g);

// The character of grid cell (col, row) on page `page`; empty for a cell
// that is blank (beyond the font table, "＊", or a markup letter of the text
// renderer: Ｃ ｃ Ｓ ｓ Ｑ ｑ) and cannot be chosen.
std::string gridChar(const GameState& g, int page, int col, int row);

// A new game: the hero named heroName alone at level 1 with 128 gold, the
// companions absent, the bag empty and every story value cleared.
void ファイル初期化(GameState& g);

}  // namespace lv
