#include "presentation/transitions.h"

#include <cmath>

#include "core/mode_switch.h"
#include "presentation/screen_ops.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"

namespace lv {

namespace {
// The box grows around (367.5, 272), the iris around (367, 272).
constexpr double kBoxFull = 271.5;
constexpr double kIrisStart = 460;
}  // namespace

void 画面エフェクト初期(GameState& g, int kind) {
  g.effectKind = kind;
  g.tickInterval = g.effectTicks[g.speedClass];
  switch (kind) {
    case 1: case 3: g.effectSize = 0; break;
    case 2: g.effectSize = kBoxFull; break;
    case 4: g.effectSize = kIrisStart; break;
    default: break;
  }
}

void 画面エフェクト処理(GameState& g) {
  if (g.effectKind != 0) {
    画面エフェクト処理2(g);
    return;
  }
  g.tickInterval = 50;
  g.sceneStep += 1;
}

void 画面エフェクト処理2(GameState& g) {
  const int kind = g.effectKind;
  if (kind == 0) return;
  const int c = g.speedClass;
  double& size = g.effectSize;
  Surface& mask = g.efect;

  switch (kind) {
    case 1: if (size < kBoxFull) size += 5 * g.boxWipeStep[c]; break;
    case 2: if (size > 0) size -= 5 * g.boxWipeStep[c]; break;
    case 3: if (size < kIrisStart) size += 10 * g.irisWipeStep[c]; break;
    case 4: if (size > 0) size -= 10 * g.irisWipeStep[c]; break;
    default: break;
  }

  if (kind == 1 || kind == 2) {
    fillBox(mask, 0, 0, 735, 543, kBlack);
    if (kind == 1 || size > 0) {
      // The box's corners may be fractional: it covers every pixel it touches.
      fillBox(mask, static_cast<int>(std::floor(272 - size)), static_cast<int>(std::floor(272 - size)),
              static_cast<int>(std::ceil(463 + size)), static_cast<int>(std::ceil(272 + size)), kWhite);
    } else {
      g.effectKind = 0;
    }
    if (kind == 1 && size > kBoxFull) g.effectKind = 0;
  } else if (kind == 3 || kind == 4) {
    mask.fillColour = kWhite;
    mask.fillSolid = true;
    fillBox(mask, 0, 0, 735, 543, kBlack);
    if (kind == 3 || size > 0) {
      fillCircle(mask, 367, 272, size);
    } else {
      g.effectKind = 0;
    }
    if (kind == 3 && size > 450) g.effectKind = 0;
  } else {
    // No such transition: nothing to draw, and it is over at once.
    g.effectKind = 0;
    return;
  }
  mask.fillSolid = false;

  bitBlt(g.Buffer1, 0, 0, 800, 576, g.buffer2, 0, 0, Rop::Copy);
  bitBlt(g.Buffer1, 0, 0, 800, 576, mask, 0, 0, Rop::And);
  画面描き換え(g);
}

}  // namespace lv
