#include "story/scenes_steps.h"

#include <algorithm>

#include "core/log_once.h"

namespace lv::scenes {

void jumpTo(GameState& g, SceneStep target) {
  const auto steps = sceneScript(g.sceneNo);
  const auto it = std::find(steps.begin(), steps.end(), target);
  if (it == steps.end()) {
    // A script that names a step it does not hold: the scene stays put
    // rather than running on into the wrong lines.
    logOnce(g, "scene " + std::to_string(g.sceneNo) + " jumps to a step it does not have");
    return;
  }
  g.sceneStep = static_cast<int>(it - steps.begin()) + 1;
}

void backToField(GameState& g, int start, Facing facing, bool restartMusic) {
  putAwayMessage(g);
  総合(g, Mode::Idle);
  if (restartMusic) f_bgm(g, g.mapNo);
  if (facing != Facing::Unchanged) g.facing = facing;
  g.startIndex = start;
  mapdisp1(g);
}

void startBattle(GameState& g, int k) {
  clearSurface(g.msgbx);
  hideMessageWindow(g);
  g.battleNo = k;
  g.afterEffect = Continuation::ScriptedBattle;
  画面エフェクト初期(g, 4);
  g.sceneStep = 0;
  総合(g, Mode::Idle);
  総合(g, Mode::Transition);
}

bool partyHealthy(const GameState& g) {
  int well = 0;
  for (int m = 0; m < g.partySize && m <= 3; ++m) {
    const bool standing = g.ailment[m] == 0 || g.ailment[m] == 7;
    if (standing && g.hp[m] == g.maxHp[m] && g.mp[m] == g.maxMp[m]) ++well;
  }
  return well == g.partySize;
}

void 魔法範囲設定(GameState& g, int member) {
  const int m = member - 1;
  if (m < 0 || m > 3) return;
  int known = 0;
  // Slot 8 is the end marker and never learned.
  for (int slot = 0; slot < 8; ++slot)
    if (g.level[m] >= g.learnLevel[slot][m]) known = slot + 1;
  g.spellCount[m] = known;
}

void companionJoins(GameState& g, int k) {
  if (k < 1 || k > 3) return;
  g.partySize = k + 1;
  g.ailment[k] = 0;
  g.level[k] = g.level[k - 1];
  g.expToNext[k] = g.expToNext[k - 1];
  g.exp[k] = g.exp[k - 1] - 50;
  能力設定(g);
  g.hp[k] = g.maxHp[k];
  g.mp[k] = g.maxMp[k];
  魔法範囲設定(g, k + 1);
}

void HP回復実行(GameState& g, int n, int a) {
  if (n < 1 || n > 4) return;
  g.hp[n - 1] = std::min(g.hp[n - 1] + a, g.maxHp[n - 1]);
}

void MP回復実行(GameState& g, int n, int a) {
  if (n < 1 || n > 4) return;
  g.mp[n - 1] = std::min(g.mp[n - 1] + a, g.maxMp[n - 1]);
}

}  // namespace lv::scenes
