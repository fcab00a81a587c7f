/*
 * Changes the mode together with its tick interval, mostly looked up by speed class, so the speed
 * tables must be filled first. Both scene starters go through this switch, then set their number
 * and step 1.
 */
#include "core/mode_switch.h"

namespace lv {

void 総合(GameState& g, Mode mode) {
  g.gameMode = mode;
  const int c = g.speedClass;
  switch (mode) {
    case Mode::Transition: g.tickInterval = g.animTicks[c]; g.paintSource = 0; break;
    case Mode::Menu: g.tickInterval = g.menuTicks[c]; break;
    case Mode::Field: g.tickInterval = g.walkTicks[c][0]; g.paintSource = 1; break;
    case Mode::StaffRoll: g.tickInterval = g.rollTicks[c]; g.paintSource = 0; break;
    case Mode::Movement: g.tickInterval = g.animTicks[c]; g.paintSource = 0; break;
    // These tick every 50 ms at any speed class and, like Menu, leave paintSource as it was.
    default: g.tickInterval = 50; break;  // idle, key wait, scene, service, timed wait
  }
}

void evttr(GameState& g, int sceneNumber) {
  総合(g, Mode::Scene);
  g.sceneNo = sceneNumber;
  g.sceneStep = 1;
}

void evttr2(GameState& g, int serviceNumber) {
  総合(g, Mode::Service);
  g.serviceNo = serviceNumber;
  g.sceneStep = 1;
}

}  // namespace lv
