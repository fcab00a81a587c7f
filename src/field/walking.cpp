#include "field/walking.h"

#include <cmath>

#include "field/map_files.h"
#include "field/triggers.h"
#include "frame/main_loop.h"
#include "frame/transitions.h"
#include "platform/platform.h"
#include "menus/windows.h"
#include "presentation/screen_ops.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"

namespace lv {

void マップデーター描(GameState& g) {
  for (int j = 0; j <= 18; ++j) {
    for (int i = 0; i <= 24; ++i) {
      const int v = tileAt(g, g.playerX + i - 12, g.playerY + j - 9);
      if (v >= 1) {
        bitBlt(g.mapfd, 32 * i, 32 * j, 32, 32, g.mappt, 32 * ((v - 1) % 16), 32 * ((v - 1) / 16), Rop::Copy);
      } else {
        fillBox(g.mapfd, 32 * i, 32 * j, 32 * i + 31, 32 * j + 31, kBlack);
      }
    }
  }
}

void ptchr(GameState& g) {
  const int sx = 32 * (g.walkFrame + 2 * g.facing);
  bitBlt(g.sprite, 352, 256, 32, 32, g.Chr_m, sx, 0, Rop::And);
  bitBlt(g.sprite, 352, 256, 32, 32, g.Chr_p, sx, 0, Rop::Xor);
  g.walkFrame = g.walkFrame == 1 ? 0 : 1;
}

namespace {

// The visible 736 x 544 block of the map buffer, offset by the scroll.
void viewToSprite(GameState& g, int offsetX, int offsetY) {
  bitBlt(g.sprite, 0, 0, 736, 544, g.mapfd, 32 + offsetX, 32 + offsetY, Rop::Copy);
}

void spriteToWindow(GameState& g) { copyToWindow(g, g.sprite, 800, 544); }

// Scroll offsets are rounded to the nearest pixel, halves to the even one.
int roundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

void startFieldTransition(GameState& g, int kind, int after) {
  g.afterEffect = after;
  g.sceneStep = 0;
  g.paintSource = 0;
  画面エフェクト初期(g, kind);
  総合(g, 1);
}

bool partyCannotGoOn(const GameState& g) {
  for (int m = 0; m <= 3; ++m)
    if (g.ailment[m] <= 4) return false;
  return true;
}

}  // namespace

void mapdisp2(GameState& g) {
  マップデーター描(g);
  viewToSprite(g, 0, 0);
  g.walkFrame = 0;
  ptchr(g);
  bitBlt(g.buffer2, 0, 0, 800, 544, g.sprite, 0, 0, Rop::Copy);
}

void mapdisp3(GameState& g) {
  g.eventNo = 0;
  mapdisp2(g);
  g.afterEffect = 1;
  g.sceneStep = 0;
  画面エフェクト初期(g, 1);
  総合(g, 1);
}

void mapdisp1(GameState& g) {
  g.playerX = g.startX[static_cast<std::size_t>(g.startIndex)];
  g.playerY = g.startY[static_cast<std::size_t>(g.startIndex)];
  mapdisp3(g);
}

void 移コマンド(GameState& g) {
  g.Chface1.visible = false;
  g.msgbx.visible = false;
  bitBlt(g.Buffer1, 0, 0, 800, 576, g.sprite, 0, 0, Rop::Copy);
  g.Cmw.visible = true;
  g.commandCursor = 0;
  g.menuScreen = 1;
  アイテム一覧(g);
  総合(g, 3);
}

void マップ処理(GameState& g) {
  g.prevX = g.playerX;
  g.prevY = g.playerY;
  switch (g.keyCode) {
    case 7: g.facing = 3; g.playerX -= 1; break;
    case 2: g.facing = 0; g.playerY -= 1; break;
    case 8: g.facing = 1; g.playerX += 1; break;
    case 4: g.facing = 2; g.playerY += 1; break;
    case 5:
      signread(g);
      g.walkFrame = 0;
      g.keyCode = 0;
      return;
    case 6: 移コマンド(g); break;
    default: break;
  }

  if (g.playerX != g.prevX || g.playerY != g.prevY) {
    evtprc(g);
    const int dx = g.playerX - g.prevX;
    const int dy = g.playerY - g.prevY;
    const double s = 31.0 / g.walkFrames;
    for (double k = 0; k <= 31; k += s) {
      if (g.platform != nullptr && !g.platform->nextCopySeen()) {
        // Nobody will see this picture and the final view below covers it
        // whole: only the hero's step and the copy's place in time count.
        g.walkFrame = g.walkFrame == 1 ? 0 : 1;
        g.platform->windowCopied(g);
        continue;
      }
      viewToSprite(g, roundHalfEven(dx * k), roundHalfEven(dy * k));
      ptchr(g);
      spriteToWindow(g);
    }
    マップデーター描(g);
    viewToSprite(g, 0, 0);
    ptchr(g);
    spriteToWindow(g);
    g.keyCode = 0;

    // The roll is drawn on every asked-for step, whether or not it can count.
    const double r = g.rnd();
    if (g.eventNo == 0 && g.boatState < 2 && g.mapNo >= 1 && g.mapNo <= 55 &&
        g.mapEncounterGroup[static_cast<std::size_t>(g.mapNo - 1)] != -1 &&
        static_cast<int>(r * 100) < 7) {
      総合(g, 0);
      g.boatState = 0;
      bitBlt(g.buffer2, 0, 0, 800, 544, g.sprite, 0, 0, Rop::Copy);
      Soundpl(g, 24);
      startFieldTransition(g, 4, 3);
      return;
    }
  }

  if (partyCannotGoOn(g)) {
    bitBlt(g.buffer2, 0, 0, 800, 544, g.sprite, 0, 0, Rop::Copy);
    総合(g, 0);
    g.paintSource = 0;
    evttr2(g, 0);
    return;
  }

  if (g.eventNo != 0) {
    bitBlt(g.buffer2, 0, 0, 800, 544, g.sprite, 0, 0, Rop::Copy);
    startFieldTransition(g, 2, 2);
    return;
  }
  g.walkFrame = 0;
  g.keyCode = 0;
}

}  // namespace lv
