#include "presentation/screen_ops.h"

#include "core/platform.h"
#include "presentation/surface_ops.h"
#include "presentation/surfaces.h"

namespace lv {

namespace {

// Party sprite columns and picture rows by ailment; -1: the column follows
// the pose.
struct AilmentFrame {
  int pictureY, sourceX;
};
constexpr AilmentFrame kAilmentFrames[] = {
    {0, -1},     // 0 normal
    {128, -1},   // 1 poison
    {64, -1},    // 2 silence
    {0, 960},    // 3 paralysis
    {0, 1088},   // 4 sleep
    {0, 1024},   // 5 stone
    {0, 1152},   // 6 unable to fight
};

int poseColumn(int pose, int step) {
  switch (pose) {
    case 1: return 64 * (step + 1);
    case 2: return 768;
    case 3: return 832;
    case 4: return 896;
    default: return 0;
  }
}

// Command buttons of slots 26..29: source x in `buttons`, and the
// battleCommand value that lights each (items, attack, escape, magic).
constexpr int kButtonSourceX[] = {64, 0, 192, 128};

}  // namespace

void copyToWindow(GameState& g, const Surface& src, int w, int h) {
  bitBlt(g.window, 0, 0, w, h, src, 0, 0, Rop::Copy);
  if (g.platform != nullptr) g.platform->windowCopied(g);
}

void 画面描き換え(GameState& g) { copyToWindow(g, g.Buffer1, 800, 576); }

void 背景転送(GameState& g) { bitBlt(g.Buffer1, 0, 0, 800, 576, g.buffer2, 0, 0, Rop::Copy); }

void grpl(GameState& g, const std::string& path) {
  loadPictureInto(g, path, g.buffer2);
  g.sceneStep += 1;
}

void grpl2(GameState& g, const std::string& path) {
  loadPictureInto(g, path, g.buffer2);
  copyToWindow(g, g.buffer2, 800, 544);
  bitBlt(g.Buffer1, 0, 0, 800, 544, g.buffer2, 0, 0, Rop::Copy);
  g.sceneStep += 1;
}

void ptchr(GameState& g) {
  const int sx = 32 * (g.walkFrame + 2 * toInt(g.facing));
  bitBlt(g.sprite, 352, 256, 32, 32, g.Chr_m, sx, 0, Rop::And);
  bitBlt(g.sprite, 352, 256, 32, 32, g.Chr_p, sx, 0, Rop::Xor);
  g.walkFrame = g.walkFrame == 1 ? 0 : 1;
}

void Form_Paint(GameState& g) {
  if (g.paintSource == 0) {
    copyToWindow(g, g.Buffer1, 800, 544);
  } else if (g.paintSource == 1) {
    bitBlt(g.sprite, 0, 0, 736, 544, g.mapfd, 32, 32, Rop::Copy);
    ptchr(g);
    copyToWindow(g, g.sprite, 800, 544);
  }
}

void スプライト(GameState& g) {
  const auto on = [&](int slot) { return g.spriteOn[static_cast<std::size_t>(slot)] != 0; };
  const auto draw = [&](int slot, int w, int h, const Surface& mask, const Surface& picture, int sx, int sy,
                        int pictureY) {
    const int x = g.spriteX[static_cast<std::size_t>(slot)], y = g.spriteY[static_cast<std::size_t>(slot)];
    bitBlt(g.Buffer1, x, y, w, h, mask, sx, sy, Rop::And);
    bitBlt(g.Buffer1, x, y, w, h, picture, sx, pictureY, Rop::Xor);
  };

  背景転送(g);

  const Surface* enemies[] = {&g.enemy1, &g.enemy2, &g.enemy3, &g.enemy4, &g.enemy5};
  const Surface* enemyMasks[] = {&g.enemym1, &g.enemym2, &g.enemym3, &g.enemym4, &g.enemym5};
  for (int e = 0; e < 5; ++e) {
    if (!on(5 + e)) continue;
    const int side = 32 * g.enemySize[static_cast<std::size_t>(e)];
    const int sx = side * g.enemyFrame[static_cast<std::size_t>(e)];
    draw(5 + e, side, side, *enemyMasks[e], *enemies[e], sx, 0, 0);
  }

  const Surface* party[] = {&g.good1, &g.good2, &g.good3, &g.good4};
  const Surface* partyMasks[] = {&g.goodm1, &g.goodm2, &g.goodm3, &g.goodm4};
  for (int m = 0; m < 4; ++m) {
    if (!on(1 + m)) continue;
    const auto idx = static_cast<std::size_t>(m);
    const int ailment = g.ailment[idx];
    // Values outside the table (7, an empty slot) are drawn as normal.
    const AilmentFrame f = ailment >= 0 && ailment <= 6 ? kAilmentFrames[ailment] : kAilmentFrames[0];
    const int sx = f.sourceX >= 0 ? f.sourceX : poseColumn(g.memberPose[idx], g.memberStep[idx]);
    draw(1 + m, 64, 64, *partyMasks[m], *party[m], sx, 0, f.pictureY);
  }

  const Surface* overlays[] = {&g.parac1, &g.parac2, &g.parac3, &g.parac4, &g.parac5};
  const Surface* overlayMasks[] = {&g.paracm1, &g.paracm2, &g.paracm3, &g.paracm4, &g.paracm5};
  for (int k = 0; k < 5; ++k) {
    if (!on(15 + k)) continue;
    const int side = 32 * g.overlaySize;
    draw(15 + k, side, side, *overlayMasks[k], *overlays[k], 0, 0, 0);
  }

  const Surface* spells[] = {&g.magic1, &g.magic2, &g.magic3, &g.magic4, &g.magic5};
  const Surface* spellMasks[] = {&g.magicm1, &g.magicm2, &g.magicm3, &g.magicm4, &g.magicm5};
  for (int k = 0; k < 5; ++k)
    if (on(20 + k)) draw(20 + k, 64, 32, *spellMasks[k], *spells[k], 0, 0, 0);

  const Surface* missiles[] = {&g.blt1, &g.blt2, &g.blt3, &g.blt4};
  const Surface* missileMasks[] = {&g.bltm1, &g.bltm2, &g.bltm3, &g.bltm4};
  for (int k = 0; k < 4; ++k)
    if (on(31 + k)) draw(31 + k, 64, 32, *missileMasks[k], *missiles[k], 0, 0, 0);

  if (on(25)) draw(25, 32, 32, g.cursolem, g.cursole, 0, 0, 0);

  for (int k = 0; k < 4; ++k) {
    const int slot = 26 + k;
    if (!on(slot)) continue;
    const int x = g.spriteX[static_cast<std::size_t>(slot)], y = g.spriteY[static_cast<std::size_t>(slot)];
    // The buttons are masked so the acting member shows through them. The lit
    // one has its frame and icon inverted, and only those: inverting the box
    // before and after the mask turns the masked part white, and the
    // picture's XOR then inverts it, while what shows through is inverted
    // twice and stays as it was.
    const bool lit = g.battleCommand == k + 1;
    const auto invert = [&] {
      g.Buffer1.drawMode = DrawMode::XorPen;
      g.Buffer1.foreColour = kWhite;
      fillBoxF(g.Buffer1, x, y, x + 63, y + 31);
      g.Buffer1.drawMode = DrawMode::CopyPen;
    };
    if (lit) invert();
    bitBlt(g.Buffer1, x, y, 64, 32, g.buttonsm, kButtonSourceX[k], 0, Rop::And);
    if (lit) invert();
    bitBlt(g.Buffer1, x, y, 64, 32, g.buttons, kButtonSourceX[k], 0, Rop::Xor);
  }

  if (on(30)) draw(30, 32, 32, g.itmthm, g.itmth, 32 * g.itemFrame, 0, 0);

  const Surface* panelMasks[] = {&g.numk1, &g.numk2, &g.numk3, &g.numk4, &g.numk5};
  const Surface* panels[] = {&g.numk6, &g.numk7, &g.numk8, &g.numk9, &g.numk10};
  for (int k = 0; k < 5; ++k)
    if (on(10 + k)) draw(10 + k, 64, 32, *panelMasks[k], *panels[k], 0, 0, 0);

  if (g.holdPresent == 0) {
    画面描き換え(g);
  } else {
    g.holdPresent = 0;
  }
}

}  // namespace lv
