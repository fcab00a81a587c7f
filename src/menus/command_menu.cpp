#include "menus/command_menu.h"

#include "frame/main_loop.h"

namespace lv {

void コマンド取消(GameState& g) {
  g.keyCode = 0;
  g.Cmw.visible = false;
  g.tickInterval = g.walkTicks[g.speedClass][0];
  総合(g, 5);
}

}  // namespace lv
