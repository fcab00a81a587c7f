#include <gtest/gtest.h>

#include "services_fixture.h"

namespace lv::test {
namespace {

using F = ServicesFixture;

// The first town's inn costs 128 a member: a party of three pays 384 and is
// restored; with 383 the keeper refuses and the party is put back at start
// position 1 unchanged.
TEST(Inns, FirstTownInnForThree) {
  for (const int gold : {384, 383}) {
    F f;
    f.g.gold = gold;
    f.g.hp[1] = 3;
    f.g.ailment[2] = 1;
    f.visit(9);
    EXPECT_EQ(f.g.gameMode, Mode::Field);
    if (gold == 384) {
      EXPECT_EQ(f.g.gold, 0);
      EXPECT_EQ(f.g.hp[1], 100);
      EXPECT_EQ(f.g.ailment[2], 0);
      EXPECT_EQ(f.g.shopNo, 11);
    } else {
      EXPECT_EQ(f.g.gold, 383);
      EXPECT_EQ(f.g.hp[1], 3);
      EXPECT_EQ(f.g.ailment[2], 1);
    }
    EXPECT_EQ(f.g.startIndex, 1);
  }
}

// Shift at the port's shop goes back to the port choice instead of leaving;
// Shift there leaves the port.
TEST(Ports, ShopShiftReturnsToThePortChoice) {
  F f;
  f.visit(14);
  ASSERT_EQ(f.g.menuScreen, 10);
  EXPECT_EQ(f.g.choice2.height, 32 * 3);  // the drawing area: the frame lies outside
  EXPECT_EQ(f.g.choice2.width, 192);
  f.key(Key::Enter);  // 買い物に来た
  ASSERT_EQ(f.g.menuScreen, 13);
  EXPECT_EQ(f.g.shopNo, 6);
  f.key(Key::Cancel);
  EXPECT_EQ(f.g.menuScreen, 10);
  EXPECT_TRUE(f.g.choice2.visible);
  f.key(Key::Cancel);
  EXPECT_EQ(f.g.gameMode, Mode::Field);
  EXPECT_EQ(f.g.startIndex, 1);
}

// The port thanks only a visitor who bought something in it: a purchase
// made elsewhere is forgotten when the port's choice opens; one made in the
// port's shop is still known back at the choice.
TEST(Ports, ThePortThanksOnlyForItsOwnSales) {
  F f;
  f.g.gold = 10000;
  f.g.boughtFlag = 1;  // from an earlier shop
  f.visit(14);
  ASSERT_EQ(f.g.menuScreen, 10);
  EXPECT_EQ(f.g.boughtFlag, 0);
  f.key(Key::Enter);  // 買い物に来た
  ASSERT_EQ(f.g.menuScreen, 13);
  f.key(Key::Enter);  // 買う
  ASSERT_EQ(f.g.menuScreen, 19);
  f.key(Key::Enter);
  EXPECT_EQ(f.g.boughtFlag, 1);
  f.key(Key::Cancel);
  f.key(Key::Cancel);
  ASSERT_EQ(f.g.menuScreen, 10);
  EXPECT_EQ(f.g.boughtFlag, 1);
}

// The first crossing makes at least six warp destinations known; the return
// crossing with the water crystal before the third boss leads into story
// scene 21; without money the keeper sends the party out.
TEST(Ports, BoatCrossings) {
  F f;
  f.g.warpCount = 3;
  f.g.gold = 480;
  f.visit(14);
  f.key(Key::Down);
  f.key(Key::Enter);  // 船を借りたい
  EXPECT_EQ(f.g.gold, 0);
  EXPECT_EQ(f.g.mapNo, 24);
  EXPECT_EQ(f.g.warpCount, 6);
  EXPECT_EQ(f.g.boatTaken, 1);

  f.g.gold = 479;
  f.visit(19);
  ASSERT_EQ(f.g.menuScreen, 10);
  f.key(Key::Enter);
  EXPECT_EQ(f.g.gold, 479);
  EXPECT_EQ(f.g.gameMode, Mode::Field);
  EXPECT_EQ(f.g.mapNo, 24);

  f.g.gold = 480;
  f.g.crystalHeld[0] = 1;
  f.visit(19);
  f.key(Key::Enter);
  EXPECT_EQ(f.g.gameMode, Mode::Scene);
  EXPECT_EQ(f.g.sceneNo, 21);
}

}  // namespace
}  // namespace lv::test
