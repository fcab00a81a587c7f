#include "menus/setup.h"

#include <string>

#include "frame/main_loop.h"
#include "menus/cursor.h"
#include "menus/windows.h"
#include "persistence/save_list.h"
#include "persistence/settings_files.h"
#include "platform/platform.h"
#include "presentation/surface_ops.h"

namespace lv {

namespace {

constexpr int kTitleScene = 1;

// The save list and the three save files must exist before the title offers
// them: a missing list is written with every slot empty, a missing save file
// is created empty; what exists is kept, so a lost settings file costs no game.
void ensureSaveFiles(GameState& g) {
  // Start-up stops reading settings at the first missing file, so the list in
  // memory may be stale: read it again. One that cannot be read is of no use
  // to the title and would send every start back here; it is written anew.
  const bool listRead = g.platform->fileExists("Savelist.") && セーブ一覧読み込み(g);
  if (!listRead) {
    for (int k = 0; k <= 2; ++k) {
      g.saveLevel[k] = 1024;
      g.saveMap[k] = 1024;
    }
    セーブ一覧書き込み(g);
  }
  for (char digit : {'1', '2', '3'}) {
    const std::string name = std::string("Save") + digit;
    if (!g.platform->fileExists(name)) g.platform->writeFile(name, "");
  }
}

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
  総合(g, 3);
}

void 設定上(GameState& g) { listCursorMove(g, g.setupCursor, 2, -1, 設定カーソル); }
void 設定下(GameState& g) { listCursorMove(g, g.setupCursor, 2, +1, 設定カーソル); }

void 設定決定(GameState& g) {
  if (g.setupStep == 0) {
    g.keyCode = 0;
    g.speedClass = g.setupCursor;
    g.setupCursor = 0;
    g.menuScreen = 23;
    アイテム一覧(g);  // the font choice; sets setupStep to 1
    return;
  }
  g.fontKind = g.setupCursor;
  g.keyCode = 0;
  writeSpeedFile(g);
  ensureSaveFiles(g);
  フォント設定書き込み(g);
  clearWindow(g.msgbx);
  g.msgbx.visible = false;
  g.ConfigrationS.visible = false;
  総合(g, 0);
  g.walkFrames = g.walkTicks[g.speedClass][1];
  evttr(g, kTitleScene);
}

}  // namespace lv
