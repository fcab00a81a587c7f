#include "menus/cursor.h"

#include "presentation/sound.h"
#include "presentation/surface_ops.h"

namespace lv {

namespace {
constexpr int kRow = 32;  // every list row is one 32-pixel text line

// The box of list row c, x from 0 to x2.
void rowBox(Surface& s, int c, int x2) { invertBox(s, 0, kRow * c, x2, kRow * c + kRow - 1); }

// The cursor box width of the item and spell lists: 32 x (cells - 1) pixels.
int listBoxRight(const GameState& g) { return 32 * (g.listCursorCells - 1) - 1; }
int floorLast(const GameState& g) { return g.floorCount[g.elevatorNo == 1 ? 1 : 0] - 1; }
}  // namespace

Surface& answerBar(GameState& g, int k) {
  Surface* bars[] = {&g.Answer1, &g.Answer2, &g.Answer3, &g.Answer4};
  return *bars[(k >= 0 && k <= 3) ? k : 0];
}

void invertBox(Surface& s, int x1, int y1, int x2, int y2) {
  s.drawMode = DrawMode::Invert;
  fillBox(s, x1, y1, x2, y2, kBlack);  // the colour does not matter in invert mode
  s.drawMode = DrawMode::MaskPen;
}

void コマンドカーソル(GameState& g) { rowBox(g.Cmw, g.commandCursor, 319); }
void cus(GameState& g) {
  rowBox(g.itemListSide == 0 ? g.Items : g.items2, g.itemRow, listBoxRight(g));
}
void 魔法カーソル(GameState& g) {
  rowBox(g.spellListSide == 0 ? g.Items : g.items2, g.spellCursor, listBoxRight(g));
}
void 選択カーソル(GameState& g) { rowBox(g.Choice, g.magicTypeCursor, 191); }
void 選択3カーソル(GameState& g) { rowBox(g.Choice, g.buySellCursor, 191); }
void 選択2カーソル(GameState& g) { rowBox(g.choice2, g.serviceCursor, 191); }
void 誰カーソル(GameState& g) { rowBox(g.whoWindow == 0 ? g.whto : g.wht2, g.whoCursor, 159); }
void ワープカーソル(GameState& g) { rowBox(g.Warpch, g.warpCursor, 255); }
void 設定カーソル(GameState& g) { rowBox(g.ConfigrationS, g.setupCursor, 415); }
void 階数カーソル(GameState& g) { rowBox(g.floor, g.floorCursor, 63); }
void quizcc(GameState& g) { invertBox(answerBar(g, g.answerCursor), 0, 0, 717, 37); }

void ファイル選択カーソル出現(GameState& g) {
  if (g.fileCursorFresh == 1) {
    g.fileCursorFresh = 0;
  } else {
    invertBox(answerBar(g, g.fileCursorPrev), 0, 0, 717, 37);
  }
  invertBox(answerBar(g, g.fileCursor), 0, 0, 717, 37);
  g.fileCursorPrev = g.fileCursor;
}

void listCursorMove(GameState& g, int& cursor, int last, int step, void (*drawer)(GameState&)) {
  const bool atEnd = step < 0 ? cursor <= 0 : cursor >= last;
  if (atEnd) return;
  Soundpl(g, Sound::Select);
  drawer(g);
  cursor += step;
  drawer(g);
}

void コマンドカーソル上(GameState& g) { listCursorMove(g, g.commandCursor, 5, -1, コマンドカーソル); }
void コマンドカーソル下(GameState& g) { listCursorMove(g, g.commandCursor, 5, +1, コマンドカーソル); }
void アイテムカーソル上(GameState& g) { listCursorMove(g, g.itemRow, g.rowsPerPage - 1, -1, cus); }
void アイテムカーソル下(GameState& g) { listCursorMove(g, g.itemRow, g.rowsPerPage - 1, +1, cus); }
void 選択上(GameState& g) { listCursorMove(g, g.magicTypeCursor, 1, -1, 選択カーソル); }
void 選択下(GameState& g) { listCursorMove(g, g.magicTypeCursor, 1, +1, 選択カーソル); }
void 誰上(GameState& g) { listCursorMove(g, g.whoCursor, g.partySize - 1, -1, 誰カーソル); }
void 誰下(GameState& g) { listCursorMove(g, g.whoCursor, g.partySize - 1, +1, 誰カーソル); }
void 選択3上(GameState& g) { listCursorMove(g, g.buySellCursor, 1, -1, 選択3カーソル); }
void 選択3下(GameState& g) { listCursorMove(g, g.buySellCursor, 1, +1, 選択3カーソル); }
void ワープ上(GameState& g) { listCursorMove(g, g.warpCursor, g.warpCount - 1, -1, ワープカーソル); }
void ワープ下(GameState& g) { listCursorMove(g, g.warpCursor, g.warpCount - 1, +1, ワープカーソル); }
void 階数上(GameState& g) { listCursorMove(g, g.floorCursor, floorLast(g), -1, 階数カーソル); }
void 階数下(GameState& g) { listCursorMove(g, g.floorCursor, floorLast(g), +1, 階数カーソル); }

}  // namespace lv
