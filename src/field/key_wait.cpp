/*
 * Answers a message wait: a key press is used up, then the stored follow-up runs, and each
 * follow-up that leaves for the field, the menu or the map sets keyWaitNext back to NextStep for
 * the next wait.
 */
#include "field/key_wait.h"

#include "core/mode_switch.h"
#include "field/walking.h"
#include "presentation/surface_ops.h"

namespace lv {

void kwtt(GameState& g) {
  if (g.keyCode == Key::None) return;
  // Cleared before anything follows, so that one press cannot also answer the next message.
  g.keyCode = Key::None;
  switch (g.keyWaitNext) {
    case AfterKey::NextStep:
      g.sceneStep += 1;
      break;
    case AfterKey::ToField:
      clearSurface(g.Buffer1);
      g.paintSource = 1;
      g.Chface1.visible = false;
      g.tickInterval = g.walkTicks[g.speedClass][0];
      総合(g, Mode::Field);
      g.commandCursor = 0;
      mapdisp2(g);
      g.keyWaitNext = AfterKey::NextStep;
      break;
    case AfterKey::ToMenu:
      g.import.visible = false;
      総合(g, Mode::Menu);
      g.keyWaitNext = AfterKey::NextStep;
      g.menuScreen = 1;
      break;
    case AfterKey::ToMap:
      マップ復帰1(g);
      break;
    default:
      break;
  }
}

void マップ復帰1(GameState& g) {
  総合(g, Mode::Idle);
  g.msgbx.visible = false;
  g.keyWaitNext = AfterKey::NextStep;
  g.tickInterval = g.walkTicks[g.speedClass][0];
  総合(g, Mode::Field);
}

}  // namespace lv
