// Story progress, the scene members and the staff roll.
#pragma once
#include "core/state_types.h"

namespace lv {

struct StoryState {
  // Story progress (all saved with the game).
  Arr<int, 32> storyFlag{};
  Arr<int, 10> bossBeaten{};
  Arr<int, 27> mapSwitch{};
  Arr<int, 4> crystalHeld{};
  Arr<int, 20> questFlag{};
  Arr<int, 4> artLearned{};
  int boatTaken = 0;
  int goldStatues = 0;
  int warpCount = 0;
  int boatState = 0;
  Arr<int, 999> wallBroken{};
  Arr<int, 999> chestOpened{};

  // Scenes.
  int eventNo = 0;
  // The scenario text table, [line 0..128][page 0..16].
  Arr2<std::string, 128, 16> scenarioText{};

  // Staff roll: its lines (text\staffroll.txt); the line "*" ends it.
  Arr<std::string, 300> staffLines{};
  int staffLine = 0;
  int rollPixel = 0;

  template <class V>
  void members(V& v) {
    LV_MEMBER(storyFlag); LV_MEMBER(bossBeaten); LV_MEMBER(mapSwitch);
    LV_MEMBER(crystalHeld); LV_MEMBER(questFlag); LV_MEMBER(artLearned);
    LV_MEMBER(boatTaken); LV_MEMBER(goldStatues); LV_MEMBER(warpCount);
    LV_MEMBER(boatState); LV_MEMBER(wallBroken); LV_MEMBER(chestOpened);
    LV_MEMBER(eventNo); LV_MEMBER(scenarioText); LV_MEMBER(staffLines); LV_MEMBER(staffLine);
    LV_MEMBER(rollPixel);
  }
};

}  // namespace lv
