// The end of a battle: the victory with its rewards and level-ups, the
// defeat, and the escape.
#include "battle/battle_end.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/timed_wait.h"
#include "field/map_files.h"
#include "field/walking.h"
#include "core/mode_switch.h"
#include "field/key_wait.h"
#include "menus/party.h"
#include "presentation/transitions.h"
#include "presentation/number_panels.h"
#include "presentation/screen_ops.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"
#include "data/text_tables.h"

namespace lv {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

void go(GameState& g, int step) { g.sceneStep = step; }

void keepScreen(GameState& g) { bitBlt(g.buffer2, 0, 0, 800, 576, g.Buffer1, 0, 0, Rop::Copy); }

// Back to the field with the closing box; the field music and view return
// after the transition.
void closeToField(GameState& g) {
  // Shared by a won random battle and the escape. What follows must be set before the transition
  // starts, and the step returns to 0 because a victory arrives here at step 16.
  g.afterEffect = Continuation::BackToMap;
  g.sceneStep = 0;
  画面エフェクト初期(g, 2);
  総合(g, Mode::Transition);
}

// The story scene that follows scripted battle 1..8 (battle 4 has none).
constexpr int kSceneAfter[] = {0, 6, 13, 22, 0, 28, 33, 40, 42};

// Steps 10 and 14 wait until bgmOpen falls, so the length of this tune decides how long the
// level-up and spell messages stay.
void fanfare(GameState& g) { Midiplay(g, "midi\\fanfale.mid", 0); }

// go() takes the numbers in the comments, counted from 1, so inserting a step shifts every target
// after it. Steps 6 to 15 loop over the members, and 11 and 12 inside them over the spell slots.
// Step 15 moves on to the next member, so nobody gains more than one level per battle.
const SceneStep kVictory[] = {
    // 1: totals, or straight to the ending after the last boss.
    [](GameState& g) {
      戦いステータス消去(g);
      Midistop(g);
      if (g.battleNo == 9) {
        g.paintSource = 0;
        総合(g, Mode::Idle);
        evttr(g, 44);
        return;
      }
      g.victoryExp = 0;
      g.victoryGold = 0;
      for (int e = 0; e <= 4; ++e) {
        // Slots with ailment 7 pay nothing, while enemies fallen (6) or turned to stone (5) count
        // in full.
        if (g.foeAilment[at(e)] == 7) continue;
        g.victoryExp += g.foeExp[at(e)];
        g.victoryGold += g.foeGold[at(e)];
      }
      g.tickInterval = 1;
      go(g, 2);
    },
    // 2: the gold.
    [](GameState& g) {
      if (g.victoryGold <= 0) {
        go(g, 5);
        return;
      }
      文章表示上2(g, fillIn(g.texts.battleGold, {std::to_string(g.victoryGold)}));
      g.gold += g.victoryGold;
      // Tells the key wait of step 3 where to continue, so it has to be set before that step runs.
      g.keyWaitNext = AfterKey::NextStep;
      go(g, 3);
    },
    // 3: a key.
    [](GameState& g) { kwtt(g); },
    // 4
    [](GameState& g) {
      g.Msgbx3.visible = false;
      go(g, 5);
    },
    // 5: the share among the standing members.
    [](GameState& g) {
      if (g.victoryExp <= 0) {
        go(g, 16);
        return;
      }
      int count = 0;
      for (int m = 0; m < std::min(g.partySize, 4); ++m) count += standing(g.ailment[at(m)]) ? 1 : 0;
      g.standingCount = count;
      // Whole division, so a remainder is lost: 100 among three gives 33 each. With nobody
      // standing the share is 0 and the division is avoided.
      g.expShare = count > 0 ? g.victoryExp / count : 0;
      g.rewardMember = 0;
      go(g, 6);
    },
    // 6
    [](GameState& g) { go(g, g.rewardMember >= std::min(g.partySize, 4) ? 16 : 7); },
    // 7
    [](GameState& g) {
      const auto m = at(g.rewardMember);
      // Level 64 is the top: a member at 63 can still rise once, after which the experience is
      // pinned at -9999. Members who are down get no share but still pass through step 8.
      if (g.level[m] > 63) {
        g.exp[m] = -9999;
      } else if (standing(g.ailment[m])) {
        g.exp[m] += g.expShare;
      }
      go(g, 8);
    },
    // 8
    [](GameState& g) {
      const auto m = at(g.rewardMember);
      go(g, g.level[m] <= 63 && g.exp[m] >= g.expToNext[m] ? 9 : 15);
    },
    // 9: one level up.
    [](GameState& g) {
      const auto m = at(g.rewardMember);
      fanfare(g);
      // The threshold grows by 50 times the old level, so it must be raised before the level: at
      // level 4 a threshold of 500 becomes 700. Experience is not reduced, so both are running
      // totals.
      g.expToNext[m] += 50 * g.level[m];
      g.level[m] += 1;
      // Runs after the level has changed, so that it works with the new one.
      能力設定(g);
      文章表示上2(g, fillIn(g.texts.battleLevelUp, {g.memberName[m]}));
      go(g, 10);
    },
    // 10
    [](GameState& g) {
      if (g.bgmOpen) return;
      g.learnSlot = 0;
      go(g, 11);
    },
    // 11
    [](GameState& g) { go(g, g.learnSlot >= 8 ? 15 : 12); },
    // 12: a spell learnt at exactly this level.
    [](GameState& g) {
      const auto m = at(g.rewardMember), k = at(g.learnSlot);
      // Only an exact match teaches a spell, so one whose level has already passed is not made up
      // for. After a match the script goes on to the next member, which allows one spell per level
      // gained.
      if (g.level[m] == g.learnLevel[k][m]) {
        go(g, 13);
      } else {
        g.learnSlot += 1;
        go(g, 11);
      }
    },
    // 13
    [](GameState& g) {
      const auto m = at(g.rewardMember), k = at(g.learnSlot);
      fanfare(g);
      // The count follows from the slot: slot 2 means three spells known. This needs each member's
      // slots to be filled in the order they are learnt.
      g.spellCount[m] = g.learnSlot + 1;
      const int spell = std::clamp(g.learnSpell[k][m], 0, 32);
      文章表示上2(g, fillIn(g.texts.battleLearned, {g.memberName[m], g.spellName[at(spell)]}));
      go(g, 14);
    },
    // 14
    [](GameState& g) {
      if (!g.bgmOpen) go(g, 15);
    },
    // 15: the next member.
    [](GameState& g) {
      g.learnSlot = 0;
      g.rewardMember += 1;
      go(g, 6);
    },
    // 16: back to the field or on with the story.
    [](GameState& g) {
      g.Msgbx3.visible = false;
      keepScreen(g);
      総合(g, Mode::Idle);
      if (g.battleNo == 0) {
        keepScreen(g);
        closeToField(g);
      } else if (g.battleNo == 4) {
        // Battle 4 leads to map 32 instead of a scene. mapNo is set before the music is chosen
        // from it and before the map is drawn.
        loadMapSet(g, 32);
        g.mapNo = 32;
        f_bgm(g, g.mapNo);
        g.startIndex = 0;
        mapdisp1(g);
      } else if (g.battleNo >= 1 && g.battleNo <= 8) {
        evttr(g, kSceneAfter[g.battleNo]);
      }
    },
};

// Numbered from 1 like the victory. Step 2 holds until the defeat music has ended, and only then
// does the screen effect begin.
const SceneStep kDefeat[] = {
    [](GameState& g) {
      戦いステータス消去(g);
      Midistop(g);
      Midiplay(g, "midi\\dead.mid", 0);
      go(g, 2);
    },
    [](GameState& g) {
      if (!g.bgmOpen) go(g, 3);
    },
    [](GameState& g) {
      画面エフェクト初期(g, 2);
      go(g, 4);
    },
    [](GameState& g) { 画面エフェクト処理(g); },
    [](GameState& g) {
      総合(g, Mode::Idle);
      evttr(g, 1);
    },
};

}  // namespace

// The span refers to an array that lives as long as the program, so the caller may keep it.
std::span<const SceneStep> victoryScript() { return kVictory; }
std::span<const SceneStep> defeatScript() { return kDefeat; }

void 逃走(GameState& g) {
  g.spriteOn[25] = 0;
  スプライト(g);  // the pointer leaves the screen now, not at the next redraw
  // Rolls 0..19 of 100 fail, so one escape in five is cut off. A failure shows its message and
  // hands over to the timed step, leaving the battle running; a success goes to the field without
  // any reward.
  if (static_cast<int>(g.rnd() * 100) < 20) {
    // 回り込まれた表示
    文章表示上2(g, g.texts.battleCutOff);
    タイマー待機初期(g, 0.3, Step::AfterMessage);
    return;
  }
  総合(g, Mode::Idle);
  戦いステータス消去(g);
  keepScreen(g);
  closeToField(g);
}

}  // namespace lv
