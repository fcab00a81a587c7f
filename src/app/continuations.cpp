/*
 * Picks what to start from afterEffect: walking, a map change, a battle, the map again or the save
 * window. Each handled case resets afterEffect to None before calling on, so it runs once and a
 * continuation set by the called code is not wiped.
 */
#include "app/continuations.h"

#include "battle/battle.h"
#include "core/mode_switch.h"
#include "field/map_change.h"
#include "field/walking.h"
#include "menus/windows.h"
#include "presentation/sound.h"

namespace lv {

void 効果処理後(GameState& g) {
  switch (g.afterEffect) {
    case Continuation::ToField:
      g.afterEffect = Continuation::None;
      // Column 0 of walkTicks is the interval: 10 for speed classes 0 and 1, 70 for class 2.
      g.tickInterval = g.walkTicks[g.speedClass][0];
      総合(g, Mode::Field);
      break;
    case Continuation::ChangeMap:
      g.afterEffect = Continuation::None;
      総合(g, Mode::Idle);
      マップ変更(g);
      break;
    case Continuation::RandomBattle:
      g.afterEffect = Continuation::None;
      g.paintSource = 0;
      総合(g, Mode::Idle);
      g.battleNo = 0;
      敵遭遇(g, g.battleNo);
      break;
    case Continuation::StartBattle:
      g.afterEffect = Continuation::None;
      総合(g, Mode::Idle);
      戦闘開始(g);
      break;
    case Continuation::ScriptedBattle:
      g.afterEffect = Continuation::None;
      g.paintSource = 0;
      総合(g, Mode::Idle);
      // battleNo keeps the value it already holds, where the random case zeroes it.
      敵遭遇(g, g.battleNo);
      break;
    case Continuation::BackToMap:
      g.afterEffect = Continuation::None;
      f_bgm(g, g.mapNo);
      mapdisp3(g);
      break;
    case Continuation::OpenSave:
      g.afterEffect = Continuation::None;
      セーブファイル展開(g);
      break;
    default:
      break;  // nothing follows: mode 1 stays idle
  }
}

}  // namespace lv
