#include "presentation/number_panels.h"

#include "fixture.h"

namespace lv::test {
namespace {

// Digit sheets whose cell d holds one colour that names the sheet and the digit.
Surface digitSheet(int sheet) {
  Surface s = solid(160, 32, kBlack);
  for (int d = 0; d < 10; ++d) paint(s, 16 * d, 0, 16, 32, rgb(d + 1, sheet, 0));
  return s;
}

struct Panels : PresentationFixture {
  Panels() {
    g.numm = digitSheet(0);
    g.Numw = digitSheet(1);
    g.numG = digitSheet(2);
    g.numc = digitSheet(3);
    g.missm = solid(64, 32, rgb(0, 0, 9));
    g.misss = solid(64, 32, rgb(0, 9, 0));
    g.facec2 = solid(224, 32, kBlack);
    for (int a = 0; a < 7; ++a) paint(g.facec2, 32 * a, 0, 32, 32, rgb(50 + a, 0, 0));
    g.perp = solid(16, 32, rgb(0, 0, 77));
    g.hppp = solid(32, 32, rgb(0, 0, 88));
  }
  // The digit drawn at panel column i of the picture (sheet, digit), or (-1, -1) for none.
  static std::pair<int, int> digitAt(const Surface& s, int x) {
    const Pixel p = px(s, x + 8, 16);
    if (p == kBlack || p == kWhite) return {-1, -1};
    return {static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p >> 16) - 1};
  }
};

TEST_F(Panels, PanelsShowMissOrLeftAlignedDigits) {
  nummk(g, -1, 1);
  EXPECT_EQ(px(g.numk1, 63, 31), rgb(0, 0, 9));
  EXPECT_EQ(px(g.numk6, 0, 0), rgb(0, 9, 0));

  nummk(g, 7, 2);
  EXPECT_EQ(digitAt(g.numk1, 0), std::make_pair(0, 7));  // the mask digit
  EXPECT_EQ(digitAt(g.numk6, 0), std::make_pair(2, 7));  // the green sheet's digit
  EXPECT_EQ(px(g.numk1, 16, 0), kWhite);                  // the rest shows through
  EXPECT_EQ(px(g.numk6, 63, 31), kBlack);

  nummk5(g, 12345, 9);  // no such colour: mask digits only; the fifth digit falls off
  EXPECT_EQ(digitAt(g.numk5, 48), std::make_pair(0, 4));
  EXPECT_EQ(px(g.numk10, 8, 16), kBlack);
}

TEST_F(Panels, StatusLinesRightAlignHpAndDrawTheBar) {
  const Pixel cyan = rgb(0, 255, 255), red = rgb(255, 0, 0);
  g.ailment[1] = 1;
  g.hp[1] = 45;
  g.maxHp[1] = 120;
  戦闘時状態2(g);
  const Surface& line = g.condition2;
  EXPECT_EQ(px(line, 0, 0), rgb(51, 0, 0));  // the poisoned face
  EXPECT_EQ(px(line, 40, 10), rgb(0, 0, 88));
  EXPECT_EQ(px(line, 70, 10), kBlack);       // no digits left of the HP
  EXPECT_EQ(digitAt(line, 96), std::make_pair(3, 4));
  EXPECT_EQ(digitAt(line, 112), std::make_pair(3, 5));  // "45" ends at x = 128
  EXPECT_EQ(px(line, 130, 10), rgb(0, 0, 77));
  EXPECT_EQ(digitAt(line, 144), std::make_pair(3, 1));
  EXPECT_EQ(digitAt(line, 176), std::make_pair(3, 0));  // "120" from x = 144
  EXPECT_EQ(px(line, 83, 33), cyan);
  EXPECT_EQ(px(line, 84, 33), red);
  EXPECT_EQ(px(line, 213, 35), red);

  for (int hp : {120, 116}) {  // full, and 96 %: 224 x 0.96 lies past the bar
    g.hp[1] = hp;
    戦闘時状態2(g);
    EXPECT_EQ(px(line, 213, 34), cyan) << hp;
  }
}

TEST_F(Panels, TheStatusLinesShowOnlyMembersInTheParty) {
  g.ailment = {0, 7, 0, 7};
  g.maxHp = {10, 10, 10, 10};
  paint(g.condition2, 0, 0, 10, 10, rgb(1, 1, 1));
  戦いステータス出現(g);
  EXPECT_TRUE(g.condition1.visible);
  EXPECT_FALSE(g.condition2.visible);
  EXPECT_TRUE(g.condition3.visible);
  EXPECT_FALSE(g.condition4.visible);
  EXPECT_EQ(px(g.condition2, 0, 0), rgb(1, 1, 1));  // not in the party: not redrawn
  戦いステータス消去(g);
  EXPECT_FALSE(g.condition1.visible);
  EXPECT_FALSE(g.condition3.visible);
}

}  // namespace
}  // namespace lv::test
