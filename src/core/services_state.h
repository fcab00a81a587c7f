// What the field menus, the shops and the quiz keep between key presses:
// the item and member choices, the effect being applied, the shop visit and
// the quiz run. None of it is saved.
#pragma once
#include "core/state_types.h"

namespace lv {

struct ServicesState {
  // Item list and member choice.
  int selectedSlot = 0, selectedItem = 0;
  int checkCount = 0;             // members the last eligibility check would help
  Arr<int, 3> memberBlocked{};    // 1: the last check found no use (drawn grey)
  Arr<int, 3> whoBlocked{};       // 1: Enter on this member is refused
  int itemAccepted = 0;
  int actor = 0;                  // the caster's member number 1..4
  int effectNo = 0, effectTarget = 0;  // target 6 = the whole party
  Arr<int, 3> mpGain{};

  // Shop visit.
  int boughtFlag = 0;
  int serviceSet = 0;  // 0 first port (three choices), 1 second port

  // Quiz run.
  int quizSet = 0, questionNo = 0, correctCount = 0, questionIndex = 0;
  Arr<int, 9999> questionAsked{};
  Arr2<int, 3, 1> answerOrder{};  // [position][0] answer shown, [index][1] placed
  int quizTime = 0, quizSeconds = 0, quizSecondsShown = 0;

  template <class V>
  void members(V& v) {
    LV_MEMBER(selectedSlot); LV_MEMBER(selectedItem); LV_MEMBER(checkCount);
    LV_MEMBER(memberBlocked); LV_MEMBER(whoBlocked); LV_MEMBER(itemAccepted);
    LV_MEMBER(actor); LV_MEMBER(effectNo); LV_MEMBER(effectTarget); LV_MEMBER(mpGain);
    LV_MEMBER(boughtFlag); LV_MEMBER(serviceSet);
    LV_MEMBER(quizSet); LV_MEMBER(questionNo); LV_MEMBER(correctCount);
    LV_MEMBER(questionIndex); LV_MEMBER(answerOrder);
    LV_MEMBER(quizTime); LV_MEMBER(quizSeconds); LV_MEMBER(quizSecondsShown);
  }
};

}  // namespace lv
