#include "app/continuations.h"
#include "field/key_wait.h"

#include "battle/battle.h"
#include "battle/timed_wait.h"
#include "field/walking.h"
#include "presentation/transitions.h"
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
    case Mode::Transition:
      if (g.sceneStep == 0) 画面エフェクト処理(g);
      if (g.sceneStep > 0) 効果処理後(g);
      break;
    case Mode::KeyWait: kwtt(g); break;
    case Mode::Menu: 選択中(g); break;
    case Mode::Scene: シナリオ処理(g); break;
    case Mode::Field: マップ処理(g); break;
    case Mode::Service: シナリオ処理2(g); break;
    case Mode::StaffRoll: スタッフ表示中(g); break;
    case Mode::TimedWait: タイマー待機(g); break;
    case Mode::Movement: アニメーション(g); break;
    default: break;  // idle; anything else does nothing
  }
}

}  // namespace

void Form_KeyDown(GameState& g, int virtualKey, int /*shift*/) {
  if (virtualKey == 0) return;
  g.keyCode = Key::Other;  // any key counts as a press, so "press any key" waits see it
  switch (static_cast<VirtualKey>(virtualKey)) {
    case VirtualKey::Return: g.keyCode = Key::Enter; break;
    case VirtualKey::Left: g.keyCode = Key::Left; break;
    case VirtualKey::Up: g.keyCode = Key::Up; break;
    case VirtualKey::Right: g.keyCode = Key::Right; break;
    case VirtualKey::Down: g.keyCode = Key::Down; break;
    case VirtualKey::Shift: g.keyCode = Key::Cancel; break;
    default: break;
  }
}

void Form_KeyUp(GameState& g, int /*virtualKey*/, int /*shift*/) { g.keyCode = Key::None; }

void Form_Unload(GameState& g, int /*cancel*/) {
  Midistop(g);
  g.tickEnabled = false;
  g.musicTimerEnabled = false;
}

}  // namespace lv
