#include "presentation/number_panels.h"

#include <cmath>
#include <string>

#include "presentation/surface_ops.h"

namespace lv {

namespace {

constexpr int kDigitW = 16, kDigitH = 32;

void fillPanel(GameState& g, Surface& mask, Surface& picture, int value, int colour) {
  if (value < 0) {
    bitBlt(mask, 0, 0, 64, 32, g.missm, 0, 0, Rop::Copy);
    bitBlt(picture, 0, 0, 64, 32, g.misss, 0, 0, Rop::Copy);
    return;
  }
  fillBox(mask, 0, 0, 64, 32, kWhite);
  fillBox(picture, 0, 0, 64, 32, kBlack);
  const Surface* sheet = colour == 1 ? &g.Numw : colour == 2 ? &g.numG : colour == 3 ? &g.numc : nullptr;
  const std::string digits = std::to_string(value);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const int sx = kDigitW * (digits[i] - '0');
    const int dx = kDigitW * static_cast<int>(i);  // a fifth digit falls off the panel
    bitBlt(mask, dx, 0, kDigitW, kDigitH, g.numm, sx, 0, Rop::Copy);
    if (sheet != nullptr) bitBlt(picture, dx, 0, kDigitW, kDigitH, *sheet, sx, 0, Rop::Copy);
  }
}

void statusLine(GameState& g, int m, Surface& line, const Surface& faces) {
  const auto i = static_cast<std::size_t>(m);
  const int ailment = g.ailment[i];
  if (m > 0 && ailment == 7) return;
  bitBlt(line, 0, 0, 32, 32, faces, 32 * ailment, 0, Rop::Copy);
  const int hp = g.hp[i], maxHp = g.maxHp[i];
  const int offset = 16 * (4 - static_cast<int>(std::to_string(hp).size()));
  nummk6(g, hp, 3);
  line.foreColour = kBlack;
  fillBoxF(line, 64, 0, 127, 32);
  bitBlt(line, 64 + offset, 0, 64, 32, g.numk12, 0, 0, Rop::Copy);  // right-aligned against x = 128
  bitBlt(line, 128, 0, 16, 32, g.perp, 0, 0, Rop::Copy);
  bitBlt(line, 32, 0, 32, 32, g.hppp, 0, 0, Rop::Copy);
  nummk6(g, maxHp, 3);
  bitBlt(line, 144, 0, 64, 32, g.numk12, 0, 0, Rop::Copy);
  line.foreColour = g.colourTable[4];
  line.drawMode = DrawMode::CopyPen;
  fillBoxF(line, 0, 32, 214, 35);
  if (hp < maxHp && maxHp > 0) {
    // 224, not 214: the bar's red part starts a little to the right.
    const int x = static_cast<int>(std::lround(static_cast<double>(hp) / maxHp * 224));
    line.foreColour = g.colourTable[2];
    fillBoxF(line, x, 32, 214, 35);
  }
}

}  // namespace

void nummk(GameState& g, int v, int c) { fillPanel(g, g.numk1, g.numk6, v, c); }
void nummk2(GameState& g, int v, int c) { fillPanel(g, g.numk2, g.numk7, v, c); }
void nummk3(GameState& g, int v, int c) { fillPanel(g, g.numk3, g.numk8, v, c); }
void nummk4(GameState& g, int v, int c) { fillPanel(g, g.numk4, g.numk9, v, c); }
void nummk5(GameState& g, int v, int c) { fillPanel(g, g.numk5, g.numk10, v, c); }
void nummk6(GameState& g, int v, int c) { fillPanel(g, g.numk11, g.numk12, v, c); }

void 戦闘時状態1(GameState& g) { statusLine(g, 0, g.condition1, g.facec1); }
void 戦闘時状態2(GameState& g) { statusLine(g, 1, g.condition2, g.facec2); }
void 戦闘時状態3(GameState& g) { statusLine(g, 2, g.condition3, g.facec3); }
void 戦闘時状態4(GameState& g) { statusLine(g, 3, g.condition4, g.facec4); }

void 戦いステータス出現(GameState& g) {
  g.condition1.visible = true;
  Surface* lines[] = {&g.condition2, &g.condition3, &g.condition4};
  for (int m = 1; m <= 3; ++m)
    if (g.ailment[static_cast<std::size_t>(m)] < 7) lines[m - 1]->visible = true;
  戦闘時状態1(g);
  戦闘時状態2(g);
  戦闘時状態3(g);
  戦闘時状態4(g);
}

void 戦いステータス消去(GameState& g) {
  for (Surface* s : {&g.condition1, &g.condition2, &g.condition3, &g.condition4}) s->visible = false;
}

}  // namespace lv
