// Temporary: the menu entry points until the menus' own files land; delete
// this file when they do.
#include "frame/pending.h"
#include "menus/dispatcher.h"
#include "menus/setup.h"
#include "menus/windows.h"

namespace lv {
void 選択中(GameState& g) { logOnce(g, "選択中 (menu input) is not available yet"); }
void アイテム一覧(GameState& g) { logOnce(g, "アイテム一覧 (menu windows) is not available yet"); }
void 設定前(GameState& g) { logOnce(g, "設定前 (the setup screens) is not available yet"); }
}  // namespace lv
