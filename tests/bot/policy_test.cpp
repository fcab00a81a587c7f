// The bot's save-slot, bag and quiz choices: a fallback save survives, a
// save that keeps losing is left for an older one, the bag gives the item
// that fits, and the quiz bar is the one that shows the answer.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>

#include "core/game_state.h"
#include "data/quiz_file.h"
#include "data/text_tables.h"
#include "policy.h"
#include "support/fake_platform.h"

namespace {

using bot::SaveSlot;
using bot::SaveSlots;

constexpr std::size_t kNone = std::string::npos;

struct SlotCase {
  const char* what;
  SaveSlots saves;
  int slot;  // the slot chosen
};

TEST(BotSaves, TheNewestSoundSaveIsKeptWhileTheOthersTakeTurns) {
  const SlotCase cases[] = {
      {"nothing saved: the first slot", {}, 0},
      {"an empty slot before an old one", {{{5, 10, false, 0}, {kNone, 0, false, 0}, {7, 30, false, 0}}}, 1},
      {"the oldest of the others, not the sound one",
       {{{5, 10, true, 0}, {6, 20, false, 0}, {7, 30, false, 0}}}, 1},
      {"of two sound saves the older may go", {{{5, 10, true, 0}, {6, 20, true, 0}, {7, 30, false, 0}}}, 0},
  };
  for (const SlotCase& c : cases) EXPECT_EQ(bot::chooseSaveSlot(c.saves), c.slot) << c.what;
}

TEST(BotSaves, ASaveThatLostTwiceIsLeftForAnOlderOne) {
  const SlotCase cases[] = {
      {"nothing saved: a new game", {}, -1},
      {"the newest save", {{{5, 10, true, 0}, {6, 20, false, 1}, {kNone, 0, false, 0}}}, 1},
      {"the newest lost twice: the one before", {{{5, 10, true, 0}, {6, 20, false, 2}, {kNone, 0, false, 0}}}, 0},
      {"all lost twice: the one that lost least", {{{5, 10, true, 3}, {6, 20, false, 2}, {7, 30, false, 4}}}, 1},
  };
  for (const SlotCase& c : cases) EXPECT_EQ(bot::chooseLoadSlot(c.saves), c.slot) << c.what;
}

TEST(BotBag, ThePotionThatFitsAndTheCureOfThatAilment) {
  bot::Bag bag{};
  EXPECT_EQ(bot::potionFor(bag, 50), -1);
  bag[3] = 1;   // 16 HP
  bag[5] = 2;   // 64 HP
  bag[8] = 3;   // 256 HP
  EXPECT_EQ(bot::potionFor(bag, 10), 3) << "the smallest that fills the gap";
  EXPECT_EQ(bot::potionFor(bag, 60), 5);
  EXPECT_EQ(bot::potionFor(bag, 400), 8) << "nothing fills it: the biggest";

  EXPECT_EQ(bot::cureFor(bag, 1), -1);
  bag[0] = 11;  // cures every ailment up to stone
  bag[9] = 7;   // the antidote
  bag[12] = 9;  // the juice
  EXPECT_EQ(bot::cureFor(bag, 1), 9) << "the antidote before the cure of everything";
  EXPECT_EQ(bot::cureFor(bag, 3), 0) << "paralysis: only the cure of everything";
  EXPECT_EQ(bot::cureFor(bag, 4), 12) << "sleep: the juice";
  EXPECT_EQ(bot::cureFor(bag, 6), -1) << "the fallen need the revival drug";
}

}  // namespace

// The quiz book read as the game shows its bars: an answer longer than a bar
// is known by its first 22 characters, and a line saved on Windows still
// ends where its text does.
TEST(BotQuiz, TheBarThatShowsTheAnswerIsChosen) {
  const std::string answer22 = "あいうえおかきくけこさしすせそたちつてとなに";
  const std::string quiz = "\xEF\xBB\xBF# the book\n"
                           "0-0\t短い答え\t富士山\t北岳\t槍ヶ岳\t御嶽山\n"
                           "0-1\t長い答え\t" + answer22 + "ぬねの\t" + answer22.substr(0, 30) + "\tC\tD\n"
                           "0-2\t改行\tyes\tno\tmaybe\tnever\r\n" +
                           lv::test::quizLines(0, 3, 20) + lv::test::quizLines(1, 0, 20);
  lv::test::FakePlatform platform;
  platform.files["text\\quiz.txt"] = quiz;
  auto g = std::make_unique<lv::GameState>();
  g->platform = &platform;
  lv::クイズデータ(*g);
  std::istringstream in(quiz);
  const bot::QuizBook book = bot::readQuizBook(in);

  struct Case {
    int question;
    std::array<int, 4> order;  // the answer each bar shows
    int bar;
  };
  const Case cases[] = {{0, {1, 0, 2, 3}, 1}, {1, {3, 1, 0, 2}, 2}, {2, {2, 3, 1, 0}, 3}};
  for (const Case& c : cases) {
    g->quizSet = 0;
    g->questionIndex = c.question;
    for (int i = 0; i < 4; ++i) g->answerOrder[i][0] = c.order[static_cast<std::size_t>(i)];
    EXPECT_EQ(bot::quizBar(*g, book), c.bar) << "question " << c.question;
  }
}

// Where training pays: the best experience a tick among the maps it can
// reach that were won on often enough.
TEST(BotYields, TheMapWhoseBattlesGaveMostATick) {
  bot::Yields y;
  y[4] = {10000, 500, 20};   // 50 a thousand ticks
  y[5] = {10000, 900, 12};   // 90
  y[7] = {1000, 900, 5};     // 900, but five victories tell little
  y[15] = {10000, 2000, 9};  // 200
  EXPECT_EQ(bot::bestYield(y, {4, 5, 7, 15}), 15);
  EXPECT_EQ(bot::bestYield(y, {4, 5, 7}), 5) << "only the maps it can reach";
  EXPECT_EQ(bot::bestYield(y, {7, 30}), -1);
}
