#include "story/staff_roll.h"

#include "core/mode_switch.h"
#include "presentation/screen_ops.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"
#include "presentation/text.h"

namespace lv {

namespace {

// Characters as the renderer counts them: one cell each, whatever the width.
int cellCount(const std::string& utf8) {
  int n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}
}  // namespace

void startStaffRoll(GameState& g) {
  g.msgbx.visible = false;
  g.autoRedraw = false;
  for (Surface* s : {&g.window, &g.Buffer1}) {
    s->fillColour = kBlack;
    s->foreColour = kBlack;
    s->backColour = kBlack;
    s->drawMode = DrawMode::CopyPen;
  }
  Midiplay(g, "midi\\lacanpa.mid", 0);
  clearSurface(g.window);
  clearSurface(g.Buffer1);
  g.staffLine = 0;
  g.rollPixel = 32;  // the first tick draws line 0 at once
  g.tickInterval = g.rollTicks[g.speedClass];
  総合(g, Mode::StaffRoll);
}

void スタッフ表示中(GameState& g) {
  // A roll without its end marker stops at the last line rather than reading past it.
  const bool atEnd = g.staffLine > 300;
  const std::string& line = atEnd ? std::string("*") : g.staffLines[static_cast<std::size_t>(g.staffLine)];
  if (line == "*") {
    Midistop(g);
    総合(g, Mode::Idle);
    g.tickEnabled = false;
    g.musicTimerEnabled = false;
    g.quitRequested = true;
    return;
  }
  if (g.rollPixel == 32) {
    g.rollPixel = 0;
    if (!line.empty()) {
      int x = (768 - 32 * cellCount(line)) / 2;
      int y = 544;
      Fprces(g, x, y, line, kBuffer1Slot);
    } else {
      fillBox(g.Buffer1, 0, 544, 640, 575, kBlack);
    }
    g.staffLine += 1;
    return;
  }
  bitBlt(g.Buffer1, 0, 0, 800, 576, g.Buffer1, 0, 1, Rop::Copy);
  画面描き換え(g);
  g.rollPixel += 1;
}

}  // namespace lv
