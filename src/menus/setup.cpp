#include "menus/setup.h"

#include "core/mode_switch.h"
#include "menus/cursor.h"
#include "menus/windows.h"
#include "persistence/save_list.h"
#include "persistence/settings_files.h"

namespace lv {

namespace {

constexpr int kTitleScene = 1;

}  // namespace

void 設定前(GameState& g) {
  g.setupCursor = 0;
  g.speedClass = 0;
  g.fontKind = 0;
  g.fontOffsetX = 0;
  g.fontOffsetY = 0;
  g.msgbx.visible = true;
  g.ConfigrationS.visible = true;
  g.menuScreen = 12;
  アイテム一覧(g);
  総合(g, Mode::Menu);
}

void 設定上(GameState& g) { listCursorMove(g, g.setupCursor, 2, -1, 設定カーソル); }
void 設定下(GameState& g) { listCursorMove(g, g.setupCursor, 2, +1, 設定カーソル); }

void 設定決定(GameState& g) {
  if (g.setupStep == 0) {
    g.keyCode = Key::None;
    g.speedClass = g.setupCursor;
    g.setupCursor = 0;
    g.menuScreen = 23;
    アイテム一覧(g);  // the font choice; sets setupStep to 1
    return;
  }
  g.fontKind = g.setupCursor;
  g.keyCode = Key::None;
  // A file that cannot be written is logged by its writer; the title starts
  // all the same, and the next start asks again.
  writeSpeedFile(g);
  ensureSaveFiles(g);  // the save list and the three save files, kept if they exist
  フォント設定書き込み(g);
  clearWindow(g.msgbx);
  g.msgbx.visible = false;
  g.ConfigrationS.visible = false;
  総合(g, Mode::Idle);
  g.walkFrames = g.walkTicks[g.speedClass][1];
  evttr(g, kTitleScene);
}

}  // namespace lv
