#include "story/scene_engine.h"

#include "story/opening.h"
#include "story/scenes_china.h"
#include "story/scenes_coast.h"
#include "story/scenes_home.h"
#include "story/scenes_park.h"
#include "story/title.h"

namespace lv {

std::span<const SceneStep> sceneScript(int n) {
  switch (n) {
    case 1: return titleScript();
    case 2: return openingScript();
    case 3: case 4: case 5: case 6: case 7: return homeScene(n);
    case 8: case 9: case 10: case 11: case 12: case 13: return chinaScene(n);
    case 14: case 15: case 16: case 17: case 18: case 19: return parkScene(n);
    case 20: case 21: case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30:
      return coastScene(n);
    default: return {};
  }
}

void シナリオ処理(GameState& g) {
  const auto script = sceneScript(g.sceneNo);
  const int step = g.sceneStep;
  if (step < 1 || step > static_cast<int>(script.size())) return;
  script[static_cast<std::size_t>(step - 1)](g);
}

void showMessageWindow(GameState& g) { g.msgbx.visible = true; }
void hideMessageWindow(GameState& g) { g.msgbx.visible = false; }

}  // namespace lv
