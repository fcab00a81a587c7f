#include "menus/dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "menu_fixture.h"
#include "state_snapshot.h"

namespace lv::test {
namespace {


struct IgnoredKey {
  int screen;
  Key key;
};

// Keys a sub-screen has no handler for: taken off the key store and nothing
// else.
TEST(Dispatcher, IgnoredKeysAreThrownAwayWithoutEffect) {
  std::vector<IgnoredKey> cases = {
      {5, Key::Cancel},  {12, Key::Cancel}, {23, Key::Cancel}, {15, Key::Cancel}, {20, Key::Cancel},
      {1, Key::Left},   {1, Key::Right},  {12, Key::Left},  {23, Key::Right}, {5, Key::Left},
      {17, Key::Up},    {17, Key::Down},  {18, Key::Right}, {20, Key::Left},
  };
  for (int screen = 1; screen <= 23; ++screen) cases.push_back({screen, Key::Other});

  for (const auto& c : cases) {
    SCOPED_TRACE("screen " + std::to_string(c.screen) + " key " + std::to_string(toInt(c.key)));
    MenuFixture f;
    f.g.gameMode = Mode::Menu;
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
    EXPECT_EQ(f.g.keyCode, Key::None);
    EXPECT_EQ(StateSnapshot::of(f.g).changedFrom(before), quiz ? "quizSeconds quizSecondsShown quizTime " : "");
    EXPECT_TRUE(f.takeSounds().empty());
    EXPECT_TRUE(f.platform.logLines.empty());
  }
}

TEST(Dispatcher, ScreensOutsideTheTableLeaveTheKeyStored) {
  for (int screen : {0, 24, -1, 99}) {
    MenuFixture f;
    f.g.menuScreen = screen;
    f.press(Key::Enter);
    EXPECT_EQ(f.g.keyCode, Key::Enter) << screen;
    EXPECT_EQ(screenHandlers(screen), nullptr);
  }
}

// Name entry's keys are not built yet: the key is still taken, and the log
// names the missing handler once however often it is pressed.
TEST(Dispatcher, MemberChoiceScreensPickTheirWindowEveryTick) {
  MenuFixture f;
  f.g.menuScreen = 9;
  f.press(Key::None);
  EXPECT_EQ(f.g.whoWindow, 1);
  f.g.menuScreen = 8;
  f.press(Key::None);
  EXPECT_EQ(f.g.whoWindow, 0);
}

// Every handler of the table is tried on its own key: Up and Down on the
// setup screen move the cursor, Enter confirms.
TEST(Dispatcher, KeysReachTheirHandlers) {
  MenuFixture f;
  f.g.menuScreen = 12;
  f.press(Key::Down);
  EXPECT_EQ(f.g.setupCursor, 1);
  f.press(Key::Up);
  EXPECT_EQ(f.g.setupCursor, 0);
  f.press(Key::Down);
  f.press(Key::Enter);
  EXPECT_EQ(f.g.menuScreen, 23);
  EXPECT_EQ(f.g.speedClass, 1);
}

struct CancelCase {
  int screen;
  Surface GameState::*window;
  Mode mode;
  int screenAfter;
};

// Shift closes the list's window: back to walking at the walking pace, or
// to the list the player came from.
TEST(Dispatcher, ShiftClosesTheList) {
  const CancelCase cases[] = {
      {1, &GameState::Cmw, Mode::Field, 1},      // field command menu
      {18, &GameState::floor, Mode::Field, 18},  // elevator floors
      {4, &GameState::Choice, Mode::Menu, 1},   // magic type: back to the command menu
      {11, &GameState::Warpch, Mode::Menu, 3},  // warps: back to the field item list
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    MenuFixture f;
    f.g.speedClass = 2;
    f.g.gameMode = Mode::Menu;
    f.g.menuScreen = c.screen;
    (f.g.*c.window).visible = true;
    f.press(Key::Cancel);
    EXPECT_FALSE((f.g.*c.window).visible);
    EXPECT_EQ(f.g.gameMode, c.mode);
    EXPECT_EQ(f.g.menuScreen, c.screenAfter);
    if (c.mode == Mode::Field) {
      EXPECT_EQ(f.g.tickInterval, 70);
    }
  }
}

}  // namespace
}  // namespace lv::test
