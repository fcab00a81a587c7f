#include "menus/name_entry.h"

#include <string>
#include <vector>

#include "data/game_tables.h"
#include "core/mode_switch.h"
#include "menus/party.h"
#include "menus/cursor.h"
#include "core/encoding.h"
#include "presentation/screen_ops.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"
#include "presentation/text.h"

namespace lv {

namespace {

constexpr int kCols = 22, kRows = 10, kLastPage = 10;
constexpr int kCellsPerPage = kCols * kRows;
constexpr int kGridX = 16, kGridY = 200, kCell = 32;
constexpr int kNameX = 240, kNameY = 48;


void blackBox(Surface& s, int x1, int y1, int x2, int y2) {
  s.drawMode = DrawMode::CopyPen;
  fillBox(s, x1, y1, x2, y2, kBlack);
}

int cellX(int col) { return kGridX + kCell * col; }
int cellY(int row) { return kGridY + kCell * row; }

void drawName(GameState& g) {
  blackBox(g.Buffer1, kNameX, kNameY, 415, 79);
  Fprces(g, kNameX, kNameY, g.heroName, kBuffer1Slot);
}

// 入力モード画面: the help lines of nameMode.
void 入力モード画面(GameState& g) {
  blackBox(g.Buffer1, 0, 96, 785, 159);
  const int mode = g.nameMode >= 0 && g.nameMode <= 2 ? g.nameMode : 0;
  Fprces(g, 0, 96, g.texts.nameHelp[mode][0], kBuffer1Slot);
  Fprces(g, 0, 128, g.texts.nameHelp[mode][1], kBuffer1Slot);
  画面描き換え(g);
}

void invertCell(GameState& g, int col, int row) {
  g.Buffer1.drawMode = DrawMode::Invert;
  fillBox(g.Buffer1, cellX(col), cellY(row), cellX(col) + kCell - 1, cellY(row) + kCell - 1, kWhite);
  g.Buffer1.drawMode = DrawMode::MaskPen;
}

// 名前入力カーソル: takes the cursor off cell [0] and puts it on cell [1];
// right after a page is drawn it only puts it on cell [0].
void 名前入力カーソル(GameState& g) {
  invertCell(g, g.gridCol[0], g.gridRow[0]);
  画面描き換え(g);
  if (g.gridCursorFresh == 1) {
    g.gridCursorFresh = 0;
    return;
  }
  invertCell(g, g.gridCol[1], g.gridRow[1]);
  画面描き換え(g);
  g.gridCol[0] = g.gridCol[1];
  g.gridRow[0] = g.gridRow[1];
}

// 名前入力用文字出力: every cell of the page, then the cursor.
void 名前入力用文字出力(GameState& g) {
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      blackBox(g.Buffer1, cellX(col), cellY(row), cellX(col) + kCell - 1, cellY(row) + kCell - 1);
      const std::string ch = gridChar(g, g.gridPage, col, row);
      if (!ch.empty()) drawCharCell(g, g.Buffer1, cellX(col), cellY(row), ch);
    }
  }
  g.gridCursorFresh = 1;
  名前入力カーソル(g);
  画面描き換え(g);
}

void moveCursor(GameState& g, int dCol, int dRow) {
  g.gridCol[1] = (g.gridCol[0] + dCol + kCols) % kCols;
  g.gridRow[1] = (g.gridRow[0] + dRow + kRows) % kRows;
  Soundpl(g, Sound::Select);
  名前入力カーソル(g);
}

void turnPage(GameState& g, int step) {
  g.gridPage = (g.gridPage + step + kLastPage + 1) % (kLastPage + 1);
  Soundpl(g, Sound::Select);
  名前入力用文字出力(g);
}

void setMode(GameState& g, int mode) {
  g.nameMode = mode;
  入力モード画面(g);
}

// 名前追加: the character under the cursor, while there is room.
void 名前追加(GameState& g) {
  const std::string ch = gridChar(g, g.gridPage, g.gridCol[0], g.gridRow[0]);
  if (ch.empty() || g.nameLength >= g.nameMax) {
    Soundpl(g, Sound::Buzzer);
    return;
  }
  g.nameLength += 1;
  Soundpl(g, Sound::Decision);
  g.heroName += ch;
  drawName(g);
  画面描き換え(g);
}

// 名前空白: one half-width blank.
void 名前空白(GameState& g) {
  Soundpl(g, Sound::Select);
  if (g.nameLength >= g.nameMax) {
    Soundpl(g, Sound::Buzzer);
    return;
  }
  g.nameLength += 1;
  g.heroName += " ";
  drawName(g);
  画面描き換え(g);
}

// 名前削除: the last character.
void 名前削除(GameState& g) {
  if (g.nameLength <= 0) {
    Soundpl(g, Sound::Buzzer);
    return;
  }
  g.nameLength -= 1;
  const std::vector<std::string> chars = utf8Chars(g.heroName);
  std::string cut;
  for (int k = 0; k < g.nameLength && k < static_cast<int>(chars.size()); ++k)
    cut += chars[static_cast<std::size_t>(k)];
  g.heroName = cut;
  drawName(g);
  画面描き換え(g);
}

// A name needs one character that is not a half-width blank.
bool hasVisibleCharacter(const std::string& name) {
  for (const std::string& ch : utf8Chars(name))
    if (ch != " ") return true;
  return false;
}

}  // namespace

std::string gridChar(const GameState& g, int page, int col, int row) {
  const long long number = static_cast<long long>(kCellsPerPage) * page + kCols * row + col;
  const long long cells = static_cast<long long>(g.fontCols) * g.fontRows;
  if (number < 0 || number >= cells || number >= static_cast<long long>(g.fontChars.size())) return "";
  const std::string& ch = g.fontChars[static_cast<std::size_t>(number)];
  // "＊" is no character, and the text renderer reads the colour, sound and
  // sound-cut letters as markup: a name holding one would vanish wherever it
  // is drawn and swallow what follows it.
  for (const char* blank : {"＊", "Ｃ", "ｃ", "Ｓ", "ｓ", "Ｑ", "ｑ"})
    if (ch == blank) return "";
  return ch;
}

void drawNameEntry(GameState& g) {
  Fprces(g, 16, 0, g.texts.nameTitle, kBuffer1Slot);
  drawName(g);
  入力モード画面(g);
  名前入力用文字出力(g);
  画面描き換え(g);
}

void 名前入力前(GameState& g) {
  g.Chface1.visible = false;
  g.msgbx.visible = false;
  g.Buffer1.backColour = kBlack;
  clearSurface(g.Buffer1);
  画面描き換え(g);
  g.nameMode = 0;
  g.gridPage = 0;
  g.gridCol = {0, 0};
  g.gridRow = {0, 0};
  g.gridCursorFresh = 1;
  g.heroName = g.defaultHeroName;
  g.nameLength = static_cast<int>(utf8Chars(g.heroName).size());
  g.menuScreen = 16;
  drawNameEntry(g);
  総合(g, Mode::Menu);
}

void 名前入力上(GameState& g) {
  if (g.nameMode == 0) moveCursor(g, 0, -1);
  else if (g.nameMode == 1) turnPage(g, -1);
}

void 名前入力下(GameState& g) {
  if (g.nameMode == 0) moveCursor(g, 0, +1);
  else if (g.nameMode == 1) turnPage(g, +1);
}

void 名前入力左(GameState& g) {
  if (g.nameMode == 0) moveCursor(g, -1, 0);
  else if (g.nameMode == 1) 名前削除(g);
}

void 名前入力右(GameState& g) {
  if (g.nameMode == 0) moveCursor(g, +1, 0);
  else if (g.nameMode == 1) 名前空白(g);
}

void 名前入力決定(GameState& g) {
  switch (g.nameMode) {
    case 0: 名前追加(g); break;
    case 1: setMode(g, 2); break;
    case 2:
      if (!hasVisibleCharacter(g.heroName)) {
        Soundpl(g, Sound::Buzzer);
        return;
      }
      Soundpl(g, Sound::Decision);
      総合(g, Mode::Idle);
      ファイル初期化(g);
      evttr(g, 2);
      break;
    default: break;
  }
}

void 名前入力取消(GameState& g) { setMode(g, g.nameMode == 0 ? 1 : 0); }

void ファイル初期化(GameState& g) {
  g.nameTable[0] = g.heroName;
  g.memberName[0] = g.heroName;
  for (int m = 0; m <= 3; ++m) {
    g.ailment[m] = 7;
    g.level[m] = 1;
    g.exp[m] = 0;
    g.expToNext[m] = 999999;
    g.weaponId[m] = 0;
    g.armorId[m] = 0;
    g.accessoryId[m] = 0;
    g.spellCount[m] = 0;
  }
  能力設定(g);
  g.hp[0] = g.maxHp[0];
  g.mp[0] = g.maxMp[0];
  g.ailment[0] = 0;
  g.expToNext[0] = 50;
  g.gold = 128;
  g.partySize = 1;
  g.warpCount = 3;
  g.boatState = 0;
  g.goldStatues = 0;
  // Every story value starts cleared, not only the ones a save keeps, so
  // nothing of an earlier game reaches the new one.
  g.bossBeaten = {};
  g.artLearned = {};
  g.storyFlag = {};
  g.crystalHeld = {};
  g.mapSwitch = {};
  g.questFlag = {};
  g.boatTaken = 0;
  g.chestOpened = {};
  g.inventory = {};
  g.wallBroken = {};
  hideSecretArtSpell(g);  // an earlier game may have revealed it
}

}  // namespace lv
