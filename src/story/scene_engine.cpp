#include "story/scene_engine.h"

#include "story/ending.h"
#include "story/opening.h"
#include "story/scenes_castle.h"
#include "story/scenes_china.h"
#include "story/scenes_coast.h"
#include "story/scenes_home.h"
#include "story/scenes_park.h"
#include "story/scenes_sky.h"
#include "story/title.h"

namespace lv {

namespace {

// The story scenes by stretch of the story, each stretch in its own file.
struct SceneStretch {
  int first, last;
  std::span<const SceneStep> (*script)(int n);
};
constexpr SceneStretch kStretches[] = {
    {3, 7, homeScene},     // the home town, the ruins, the Emotion Castle
    {8, 13, chinaScene},   // チェノルタウン and ヘルガロンの塔
    {14, 19, parkScene},   // えみゅーず02
    {20, 30, coastScene},  // the coast, the island, the power station, the ice cave
    {31, 33, skyScene},    // スカイタウン
    {34, 43, castleScene}, // ゲアゲス城
};

}  // namespace

std::span<const SceneStep> sceneScript(int n) {
  if (n == 1) return titleScript();
  if (n == 2) return openingScript();
  if (n == 44) return endingScript();
  for (const SceneStretch& s : kStretches)
    if (n >= s.first && n <= s.last) return s.script(n);
  return {};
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
