#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/shops.h"
#include "services_fixture.h"

namespace lv::test {
namespace {

using F = ServicesFixture;

bool played(F& f, const std::string& wav) {
  const auto s = f.takeSounds();
  return std::find(s.begin(), s.end(), wav) != s.end();
}

// Into the first town's item shop (scene 1) and on to its goods list.
void toGoods(F& f) {
  f.visit(1);
  ASSERT_EQ(f.g.menuScreen, 13);
  EXPECT_EQ(f.g.shopNo, 0);
  f.key(Key::Enter);
  ASSERT_EQ(f.g.menuScreen, 19);
  EXPECT_EQ(f.g.Items.height, 32 * 3);  // the drawing area: the frame lies outside
  EXPECT_EQ(f.g.Items.width, 421);
  f.takeSounds();
}

// Exactly the price buys and leaves 0; then one gold short shows the shop's
// line after the buzzer and the list is active again at the same cursor.
TEST(Shops, BuyingWithExactlyThePriceAndThenTooLittle) {
  F f;
  toGoods(f);
  f.key(Key::Down);  // the second goods, item 4
  const int price = f.g.itemPrice[4];
  f.g.gold = price;
  f.key(Key::Enter);
  EXPECT_EQ(f.g.gold, 0);
  EXPECT_EQ(f.count(4), 1);
  EXPECT_EQ(f.g.boughtFlag, 1);
  EXPECT_TRUE(played(f, "redister.wav"));

  f.press(Key::Enter);
  EXPECT_EQ(f.g.gameMode, Mode::Service);
  EXPECT_EQ(f.g.serviceNo, 34);
  f.serve();
  EXPECT_EQ(f.g.gameMode, Mode::Menu);
  EXPECT_EQ(f.g.menuScreen, 19);
  EXPECT_EQ(f.g.stockCursor, 1);
  EXPECT_EQ(f.count(4), 1);
  EXPECT_TRUE(played(f, "Buzzer.wav"));
  EXPECT_FALSE(f.g.msgbx.visible);
}

// With 40 items in the bag the bag-full scene runs and nothing is paid.
TEST(Shops, AFullBagTakesNoGold) {
  F f;
  toGoods(f);
  f.g.inventory.fill(7);
  f.g.gold = 5000;
  f.press(Key::Enter);
  EXPECT_EQ(f.g.serviceNo, 35);
  f.serve();
  EXPECT_EQ(f.g.gold, 5000);
  EXPECT_EQ(f.g.menuScreen, 19);
  EXPECT_EQ(f.count(1), 0);
}

// Selling gives half the price rounded down, empties the slot in place and
// does not count as a purchase; an empty slot is refused.
TEST(Shops, SellingPaysHalfRoundedDown) {
  F f;
  f.g.inventory = {};
  f.g.inventory[0] = 2;   // 189 gold
  f.g.inventory[1] = 15;  // 10 gold
  f.g.gold = 0;
  f.visit(1);
  f.key(Key::Down);
  f.key(Key::Enter);
  ASSERT_EQ(f.g.menuScreen, 14);
  f.key(Key::Enter);
  EXPECT_EQ(f.g.gold, 94);
  EXPECT_EQ(f.g.inventory[0], 0);
  EXPECT_EQ(f.g.inventory[1], 15);  // not tidied
  f.takeSounds();
  f.key(Key::Enter);
  EXPECT_EQ(f.takeSounds(), std::vector<std::string>{"Buzzer.wav"});
  f.key(Key::Down);
  f.key(Key::Enter);
  EXPECT_EQ(f.g.gold, 99);
  EXPECT_EQ(f.g.boughtFlag, 0);
}

// Leaving: without a purchase the farewell says the no-purchase line (step
// 2 waits for its key), after one the thanks line (step 5); then the field
// at the shop's exit, facing down.
TEST(Shops, FarewellLineFollowsAnyPurchaseAndLeavesAtTheExit) {
  for (const bool bought : {false, true}) {
    F f;
    f.visit(1);
    f.g.boughtFlag = bought ? 1 : 0;
    f.press(Key::Cancel);
    ASSERT_EQ(f.g.serviceNo, 2);
    total_Timer(f.g);
    total_Timer(f.g);
    EXPECT_EQ(f.g.sceneStep, bought ? 5 : 2);
    f.serve();
    EXPECT_EQ(f.g.gameMode, Mode::Field);
    EXPECT_EQ(f.g.startIndex, 2);
    EXPECT_EQ(f.g.facing, Facing::Down);
  }
}

}  // namespace
}  // namespace lv::test
