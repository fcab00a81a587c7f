#include "menus/windows.h"

#include <array>
#include <string>

#include "core/number_code.h"
#include "core/log_once.h"
#include "menus/cursor.h"
#include "menus/field_items.h"
#include "menus/field_magic.h"
#include "menus/inns_ports.h"
#include "menus/item_list.h"
#include "menus/name_entry.h"
#include "persistence/save_file.h"
#include "persistence/save_list.h"
#include "core/mode_switch.h"
#include "data/text_tables.h"
#include "presentation/transitions.h"
#include "menus/shops.h"
#include "field/map_files.h"
#include "field/walking.h"
#include "presentation/screen_ops.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"
#include "presentation/text.h"

namespace lv {

namespace {

void drawCommandMenu(GameState& g) {
  clearWindow(g.Cmw);
  Fprces(g, 0, 0, g.texts.commandMenu, kCmwSlot);
  コマンドカーソル(g);
}

void drawMagicTypeChoice(GameState& g) {
  clearWindow(g.Choice);
  Fprces(g, 0, 0, g.texts.magicKinds, kChoiceSlot);
  選択カーソル(g);
}

void drawBuyOrSell(GameState& g) {
  clearWindow(g.Choice);
  Fprces(g, 0, 0, g.texts.buyOrSell, kChoiceSlot);
  選択3カーソル(g);
}

void drawWarpList(GameState& g) {
  clearWindow(g.Warpch);
  for (int k = 0; k < g.warpCount && k < static_cast<int>(g.warpMap.size()); ++k) {
    const int place = g.warpMap[k];
    if (place >= 0 && place < static_cast<int>(g.placeName.size()))
      Fprces(g, 0, 32 * k, g.placeName[place], kWarpchSlot);
  }
  ワープカーソル(g);
}

// Floors that are not open are greyed; the fifth floor is the roof.
void drawFloorList(GameState& g) {
  clearWindow(g.floor);
  const int e = g.elevatorNo == 1 ? 1 : 0;
  for (int f = 0; f < g.floorCount[e] && f <= 4; ++f) {
    const std::string colour = g.floorOpen[f][e] == 0 ? "Ｃ0" : "Ｃ7";
    const std::string label = f < 4 ? fillIn(g.texts.floorLabel, {std::to_string((f + 1) % 10)}) : g.texts.roof;
    Fprces(g, 0, 32 * f, colour + label, kFloorSlot);
  }
  階数カーソル(g);
}

// Screens 5, 6 and 7: the title's, the load and the save file lists.
void drawFileList(GameState& g) {
  g.fileScreenKind = g.menuScreen - 5;
  const bool title = g.fileScreenKind == 0;
  clearWindow(g.Msgbx2);
  g.Msgbx2.visible = true;
  for (int k = 0; k < 4; ++k) {
    clearWindow(answerBar(g, k));
    if (k < 3 || title) answerBar(g, k).visible = true;
  }
  const std::string* verb[] = {&g.texts.fileVerbPlay, &g.texts.fileVerbLoad, &g.texts.fileVerbSave};
  Fprces(g, 0, 0, g.texts.filePrompt + *verb[g.fileScreenKind], kMsgbx2Slot);
  for (int k = 0; k < 3; ++k) Fprces(g, 0, 0, fileBarText(g, k), kAnswer1Slot + k);
  // Drawn on every list, shown only on the title's.
  Fprces(g, 0, 0, g.texts.fileStart, kAnswer1Slot + 3);
  g.fileCursor = 0;
  g.fileCursorPrev = 0;
  g.fileCursorFresh = 1;
  ファイル選択カーソル出現(g);
}

void drawSpeedChoice(GameState& g) {
  g.setupStep = 0;
  clearWindow(g.ConfigrationS);
  Fprces(g, 0, 0, g.texts.setupSpeeds, kConfigrationSSlot);
  Fprces(g, 0, 0, g.texts.setupSpeedHelp, kMsgbxSlot);
  設定カーソル(g);
}

void drawFontChoice(GameState& g) {
  clearWindow(g.ConfigrationS);
  clearWindow(g.msgbx);
  Fprces(g, 0, 0, g.texts.setupFonts, kConfigrationSSlot);
  Fprces(g, 0, 0, g.texts.setupFontHelp, kMsgbxSlot);
  g.setupStep = 1;
  設定カーソル(g);
}

void fileCursorMove(GameState& g, int step) {
  const int last = g.menuScreen == 5 ? 3 : 2;  // the start bar only on the title's list
  const int next = g.fileCursor + step;
  if (next >= 0 && next <= last) {
    Soundpl(g, Sound::Select);
    g.fileCursor = next;
  } else {
    Soundpl(g, Sound::Buzzer);
  }
  ファイル選択カーソル出現(g);
}

// The quiz draws its own windows.
void drawnByTheQuiz(GameState&) {}
void drawnByTheBattle(GameState&) {}

using Drawer = void (*)(GameState&);
// What アイテム一覧 draws by sub-screen 1..23.
const std::array<Drawer, 23> kWindows = {
    drawCommandMenu,                           // 1 field command menu
    drawItemList, drawItemList,                // 2, 3 item lists
    drawMagicTypeChoice,                       // 4 recovery or secret art
    drawFileList, drawFileList, drawFileList,  // 5 title, 6 load, 7 save
    drawMemberChoice, drawMemberChoice,        // 8, 9 member choice
    drawPortChoice,                            // 10 port services
    drawWarpList,                              // 11 warp destinations
    drawSpeedChoice,                           // 12 setup: speed class
    drawBuyOrSell,                             // 13 shop: buy or sell
    drawSellList,                              // 14 sell list
    drawnByTheBattle,                          // 15 battle command cross
    drawNameEntry,                             // 16 name entry
    drawnByTheBattle,                          // 17 battle target
    drawFloorList,                             // 18 elevator floors
    drawGoods,                                 // 19 goods list
    drawnByTheQuiz,                            // 20 quiz answers
    drawSpellList, drawSpellList,              // 21, 22 spell lists
    drawFontChoice,                            // 23 setup: font
};

}  // namespace

std::string rowColour(bool grey) { return grey ? "Ｃ0" : "Ｃ7"; }

void drawListRows(GameState& g, int slot, int rows, int first, int limit, const std::function<std::string(int)>& text) {
  for (int row = 0; row < rows; ++row) {
    const int entry = first + row;
    if (entry < 0 || entry >= limit) break;
    Fprces(g, 0, 32 * row, text(entry), slot);
  }
}

void clearWindow(Surface& s) {
  clearSurface(s);
  // The window's normal mode is the mask mode: ANDing black leaves black.
  s.drawMode = DrawMode::MaskPen;
  fillBox(s, 0, 0, 639, 479, kBlack);
}

std::string fileBarText(const GameState& g, int k) {
  if (g.saveMap[k] >= kEmptySaveSlot) return g.texts.fileNew;
  const int place = g.saveMap[k] - 1;
  // A save list edited by hand may name no map: show the level alone.
  const std::string name =
      (place >= 0 && place < static_cast<int>(g.placeName.size())) ? g.placeName[place] : "";
  return fillIn(g.texts.fileUsed, {ファイル名ID変換(g.saveLevel[k]), name});
}

void アイテム一覧(GameState& g) {
  if (g.menuScreen < 1 || g.menuScreen > 23) return;
  kWindows[g.menuScreen - 1](g);
}

void ファイル上(GameState& g) { fileCursorMove(g, -1); }
void ファイル下(GameState& g) { fileCursorMove(g, +1); }

namespace {

// ファイル決定完了: the confirm sound, and the list put away.
void ファイル決定完了(GameState& g) {
  Soundpl(g, Sound::Decision);
  g.Msgbx2.visible = false;
  for (int k = 0; k < 4; ++k) answerBar(g, k).visible = false;
}

// The buzzer, and `text` as the one line of the message window.
void sayRefusal(GameState& g, const std::string& text) {
  Soundpl(g, Sound::Buzzer);
  g.msgbx.visible = true;
  clearSurface(g.msgbx);
  Fprces(g, 0, 0, "Ｃ7" + text, kMsgbxSlot);
}

// Saves the game into slot k from the field's save list. A save that cannot
// be written is told with the buzzer and a line, which the next key puts away.
void saveIntoSlot(GameState& g, int k) {
  g.Msgbx2.visible = false;
  for (int a = 0; a < 4; ++a) answerBar(g, a).visible = false;
  総合(g, Mode::Idle);
  if (saveGame(g, k)) {
    Soundpl(g, Sound::Decision);
    総合(g, Mode::Field);
    return;
  }
  sayRefusal(g, g.texts.fileSaveFailed);
  g.keyWaitNext = AfterKey::ToMap;
  総合(g, Mode::KeyWait);
}

}  // namespace

void ファイル決定(GameState& g) {
  const int k = g.fileCursor;
  if (k == 3) {
    ファイル決定完了(g);
    名前入力前(g);
    return;
  }
  if (k < 0 || k > 2) return;
  if (g.menuScreen == 7) {
    saveIntoSlot(g, k);
    return;
  }
  if (g.saveMap[k] >= kEmptySaveSlot) {
    Soundpl(g, Sound::Buzzer);
    return;
  }
  総合(g, Mode::Idle);
  ファイル決定完了(g);
  if (g.menuScreen == 5) {
    セーブファイル展開(g);
    return;
  }
  // The load list of the field: the load follows a closing transition.
  bitBlt(g.buffer2, 0, 0, 800, 576, g.sprite, 0, 0, Rop::Copy);
  g.afterEffect = Continuation::OpenSave;
  g.sceneStep = 0;
  画面エフェクト初期(g, 2);
  総合(g, Mode::Transition);
}

void ファイル取消(GameState& g) {
  g.keyCode = Key::None;
  clearWindow(g.Msgbx2);
  g.Msgbx2.visible = false;
  for (int k = 0; k < 4; ++k) {
    clearWindow(answerBar(g, k));
    answerBar(g, k).visible = false;
  }
  g.menuScreen = 1;
  アイテム一覧(g);
  g.Cmw.visible = true;
}

void flllll(GameState& g) {
  g.menuScreen = 5;
  アイテム一覧(g);
  総合(g, Mode::Menu);
}

void セーブファイル展開(GameState& g) {
  constexpr int kTitleList = 0;
  総合(g, Mode::Idle);
  g.msgbx.visible = false;  // an earlier refusal's line
  if (!fileload(g, saveFileName(g.fileCursor))) {
    if (g.fileScreenKind == kTitleList) {
      flllll(g);
      sayRefusal(g, g.texts.fileLoadRefused);
    } else {
      // The game in play is untouched: its field again, the line on it
      // until a key is pressed.
      mapdisp2(g);
      bitBlt(g.Buffer1, 0, 0, 800, 576, g.buffer2, 0, 0, Rop::Copy);
      画面描き換え(g);
      sayRefusal(g, g.texts.fileLoadRefused);
      g.keyWaitNext = AfterKey::ToMap;
      総合(g, Mode::KeyWait);
    }
    return;
  }
  loadMapSet(g, g.mapNo);
  g.facing = Facing::Down;
  f_bgm(g, g.mapNo);
  mapdisp3(g);
}

}  // namespace lv
