// The battle: the enemy party, turn order and the animation state; also the
// timed wait of mode 8 that battles, the quiz and the elevator share.
#pragma once
#include "core/state_types.h"
#include "core/vocabulary.h"

namespace lv {

struct BattleState {
  Step battleStep = Step::None;  // the step the timed wait runs when it ends
  int stepDelay = 0;   // hundredths of a second left; falls by 5 a tick

  // Enemy slots 0..4, copied from the enemy table at set-up. Ailment 7 = empty.
  Arr<std::string, 4> foeName{};
  Arr<int, 4> foeAilment{}, foeHp{}, foeMaxHp{}, foeAttack{}, foeDefense{};
  Arr<int, 4> foeAgility{}, foeGold{}, foeExp{}, foeSpecial{}, foeImmune{};
  Arr<int, 4> foeHpGain{};

  // Turn order: 1..4 member slot + 1, 5..9 enemy slot + 5.
  Arr<int, 8> turnOrder{}, turnKey{};
  int turnIndex = 0;
  int battleOutcome = 0;  // 0 running, 1 won, 2 lost
  int battleGroup = 0, formationNo = 0;
  int battleBackground = 0;  // the bg picture number of this battle

  // Per member, for this battle only.
  Arr<int, 3> attackUp{}, defenseUp{};

  // Action bookkeeping (actor, effectNo, effectTarget and mpGain are shared
  // with the field's recovery, menus/services_state.h).
  int attackerSlot = 0, targetSlot = 0;
  int foeSlot = 0, foeTargetSlot = 0, foeTarget = 0, foeHealTarget = 0;
  int specialNo = 0;
  int battleAction = 0;
  int battleItemSlot = 0;  // the inventory slot of the item being used
  int healSide = 0;
  Arr<int, 4> damage{}, damageShown{};
  int overlayTarget = 0;

  // The movement that mode 9 plays; its arrival is handled by animKind.
  int animKind = 0;
  int moveSprite = 0, moveDir = 0;
  double moveStep = 0, moveX = 0, moveY = 0, moveToX = 0, moveToY = 0;
  double moveDx = 0, moveDy = 0;

  // The bouncing numbers over the slots of one side.
  Arr<int, 4> bounceX{}, bounceTop{}, bounceBottom{}, bounceFalling{};
  int numberCount = 0, bounceCount = 0;

  // Victory: the totals, the share and who is being rewarded.
  int victoryExp = 0, victoryGold = 0, standingCount = 0, expShare = 0;
  int rewardMember = 0, learnSlot = 0;

  template <class V>
  void members(V& v) {
    LV_MEMBER(battleStep);
    LV_MEMBER(stepDelay);
    LV_MEMBER(foeName); LV_MEMBER(foeAilment); LV_MEMBER(foeHp); LV_MEMBER(foeMaxHp);
    LV_MEMBER(foeAttack); LV_MEMBER(foeDefense); LV_MEMBER(foeAgility); LV_MEMBER(foeGold);
    LV_MEMBER(foeExp); LV_MEMBER(foeSpecial); LV_MEMBER(foeImmune); LV_MEMBER(foeHpGain);
    LV_MEMBER(turnOrder); LV_MEMBER(turnKey); LV_MEMBER(turnIndex); LV_MEMBER(battleOutcome);
    LV_MEMBER(battleGroup); LV_MEMBER(formationNo); LV_MEMBER(battleBackground);
    LV_MEMBER(attackUp); LV_MEMBER(defenseUp);
    LV_MEMBER(attackerSlot); LV_MEMBER(targetSlot); LV_MEMBER(foeSlot);
    LV_MEMBER(foeTargetSlot); LV_MEMBER(foeTarget); LV_MEMBER(foeHealTarget);
    LV_MEMBER(specialNo); LV_MEMBER(battleAction); LV_MEMBER(battleItemSlot);
    LV_MEMBER(healSide); LV_MEMBER(damage); LV_MEMBER(damageShown);
    LV_MEMBER(overlayTarget);
    LV_MEMBER(animKind); LV_MEMBER(moveSprite); LV_MEMBER(moveDir); LV_MEMBER(moveStep);
    LV_MEMBER(moveX); LV_MEMBER(moveY); LV_MEMBER(moveToX); LV_MEMBER(moveToY);
    LV_MEMBER(moveDx); LV_MEMBER(moveDy);
    LV_MEMBER(bounceX); LV_MEMBER(bounceTop); LV_MEMBER(bounceBottom); LV_MEMBER(bounceFalling);
    LV_MEMBER(numberCount); LV_MEMBER(bounceCount);
    LV_MEMBER(victoryExp); LV_MEMBER(victoryGold); LV_MEMBER(standingCount);
    LV_MEMBER(expShare); LV_MEMBER(rewardMember); LV_MEMBER(learnSlot);
  }
};

}  // namespace lv
