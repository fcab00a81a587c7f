#include "frame/main_loop.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/timed_wait.h"
#include "field/walking.h"
#include "frame/transitions.h"
#include "menus/windows.h"
#include "presentation/surface_ops.h"
#include "menus/dispatcher.h"
#include "menus/service_scenes.h"
#include "presentation/screen_ops.h"
#include "presentation/sound.h"
#include "presentation/surfaces.h"
#include "story/scene_engine.h"
#include "story/staff_roll.h"

namespace lv {

namespace {

// Which framed windows are on show, by slot.
std::uint32_t shownWindows(GameState& g) {
  std::uint32_t bits = 0;
  for (int slot = 0; slot <= 30; ++slot) {
    const Surface* s = surfaceAt(g, slot);
    if (s != nullptr && s->framed && s->visible) bits |= 1u << slot;
  }
  return bits;
}

void runMode(GameState& g);

}  // namespace

void total_Timer(GameState& g) {
  // A window that closes uncovers the screen under it, which the window then
  // repaints (the way a desktop asks a window to repaint what was covered).
  const std::uint32_t before = shownWindows(g);
  runMode(g);
  if ((before & ~shownWindows(g)) != 0 && g.autoRedraw) Form_Paint(g);
}

namespace {

void runMode(GameState& g) {
  // The mode is read once: a handler that switches it takes effect next tick.
  switch (g.gameMode) {
    case 1:
      if (g.sceneStep == 0) 画面エフェクト処理(g);
      if (g.sceneStep > 0) 効果処理後(g);
      break;
    case 2: kwtt(g); break;
    case 3: 選択中(g); break;
    case 4: シナリオ処理(g); break;
    case 5: マップ処理(g); break;
    case 6: シナリオ処理2(g); break;
    case 7: スタッフ表示中(g); break;
    case 8: タイマー待機(g); break;
    case 9: アニメーション(g); break;
    default: break;  // 0 idle; anything else does nothing
  }
}

}  // namespace

void 総合(GameState& g, int mode) {
  g.gameMode = mode;
  const int c = g.speedClass;
  switch (mode) {
    case 1: g.tickInterval = g.animTicks[c]; g.paintSource = 0; break;
    case 3: g.tickInterval = g.menuTicks[c]; break;
    case 5: g.tickInterval = g.walkTicks[c][0]; g.paintSource = 1; break;
    case 7: g.tickInterval = g.rollTicks[c]; g.paintSource = 0; break;
    case 9: g.tickInterval = g.animTicks[c]; g.paintSource = 0; break;
    default: g.tickInterval = 50; break;  // 0, 2, 4, 6, 8
  }
}

void Form_KeyDown(GameState& g, int virtualKey, int /*shift*/) {
  if (virtualKey == 0) return;
  g.keyCode = 20;  // any key counts as a press, so "press any key" waits see it
  switch (virtualKey) {
    case kVkReturn: g.keyCode = 5; break;
    case kVkLeft: g.keyCode = 7; break;
    case kVkUp: g.keyCode = 2; break;
    case kVkRight: g.keyCode = 8; break;
    case kVkDown: g.keyCode = 4; break;
    case kVkShift: g.keyCode = 6; break;
    default: break;
  }
}

void Form_KeyUp(GameState& g, int /*virtualKey*/, int /*shift*/) { g.keyCode = 0; }

void kwtt(GameState& g) {
  if (g.keyCode == 0) return;
  g.keyCode = 0;
  switch (g.keyWaitNext) {
    case 1:
      g.sceneStep += 1;
      break;
    case 2:
      clearSurface(g.Buffer1);
      g.paintSource = 1;
      g.Chface1.visible = false;
      g.tickInterval = g.walkTicks[g.speedClass][0];
      総合(g, 5);
      g.commandCursor = 0;
      mapdisp2(g);
      g.keyWaitNext = 1;
      break;
    case 3:
      g.import.visible = false;
      総合(g, 3);
      g.keyWaitNext = 1;
      g.menuScreen = 1;
      break;
    case 4:
      マップ復帰1(g);
      break;
    default:
      break;
  }
}

void マップ復帰1(GameState& g) {
  総合(g, 0);
  g.msgbx.visible = false;
  g.keyWaitNext = 1;
  g.tickInterval = g.walkTicks[g.speedClass][0];
  総合(g, 5);
}

void evttr(GameState& g, int evttp) {
  総合(g, 4);
  g.sceneNo = evttp;
  g.sceneStep = 1;
}

void evttr2(GameState& g, int evttp) {
  総合(g, 6);
  g.serviceNo = evttp;
  g.sceneStep = 1;
}

void flllll(GameState& g) {
  g.menuScreen = 5;
  アイテム一覧(g);
  総合(g, 3);
}

void 能力設定(GameState& g) {
  for (int m = 0; m <= 3; ++m) {
    const int l = g.level[m] - 1;
    g.maxHp[m] = 32 + 8 * l;
    g.baseAttack[m] = 16 + 8 * l;
    g.baseDefense[m] = 16 + 4 * l;
    g.agility[m] = 16 + 4 * l;
    g.maxMp[m] = 20 + 10 * l;
  }
}

void 完全回復(GameState& g) {
  for (int m = 0; m < std::min(g.partySize, 4); ++m) {
    if (g.ailment[m] < 7) g.ailment[m] = 0;
    g.hp[m] = g.maxHp[m];
    g.mp[m] = g.maxMp[m];
  }
}

void マップ上味方全員HP回復実行(GameState& g) {
  for (int m = 0; m <= 3; ++m) {
    if (g.ailment[m] < 5) g.hp[m] += g.hpGain[m];
  }
}

void Form_Unload(GameState& g, int /*cancel*/) {
  Midistop(g);
  g.tickEnabled = false;
  g.musicTimerEnabled = false;
}

}  // namespace lv
