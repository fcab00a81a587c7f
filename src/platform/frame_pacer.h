// When the desktop runs ticks and shows the pictures they copy to the window.
//
// The game was timed on the machines of its day: the tick interval is the
// only pacing, and a tick may copy many pictures to the window one after
// another (a field step scrolls through 32 of them inside one tick; a
// transition copies one per 1 ms tick). On a fast machine those copies
// would all land within one display refresh and be seen as a jump. So:
//
//  - Every copy is snapshotted and given a time to be shown. The copies of
//    one tick are spaced kRunCopyMs apart; the last copy of a tick stays at
//    least kFrameHoldMs[speedClass] before the next tick may run. The tick
//    after is held until then, so the game never runs ahead of what the
//    player has seen (input is read before each tick, as always).
//  - A tick that copies several pictures (a field step) is seen for at least
//    kMinRunMs from its first copy, so that a held arrow key walks at the same
//    steady pace on every class: class 0 scrolls in only three pictures.
//  - The window presents at most once per display refresh (vsync), the
//    newest snapshot whose time has come; snapshots due within one refresh
//    are merged, so a fast run of copies costs at most one present per
//    refresh. A tick that copied nothing is checked for a changed picture
//    (framed windows drawn into) at most every kChangeCheckMs; while the
//    picture stays the same the checks back off to kIdleChangeCheckMs, and a
//    key or a copy makes them quick again.
//  - Between events the loop sleeps until the next tick is due, the next
//    snapshot is to be shown or the music reaches its end; it never spins.
//
// Figures: a field step (33 copies, classes 1 and 2) lasts 32 * 4 + 30 =
// 158 ms on class 1 and 32 * 4 + 5 = 133 ms on class 2, and 130 ms on class 0
// (4 copies). With the keyboard's repeat (a new key-down every 40 ms or so)
// a held key walks about 5.5 to 6.5 cells a second. Transitions: the
// slow classes draw 8 (box) or 16 (iris) frames on 1 ms ticks, each held
// 30 ms, so 240 ms and 480 ms; class 2 draws 55 or 46 frames on 10 ms
// ticks, 550 ms and 460 ms. The 30 ms hold is where the slow classes' steps
// (3 times class 2's per 10 ms for battle moves and the iris) match class 2.
#pragma once
#include <algorithm>

namespace lv {

struct FramePacer {
  static constexpr double kRunCopyMs = 4;
  static constexpr double kFrameHoldMs[3] = {30, 30, 5};
  static constexpr double kChangeCheckMs = 20;
  static constexpr double kIdleChangeCheckMs = 160;
  static constexpr double kMinRunMs = 130;
  static constexpr double kMaxLagMs = 250;  // further behind than this, stop catching up

  double nextTickDue = 0;
  double nextShow = 0;     // earliest time the next copy may be shown
  double tickStart = 0;
  double lastShowAt = -1;   // time of the last copy of the current tick
  double firstShowAt = -1;  // time of the first copy of the current tick
  int copiesThisTick = 0;

  void tickStarted(double now) {
    tickStart = now;
    copiesThisTick = 0;
  }
  // The time at which the next copy will be shown.
  double nextCopyAt() const { return std::max(tickStart, nextShow); }
  // The time at which the copy just made is to be shown.
  double copyMade() {
    const double at = std::max(tickStart, nextShow);
    nextShow = at + kRunCopyMs;
    lastShowAt = at;
    if (copiesThisTick == 0) firstShowAt = at;
    ++copiesThisTick;
    return at;
  }
  void tickEnded(double now, int intervalMs, int speedClass) {
    nextTickDue += std::max(intervalMs, 1);
    if (copiesThisTick > 0) {
      const double hold = kFrameHoldMs[speedClass >= 0 && speedClass <= 2 ? speedClass : 2];
      nextShow = std::max(nextShow, lastShowAt + hold);
      nextTickDue = std::max(nextTickDue, lastShowAt + hold);
    }
    if (copiesThisTick > 1) {
      nextShow = std::max(nextShow, firstShowAt + kMinRunMs);
      nextTickDue = std::max(nextTickDue, firstShowAt + kMinRunMs);
    }
    if (nextTickDue < now - kMaxLagMs) nextTickDue = now;
  }
  // The tick timer was (re)started: the first tick comes one interval later.
  void timerStarted(double now, int intervalMs) { nextTickDue = now + std::max(intervalMs, 1); }
};

}  // namespace lv
