#include "field/walking.h"

#include <cmath>

#include "field/map_files.h"
#include "field/triggers.h"
#include "core/mode_switch.h"
#include "core/platform.h"
#include "presentation/transitions.h"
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

namespace {

// The visible 736 x 544 block of the map buffer, offset by the scroll.
void viewToSprite(GameState& g, int offsetX, int offsetY) {
  bitBlt(g.sprite, 0, 0, 736, 544, g.mapfd, 32 + offsetX, 32 + offsetY, Rop::Copy);
}

void spriteToWindow(GameState& g) { copyToWindow(g, g.sprite, 800, 544); }

// Scroll offsets are rounded to the nearest pixel, halves to the even one.
int roundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

void startFieldTransition(GameState& g, int kind, Continuation after) {
  g.afterEffect = after;
  g.sceneStep = 0;
  g.paintSource = 0;
  画面エフェクト初期(g, kind);
  総合(g, Mode::Transition);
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
  g.afterEffect = Continuation::ToField;
  g.sceneStep = 0;
  画面エフェクト初期(g, 1);
  総合(g, Mode::Transition);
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
  総合(g, Mode::Menu);
}

void マップ処理(GameState& g) {
  g.prevX = g.playerX;
  g.prevY = g.playerY;
  switch (g.keyCode) {
    case Key::Left: g.facing = Facing::Left; g.playerX -= 1; break;
    case Key::Up: g.facing = Facing::Up; g.playerY -= 1; break;
    case Key::Right: g.facing = Facing::Right; g.playerX += 1; break;
    case Key::Down: g.facing = Facing::Down; g.playerY += 1; break;
    case Key::Enter:
      signread(g);
      g.walkFrame = 0;
      g.keyCode = Key::None;
      return;
    case Key::Cancel: 移コマンド(g); break;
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
    g.keyCode = Key::None;

    // The roll is drawn on every asked-for step, whether or not it can count.
    const double r = g.rnd();
    if (g.eventNo == 0 && g.boatState < 2 && g.mapNo >= 1 && g.mapNo <= 55 &&
        g.mapEncounterGroup[static_cast<std::size_t>(g.mapNo - 1)] != -1 &&
        static_cast<int>(r * 100) < 7) {
      総合(g, Mode::Idle);
      g.boatState = 0;
      bitBlt(g.buffer2, 0, 0, 800, 544, g.sprite, 0, 0, Rop::Copy);
      Soundpl(g, Sound::Encounter);
      startFieldTransition(g, 4, Continuation::RandomBattle);
      return;
    }
  }

  if (partyCannotGoOn(g)) {
    bitBlt(g.buffer2, 0, 0, 800, 544, g.sprite, 0, 0, Rop::Copy);
    総合(g, Mode::Idle);
    g.paintSource = 0;
    evttr2(g, 0);
    return;
  }

  if (g.eventNo != 0) {
    bitBlt(g.buffer2, 0, 0, 800, 544, g.sprite, 0, 0, Rop::Copy);
    startFieldTransition(g, 2, Continuation::ChangeMap);
    return;
  }
  g.walkFrame = 0;
  g.keyCode = Key::None;
}

}  // namespace lv
