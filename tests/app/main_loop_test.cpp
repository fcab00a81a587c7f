#include <gtest/gtest.h>

#include <memory>

#include "core/mode_switch.h"
#include "field/key_wait.h"
#include "menus/party.h"
#include "app/main_loop.h"
#include "app/startup.h"
#include "presentation/transitions.h"
#include "presentation/surfaces.h"
#include "support/fake_platform.h"

namespace lv {
namespace {

struct Game {
  test::FakePlatform platform;
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  Game() {
    g->platform = &platform;
    layoutSurfaces(*g);
    fillSpeedTables(*g);
  }
};

TEST(Keys, VirtualKeysMapToKeyCodes) {
  Game t;
  struct Case { int vk; Key code; } cases[] = {
      {13, Key::Enter}, {37, Key::Left}, {38, Key::Up},     {39, Key::Right},
      {40, Key::Down},  {16, Key::Cancel}, {'A', Key::Other}, {32, Key::Other}};
  for (auto c : cases) {
    Form_KeyDown(*t.g, c.vk, 0);
    EXPECT_EQ(t.g->keyCode, c.code) << "virtual key " << c.vk;
  }
  // Releasing any key, even another one, clears the code.
  Form_KeyDown(*t.g, toInt(VirtualKey::Up), 0);
  Form_KeyUp(*t.g, 'Z', 0);
  EXPECT_EQ(t.g->keyCode, Key::None);
}

TEST(ModeSwitch, RetimesTheTickAndChoosesTheRepaintSource) {
  Game t;
  struct Case { Mode mode; int interval[3]; int paint; } cases[] = {
      {Mode::Transition, {1, 1, 10}, 0}, {Mode::Menu, {10, 10, 50}, -1},
      {Mode::Field, {10, 10, 70}, 1},    {Mode::StaffRoll, {10, 10, 47}, 0},
      {Mode::Movement, {1, 1, 10}, 0},   {Mode::Idle, {50, 50, 50}, -1},
      {Mode::KeyWait, {50, 50, 50}, -1}, {Mode::Scene, {50, 50, 50}, -1},
      {Mode::Service, {50, 50, 50}, -1}, {Mode::TimedWait, {50, 50, 50}, -1}};
  for (auto c : cases)
    for (int cls = 0; cls <= 2; ++cls) {
      t.g->speedClass = cls;
      t.g->paintSource = 7;  // -1 below means "left as it was"
      総合(*t.g, c.mode);
      EXPECT_EQ(t.g->gameMode, c.mode);
      EXPECT_EQ(t.g->tickInterval, c.interval[cls]) << "mode " << toInt(c.mode) << " class " << cls;
      EXPECT_EQ(t.g->paintSource, c.paint < 0 ? 7 : c.paint) << "mode " << toInt(c.mode);
    }
}

TEST(KeyWait, WaitsAsLongAsNeededThenAdvancesOnce) {
  Game t;
  t.g->keyWaitNext = AfterKey::NextStep;
  t.g->sceneStep = 4;
  for (int i = 0; i < 5; ++i) kwtt(*t.g);
  EXPECT_EQ(t.g->sceneStep, 4);
  Form_KeyDown(*t.g, toInt(VirtualKey::Return), 0);
  kwtt(*t.g);
  EXPECT_EQ(t.g->sceneStep, 5);
  EXPECT_EQ(t.g->keyCode, Key::None);
  kwtt(*t.g);  // the key was consumed: no second advance
  EXPECT_EQ(t.g->sceneStep, 5);
}

TEST(KeyWait, ReturnsToTheMenuAndResetsItsContinuation) {
  Game t;
  t.g->keyWaitNext = AfterKey::ToMenu;
  t.g->import.visible = true;
  t.g->keyCode = Key::Other;
  kwtt(*t.g);
  EXPECT_FALSE(t.g->import.visible);
  EXPECT_EQ(t.g->gameMode, Mode::Menu);
  EXPECT_EQ(t.g->menuScreen, 1);
  EXPECT_EQ(t.g->keyWaitNext, AfterKey::NextStep);
}

TEST(Dispatch, UnknownModesDoNothing) {
  Game t;
  for (int n : {0, 10, -1, 42}) {
    const Mode mode = static_cast<Mode>(n);
    t.g->gameMode = mode;
    t.g->sceneStep = 3;
    total_Timer(*t.g);
    EXPECT_EQ(t.g->gameMode, mode);
    EXPECT_EQ(t.g->sceneStep, 3);
  }
}

TEST(PartyHelpers, AbilitiesFollowTheLevelAndRecoveryHealsOnlyPresentMembers) {
  Game t;
  t.g->level = {1, 5, 10, 2};
  t.g->ailment = {3, 6, 7, 0};
  能力設定(*t.g);
  EXPECT_EQ(t.g->maxHp[1], 32 + 8 * 4);
  EXPECT_EQ(t.g->baseAttack[2], 16 + 8 * 9);
  EXPECT_EQ(t.g->baseDefense[3], 20);
  EXPECT_EQ(t.g->agility[1], 32);
  EXPECT_EQ(t.g->maxMp[2], 110);
  t.g->partySize = 2;
  完全回復(*t.g);
  EXPECT_EQ(t.g->ailment[0], 0);
  EXPECT_EQ(t.g->ailment[1], 0);
  EXPECT_EQ(t.g->hp[1], t.g->maxHp[1]);
  EXPECT_EQ(t.g->ailment[2], 7) << "an empty slot stays empty";
  EXPECT_EQ(t.g->hp[2], 0) << "and is not filled";
  t.g->hp = {1, 1, 1, 1};
  t.g->hpGain = {5, 5, 5, 5};
  t.g->ailment = {0, 4, 5, 6};
  マップ上味方全員HP回復実行(*t.g);
  EXPECT_EQ(t.g->hp, (Arr<int, 3>{6, 6, 1, 1}));
}

// Plays a mode-1 transition to its end; returns the sizes drawn, one per frame.
std::vector<double> playTransition(Game& t, int kind, int cls) {
  t.g->speedClass = cls;
  t.g->sceneStep = 0;
  t.g->afterEffect = Continuation::None;
  画面エフェクト初期(*t.g, kind);
  総合(*t.g, Mode::Transition);
  std::vector<double> sizes;
  for (int i = 0; i < 200 && t.g->sceneStep == 0; ++i) {
    const int before = t.platform.windowCopies;
    total_Timer(*t.g);
    if (t.platform.windowCopies > before) sizes.push_back(t.g->effectSize);
  }
  return sizes;
}

Pixel maskAt(const Game& t, int x, int y) {
  return t.g->efect.pixels[static_cast<std::size_t>(y) * t.g->efect.width + x];
}

TEST(Transitions, BoxOpeningOnAFastClassTakesEightFramesAndCoversTheScreen) {
  Game t;
  auto sizes = playTransition(t, 1, 0);
  ASSERT_EQ(sizes.size(), 8u);
  for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_DOUBLE_EQ(sizes[i], 35.0 * (i + 1));
  EXPECT_EQ(maskAt(t, 0, 0), kWhite);
  EXPECT_EQ(maskAt(t, 735, 543), kWhite);
  EXPECT_EQ(t.g->sceneStep, 1);
}

TEST(Transitions, BoxClosingOnClassTwoEndsBlack) {
  Game t;
  auto sizes = playTransition(t, 2, 2);
  ASSERT_GE(sizes.size(), 2u);
  EXPECT_DOUBLE_EQ(sizes.front(), 266.5);
  EXPECT_DOUBLE_EQ(sizes[sizes.size() - 2], 1.5);
  EXPECT_DOUBLE_EQ(sizes.back(), -3.5);
  EXPECT_EQ(maskAt(t, 367, 272), kBlack);
}

TEST(Transitions, IrisOpeningAndClosing) {
  Game t;
  auto open = playTransition(t, 3, 2);
  ASSERT_EQ(open.size(), 46u);
  EXPECT_DOUBLE_EQ(open.front(), 10);
  EXPECT_DOUBLE_EQ(open.back(), 460);
  EXPECT_EQ(maskAt(t, 0, 0), kWhite) << "the last iris covers the farthest corner";
  auto close = playTransition(t, 4, 0);
  EXPECT_DOUBLE_EQ(close.front(), 430);
  EXPECT_DOUBLE_EQ(close.back(), -20);
  EXPECT_EQ(maskAt(t, 367, 272), kBlack);
}

TEST(Transitions, TheFinishingTickRunsTheContinuation) {
  Game t;
  t.g->speedClass = 0;
  t.g->sceneStep = 0;
  画面エフェクト初期(*t.g, 1);
  t.g->afterEffect = Continuation::ToField;
  総合(*t.g, Mode::Transition);
  for (int i = 0; i < 8; ++i) total_Timer(*t.g);  // eight frames
  EXPECT_EQ(t.g->gameMode, Mode::Transition);
  total_Timer(*t.g);  // over: hands on and runs the continuation in the same tick
  EXPECT_EQ(t.g->gameMode, Mode::Field);
  EXPECT_EQ(t.g->afterEffect, Continuation::None);
  EXPECT_EQ(t.g->tickInterval, 10);
}

TEST(Transitions, AnUnknownKindDrawsNothingAndFinishesAtOnce) {
  Game t;
  t.g->sceneStep = 0;
  画面エフェクト初期(*t.g, 9);
  画面エフェクト処理(*t.g);
  EXPECT_EQ(t.g->effectKind, 0);
  EXPECT_EQ(t.platform.windowCopies, 0);
  画面エフェクト処理(*t.g);
  EXPECT_EQ(t.g->sceneStep, 1);
}

}  // namespace
}  // namespace lv
