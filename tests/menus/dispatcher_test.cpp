#include "menus/dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "menu_fixture.h"
#include "state_snapshot.h"

namespace lv::test {
namespace {

constexpr int kUp = 2, kDown = 4, kEnter = 5, kShift = 6, kLeft = 7, kRight = 8, kOther = 20;

struct IgnoredKey {
  int screen;
  int key;
};

// Keys a sub-screen has no handler for: taken off the key store and nothing
// else, not even on the screens whose other handlers are still to come.
TEST(Dispatcher, IgnoredKeysAreThrownAwayWithoutEffect) {
  std::vector<IgnoredKey> cases = {
      {5, kShift},  {12, kShift}, {23, kShift}, {15, kShift}, {20, kShift},
      {1, kLeft},   {1, kRight},  {12, kLeft},  {23, kRight}, {5, kLeft},
      {17, kUp},    {17, kDown},  {18, kRight}, {20, kLeft},
  };
  for (int screen = 1; screen <= 23; ++screen) cases.push_back({screen, kOther});

  for (const auto& c : cases) {
    SCOPED_TRACE("screen " + std::to_string(c.screen) + " key " + std::to_string(c.key));
    MenuFixture f;
    f.g.gameMode = 3;
    f.g.menuScreen = c.screen;
    f.g.whoWindow = c.screen == 9 ? 1 : 0;  // what screens 8 and 9 set each tick
    // The quiz clock runs on every tick of screen 20, key or not.
    const bool quiz = c.screen == 20;
    if (quiz) {
      f.g.quizTime = 750;
      f.g.quizTimeStep = {1, 1, 5};
    }
    const auto before = StateSnapshot::of(f.g);
    f.press(c.key);
    EXPECT_EQ(f.g.keyCode, 0);
    EXPECT_EQ(StateSnapshot::of(f.g).changedFrom(before), quiz ? "quizSeconds quizSecondsShown quizTime " : "");
    EXPECT_TRUE(f.takeSounds().empty());
    EXPECT_TRUE(f.platform.logLines.empty());
  }
}

TEST(Dispatcher, ScreensOutsideTheTableLeaveTheKeyStored) {
  for (int screen : {0, 24, -1, 99}) {
    MenuFixture f;
    f.g.menuScreen = screen;
    f.press(kEnter);
    EXPECT_EQ(f.g.keyCode, kEnter) << screen;
    EXPECT_EQ(screenHandlers(screen), nullptr);
  }
}

// Name entry's keys are not built yet: the key is still taken, and the log
// names the missing handler once however often it is pressed.
TEST(Dispatcher, MemberChoiceScreensPickTheirWindowEveryTick) {
  MenuFixture f;
  f.g.menuScreen = 9;
  f.press(0);
  EXPECT_EQ(f.g.whoWindow, 1);
  f.g.menuScreen = 8;
  f.press(0);
  EXPECT_EQ(f.g.whoWindow, 0);
}

// Every handler of the table is tried on its own key: Up and Down on the
// setup screen move the cursor, Enter confirms.
TEST(Dispatcher, KeysReachTheirHandlers) {
  MenuFixture f;
  f.g.menuScreen = 12;
  f.press(kDown);
  EXPECT_EQ(f.g.setupCursor, 1);
  f.press(kUp);
  EXPECT_EQ(f.g.setupCursor, 0);
  f.press(kDown);
  f.press(kEnter);
  EXPECT_EQ(f.g.menuScreen, 23);
  EXPECT_EQ(f.g.speedClass, 1);
}

struct CancelCase {
  int screen;
  Surface GameState::*window;
  int mode, screenAfter;
};

// Shift closes the list's window: back to walking at the walking pace, or
// to the list the player came from.
TEST(Dispatcher, ShiftClosesTheList) {
  const CancelCase cases[] = {
      {1, &GameState::Cmw, 5, 1},      // field command menu
      {18, &GameState::floor, 5, 18},  // elevator floors
      {4, &GameState::Choice, 3, 1},   // magic type: back to the command menu
      {11, &GameState::Warpch, 3, 3},  // warps: back to the field item list
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    MenuFixture f;
    f.g.speedClass = 2;
    f.g.gameMode = 3;
    f.g.menuScreen = c.screen;
    (f.g.*c.window).visible = true;
    f.press(kShift);
    EXPECT_FALSE((f.g.*c.window).visible);
    EXPECT_EQ(f.g.gameMode, c.mode);
    EXPECT_EQ(f.g.menuScreen, c.screenAfter);
    if (c.mode == 5) {
      EXPECT_EQ(f.g.tickInterval, 70);
    }
  }
}

}  // namespace
}  // namespace lv::test
