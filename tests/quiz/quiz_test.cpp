#include "menus/quiz.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../services/services_fixture.h"

namespace lv::test {
namespace {

using F = ServicesFixture;

// The bar position that shows the correct answer (answer 0).
int rightBar(const GameState& g) {
  for (int i = 0; i <= 3; ++i)
    if (g.answerOrder[i][0] == 0) return i;
  return -1;
}

// Runs ticks until the mode changes from `mode`, at most `limit`; the count.
int ticksWhile(GameState& g, Mode mode, int limit) {
  int n = 0;
  while (g.gameMode == mode && n < limit) {
    total_Timer(g);
    ++n;
  }
  return n;
}

// A whole run of either set: twenty different questions, the answers given
// by position following the shuffle, the pauses, and the result scene.
TEST(Quiz, ARunAsksTwentyDifferentQuestionsAndHandsBackToTheStory) {
  for (const int set : {0, 1}) {
    F f;
    GameState& g = f.g;
    クイズ開始(g, set);
    ASSERT_EQ(g.menuScreen, 20);
    ASSERT_EQ(g.gameMode, Mode::Menu);
    std::set<int> asked;
    for (int q = 1; q <= 20; ++q) {
      ASSERT_EQ(g.questionNo, q);
      asked.insert(g.questionIndex);
      // Right answers on odd questions, wrong ones on even.
      const int right = rightBar(g);
      g.answerCursor = q % 2 == 1 ? right : (right + 1) % 4;
      f.press(Key::Enter);
      ASSERT_EQ(g.gameMode, Mode::TimedWait);
      ticksWhile(g, Mode::TimedWait, 100);
    }
    EXPECT_EQ(asked.size(), 20u);
    EXPECT_EQ(g.correctCount, 10);
    EXPECT_EQ(g.gameMode, Mode::Scene);
    EXPECT_EQ(g.sceneNo, set == 0 ? 36 : 38);
    EXPECT_FALSE(g.Msgbx2.visible);
    EXPECT_FALSE(g.quiztim.visible);
  }
}

// Every bar position comes to hold the correct answer, and each shuffle is
// an order of all four answers.
TEST(Quiz, ShuffleIsAnOrderOfAllFourAndAnyBarCanBeRight) {
  F f;
  std::set<int> rightBars;
  for (int n = 0; n < 200; ++n) {
    選択肢交換(f.g);
    std::set<int> shown;
    for (int i = 0; i <= 3; ++i) shown.insert(f.g.answerOrder[i][0]);
    ASSERT_EQ(shown.size(), 4u);
    rightBars.insert(rightBar(f.g));
  }
  EXPECT_EQ(rightBars.size(), 4u);
}

// Pressing nothing: at 10 ms a tick the time runs out after 6.5 seconds
// with the buzzer and the clock at 0; 0.38 seconds later the next question.
TEST(Quiz, TimeRunsOutAfterSixAndAHalfSeconds) {
  F f;
  GameState& g = f.g;
  クイズ開始(g, 0);
  f.takeSounds();
  const int ticks = ticksWhile(g, Mode::Menu, 2000);
  EXPECT_EQ(ticks, 652);  // the 652nd tick finds 0.99 seconds left, shown as 0
  EXPECT_EQ(g.gameMode, Mode::TimedWait);
  EXPECT_EQ(g.quizSecondsShown, 0);
  EXPECT_EQ(f.takeSounds(), std::vector<std::string>{"Buzzer.wav"});
  EXPECT_EQ(g.correctCount, 0);
  EXPECT_EQ(ticksWhile(g, Mode::TimedWait, 100), 8);  // 38 hundredths, 5 a tick
  EXPECT_EQ(g.gameMode, Mode::Menu);
  EXPECT_EQ(g.questionNo, 2);
  EXPECT_EQ(g.quizTime, 750);
}

// Up and Down move between the four bars without wrapping.
TEST(Quiz, CursorStaysWithinTheFourBars) {
  F f;
  クイズ開始(f.g, 1);
  f.press(Key::Up);
  EXPECT_EQ(f.g.answerCursor, 0);
  for (int k = 0; k < 5; ++k) f.press(Key::Down);
  EXPECT_EQ(f.g.answerCursor, 3);
}

}  // namespace
}  // namespace lv::test
