// The bot's save-slot and bag choices: a fallback save survives, a save
// that keeps losing is left for an older one, and the bag gives the item
// that fits.
#include <gtest/gtest.h>

#include "policy.h"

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
