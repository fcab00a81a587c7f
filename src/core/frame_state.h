// The frame's members of the game state: the mode, the step counter, keys,
// the speed class and its tables, and the screen transitions.
#pragma once
#include "core/state_types.h"
#include "core/vocabulary.h"

namespace lv {

struct FrameState {
  Mode gameMode = Mode::Idle;
  int sceneStep = 0;
  Key keyCode = Key::None;
  AfterKey keyWaitNext = AfterKey::None;
  int speedClass = 0;
  int paintSource = 0;
  int sceneNo = 0;
  int serviceNo = 0;
  int walkFrames = 0;

  // Speed tables, indexed by speedClass (filled at start-up).
  Arr2<int, 2, 1> walkTicks{};
  Arr<int, 2> rollTicks{};
  Arr<int, 2> animTicks{};
  Arr<int, 2> menuTicks{};
  Arr<int, 2> effectTicks{};
  Arr<int, 2> boxWipeStep{};
  Arr<int, 2> irisWipeStep{};
  Arr<int, 2> battleMoveStep{};
  Arr<int, 2> bounceStep{};
  Arr<int, 2> quizTimeStep{};

  // Transitions.
  Continuation afterEffect = Continuation::None;
  int effectKind = 0;
  double effectSize = 0;
  int battleNo = 0;

  // The tick timer `total`: its interval in ms and whether it runs. The
  // platform reads these after every tick; game code changes them.
  int tickInterval = 100;
  bool tickEnabled = true;
  // The music poll `Timer1`.
  bool musicTimerEnabled = true;
  // Set when the program is to close itself (the end of the staff roll).
  bool quitRequested = false;
  // The window repaints itself (the staff roll turns this off).
  bool autoRedraw = true;

  template <class V>
  void members(V& v) {
    LV_MEMBER(gameMode); LV_MEMBER(sceneStep); LV_MEMBER(keyCode);
    LV_MEMBER(keyWaitNext); LV_MEMBER(speedClass); LV_MEMBER(paintSource);
    LV_MEMBER(sceneNo); LV_MEMBER(serviceNo); LV_MEMBER(walkFrames);
    LV_MEMBER(walkTicks); LV_MEMBER(rollTicks); LV_MEMBER(animTicks);
    LV_MEMBER(menuTicks); LV_MEMBER(effectTicks); LV_MEMBER(boxWipeStep);
    LV_MEMBER(irisWipeStep); LV_MEMBER(battleMoveStep); LV_MEMBER(bounceStep);
    LV_MEMBER(quizTimeStep);
    LV_MEMBER(afterEffect); LV_MEMBER(effectKind); LV_MEMBER(effectSize);
    LV_MEMBER(battleNo);
    LV_MEMBER(tickInterval); LV_MEMBER(tickEnabled); LV_MEMBER(musicTimerEnabled);
    LV_MEMBER(quitRequested); LV_MEMBER(autoRedraw);
  }
};

}  // namespace lv
