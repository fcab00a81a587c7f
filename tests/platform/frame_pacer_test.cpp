#include <gtest/gtest.h>

#include <tuple>

#include "platform/frame_pacer.h"

namespace lv {
namespace {

// Runs `ticks` ticks of `copies` window copies each, every tick as soon as
// the pacer lets it (the machine is infinitely fast), and answers how long
// the run is seen: from the first copy shown to the next tick after the last.
double seenMs(int ticks, int copies, int intervalMs, int speedClass) {
  FramePacer p;
  p.timerStarted(0, intervalMs);
  double first = -1;
  for (int t = 0; t < ticks; ++t) {
    const double now = p.nextTickDue;
    p.tickStarted(now);
    for (int c = 0; c < copies; ++c) {
      const double at = p.copyMade();
      if (first < 0) first = at;
    }
    p.tickEnded(now, intervalMs, speedClass);
  }
  return p.nextTickDue - first;
}

TEST(FramePacer, AFieldStepPlaysOutOverRealTime) {
  // walkTicks: 10 ms on class 1, 70 ms on class 2; 33 copies a step.
  EXPECT_DOUBLE_EQ(seenMs(1, 33, 10, 1), 158);
  EXPECT_DOUBLE_EQ(seenMs(1, 33, 70, 2), 133);
  // Class 0 steps in three pictures and the final view, held to the same pace.
  EXPECT_DOUBLE_EQ(seenMs(1, 4, 10, 0), 130);
  // A held key: every step as soon as the pacer lets it; 5 to 9 cells a second.
  for (auto [copies, interval, cls] : {std::tuple{4, 10, 0}, std::tuple{33, 10, 1}, std::tuple{33, 70, 2}}) {
    const double perStep = seenMs(10, copies, interval, cls) / 10;
    EXPECT_GE(1000 / perStep, 5) << "class " << cls;
    EXPECT_LE(1000 / perStep, 9) << "class " << cls;
  }
}

TEST(FramePacer, TransitionsTakeAboutAsLongOnEverySpeedClass) {
  // Box and iris transitions: frames at the speed tables' tick intervals.
  EXPECT_DOUBLE_EQ(seenMs(8, 1, 1, 0), 240);    // box, classes 0 and 1
  EXPECT_DOUBLE_EQ(seenMs(16, 1, 1, 1), 480);   // iris
  EXPECT_DOUBLE_EQ(seenMs(55, 1, 10, 2), 550);  // box, class 2
  EXPECT_DOUBLE_EQ(seenMs(46, 1, 10, 2), 460);  // iris
}

TEST(FramePacer, TicksThatDrawNothingKeepTheirIntervalAndLateOnesDoNotPileUp) {
  FramePacer p;
  p.timerStarted(0, 50);
  for (int t = 0; t < 3; ++t) {
    p.tickStarted(p.nextTickDue);
    p.tickEnded(p.nextTickDue, 50, 1);
  }
  EXPECT_DOUBLE_EQ(p.nextTickDue, 200);
  p.tickStarted(200);
  p.tickEnded(2000, 50, 1);  // the machine stalled for almost two seconds
  EXPECT_DOUBLE_EQ(p.nextTickDue, 2000);
}

}  // namespace
}  // namespace lv
