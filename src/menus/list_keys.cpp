#include "menus/list_keys.h"

#include "core/mode_switch.h"
#include "menus/windows.h"

namespace lv {

namespace {
void resumeWalking(GameState& g) {
  g.tickInterval = g.walkTicks[g.speedClass][0];
  総合(g, Mode::Field);
}
}  // namespace

void コマンド取消(GameState& g) {
  g.keyCode = Key::None;
  g.Cmw.visible = false;
  resumeWalking(g);
}

void 選択取り消し(GameState& g) {
  g.keyCode = Key::None;
  g.menuScreen = 1;
  g.Choice.visible = false;
  総合(g, Mode::Menu);
}

void ワープ取消(GameState& g) {
  g.keyCode = Key::None;
  g.Warpch.visible = false;
  g.menuScreen = 3;
  アイテム一覧(g);
}

void 階数取消(GameState& g) {
  g.keyCode = Key::None;
  g.floor.visible = false;
  resumeWalking(g);
}

}  // namespace lv
