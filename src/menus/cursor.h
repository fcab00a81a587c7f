// Menu cursors: the invert boxes that mark the chosen row, the one rule that
// every list's Up and Down keys follow, and those keys for the simple lists.
#pragma once
#include "core/game_state.h"
#include "core/surface.h"

namespace lv {


// Toggles the filled box (x1, y1)-(x2, y2) on `s` in invert mode and sets the
// window's normal mask mode back. Inverting the same box twice restores it.
void invertBox(Surface& s, int x1, int y1, int x2, int y2);

// The answer bar Answer1..Answer4 for k = 0..3 (the file slots, the quiz
// answers); a k outside that range gives the first.
Surface& answerBar(GameState& g, int k);

// Cursor drawers: each toggles the box of one list at its cursor's value.
void コマンドカーソル(GameState& g);  // Cmw, commandCursor
void cus(GameState& g);               // Items or items2, itemRow
void 魔法カーソル(GameState& g);      // Items or items2, spellCursor
void 選択カーソル(GameState& g);      // Choice, magicTypeCursor
void 選択3カーソル(GameState& g);     // Choice, buySellCursor
void 選択2カーソル(GameState& g);     // choice2, serviceCursor
void 誰カーソル(GameState& g);        // whto or wht2, whoCursor
void ワープカーソル(GameState& g);    // Warpch, warpCursor
void 設定カーソル(GameState& g);      // ConfigrationS, setupCursor
void 階数カーソル(GameState& g);      // floor, floorCursor
void quizcc(GameState& g);            // answer bar answerCursor + 1
// The file list's bar: inverts the bar drawn last (unless nothing is drawn
// yet), then the bar of fileCursor, and remembers it. Called once per move.
void ファイル選択カーソル出現(GameState& g);

// Up (step -1) or Down (+1) on a list whose cursor runs 0..last: at the end
// of the range nothing happens, no sound; otherwise the move sound, the box
// off, the cursor moved, the box on. Lists never wrap.
void listCursorMove(GameState& g, int& cursor, int last, int step, void (*drawer)(GameState&));

// Up and Down of the fixed lists.
void コマンドカーソル上(GameState& g);
// Down on the field command menu.
void コマンドカーソル下(GameState& g);
// Up on an item list.
void アイテムカーソル上(GameState& g);
// Down on an item list.
void アイテムカーソル下(GameState& g);
// Up on the magic type choice.
void 選択上(GameState& g);
// Down on the magic type choice.
void 選択下(GameState& g);
// Up on the member choice.
void 誰上(GameState& g);
// Down on the member choice.
void 誰下(GameState& g);
// Up on a shop's buy-or-sell choice.
void 選択3上(GameState& g);
// Down on a shop's buy-or-sell choice.
void 選択3下(GameState& g);
// Up on the warp destinations.
void ワープ上(GameState& g);
// Down on the warp destinations.
void ワープ下(GameState& g);
// Up on the elevator's floors.
void 階数上(GameState& g);
// Down on the elevator's floors.
void 階数下(GameState& g);

}  // namespace lv
