// Scenes 14 to 19: the theme park.
#include <gtest/gtest.h>

#include "scene_fixture.h"
#include "story/scenes_park.h"

namespace lv::test {
namespace {

// 9999 gold would be plenty, so the refusal comes from bossBeaten[1], which scene 13 sets, and not
// from the price.
TEST(TicketGate, ClosedUntilTheTowerIsBeaten) {
  SceneFixture f;
  f.onMap(20);
  f.g.gold = 9999;
  f.play(14);
  EXPECT_EQ(f.lines(), cells(6, 0, 1));
  EXPECT_EQ(f.g.gold, 9999);
  expectField(f, 20, 1, Facing::Down);
}

// 160 gold a member: one short refuses entry, exactly enough admits and
// leaves nothing.
TEST(TicketGate, ChargesPerMember) {
  for (int party = 1; party <= 4; ++party) {
    for (int perMember : {159, 160}) {
      SceneFixture f;
      f.onMap(20);
      f.newParty(party);
      f.g.bossBeaten[1] = 1;
      f.g.facing = Facing::Left;
      // For a party of three this is 477 or 480 gold. 477 is refused and kept, with the party
      // turned as it came and the music playing on; 480 is taken whole and the party enters map 21
      // facing up.
      f.g.gold = perMember * party;
      f.play(14);
      const auto t = f.trace();
      if (perMember == 159) {
        EXPECT_EQ(SceneFixture::linesOf(t), cells(6, 2, 4)) << party;
        EXPECT_EQ(f.g.gold, 159 * party);
        EXPECT_EQ(musicStarts(t), 0);
        expectField(f, 20, 1, Facing::Left);
      } else {
        EXPECT_EQ(SceneFixture::linesOf(t), join({cells(6, 2, 3), cells(6, 5, 5)})) << party;
        EXPECT_EQ(f.g.gold, 0);
        expectField(f, 21, 0, Facing::Up);
      }
    }
  }
}

TEST(FerrisWheel, PointsToTheBoatThenToTheIsland) {
  SceneFixture f;
  f.onMap(21);
  f.play(16);
  EXPECT_EQ(f.lines(), cells(6, 10, 10));
  f.g.boatTaken = 1;
  f.play(16);
  EXPECT_EQ(f.lines(), cells(6, 11, 11));
  expectField(f, 21, 1, Facing::Down);
}

TEST(Fortune, ResultsByTheDraw) {
  // Each limit belongs to the better-placed range above it: 0.5 still gives 0 and 0.499 gives 1.
  // The same holds at 0.4, 0.3 and 0.1, and everything below 0.1 gives 4.
  const struct {
    double r;
    int result;
  } cases[] = {{0.99, 0}, {0.5, 0}, {0.499, 1}, {0.4, 1}, {0.399, 2}, {0.3, 2},
               {0.299, 3}, {0.1, 3},  {0.099, 4}, {0.0, 4}};
  for (const auto& c : cases) EXPECT_EQ(fortuneOf(c.r), c.result) << c.r;
}

// With the art taught, exactly 128 gold buys a fortune and leaves nothing;
// 127 is too little.
TEST(Fortune, CostsExactly128) {
  SceneFixture f;
  f.onMap(21);
  // With the art already known the sister's lesson is skipped and the visit goes straight to the
  // fortune.
  f.g.artLearned[1] = 1;
  f.g.gold = 128;
  f.play(18);
  auto shown = f.lines();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0], "6-24");
  EXPECT_EQ(shown[1], "6-47");
  // The draw is random, so only the range can be checked: five lines, as many as fortuneOf has
  // results. Comparing them as text works because these numbers have the same length.
  EXPECT_GE(shown[2], "6-48");
  EXPECT_LE(shown[2], "6-52");
  EXPECT_EQ(shown[3], "6-53");
  EXPECT_EQ(f.g.gold, 0);
  expectField(f, 21, 2, Facing::Down);

  f.g.gold = 127;
  f.play(18);
  EXPECT_EQ(f.lines(), join({cells(6, 24, 24), cells(6, 46, 46), cells(6, 40, 40)}));
  EXPECT_EQ(f.g.gold, 127);
}

// Seven statues: the steel fist is taught and リンファ's first spell shows
// its name; then the fortune follows.
TEST(Fortune, TheSisterTeachesTheSteelFist) {
  SceneFixture f;
  f.onMap(21);
  f.g.hiddenSpellName = "スチールフィスト";
  f.g.memberSpellName[1][0] = "？？？？？？？";
  // Six statues are one too few: the whole story is told, but the art and the hidden name stay as
  // they were.
  f.g.goldStatues = 6;
  f.g.gold = 200;
  f.play(18);
  EXPECT_EQ(f.lines(), cells(6, 24, 40));
  EXPECT_EQ(f.g.artLearned[1], 0);
  EXPECT_EQ(f.g.memberSpellName[1][0], "？？？？？？？");

  f.g.goldStatues = 7;
  f.play(18);
  const auto shown = f.lines();
  const auto expectedStart = join({cells(6, 24, 38), cells(6, 41, 45), cells(6, 47, 47)});
  // The two extra lines are the drawn fortune and the one after it. Checking the size first also
  // keeps std::equal from reading past the end of shown.
  ASSERT_EQ(shown.size(), expectedStart.size() + 2);
  EXPECT_TRUE(std::equal(expectedStart.begin(), expectedStart.end(), shown.begin()));
  EXPECT_EQ(f.g.artLearned[1], 1);
  EXPECT_EQ(f.g.memberSpellName[1][0], "スチールフィスト");
  EXPECT_EQ(f.g.goldStatues, 7);  // the statues lend their power, they are not spent
  // 200 less one fee of 128 leaves 72, so the earlier visit with six statues cost nothing.
  EXPECT_EQ(f.g.gold, 72);
}

// The 40 gold are paid once for the whole party, not per member. Each standing member gains 7: 1
// HP becomes 8 and 0 MP becomes 7, while the member 3 below the maximum stops at it. The one
// knocked out stays at 0.
TEST(RestArea, FortyGoldForSevenHpAndMp) {
  SceneFixture f;
  f.onMap(22);
  f.newParty(3);
  f.g.hp = {1, f.g.maxHp[1] - 3, 0, 0};
  f.g.ailment[2] = 6;  // knocked out
  f.g.mp[0] = 0;
  f.g.gold = 39;
  f.play(19);
  EXPECT_EQ(f.lines(), join({cells(6, 55, 57)}));
  EXPECT_EQ(f.g.hp[0], 1);

  f.g.gold = 40;
  f.play(19);
  EXPECT_EQ(f.lines(), join({cells(6, 55, 56), cells(6, 58, 60)}));
  EXPECT_EQ(f.g.gold, 0);
  EXPECT_EQ(f.g.hp[0], 8);
  EXPECT_EQ(f.g.mp[0], 7);
  EXPECT_EQ(f.g.hp[1], f.g.maxHp[1]);
  EXPECT_EQ(f.g.hp[2], 0);
  expectField(f, 22, 3, Facing::Left);
}

}  // namespace
}  // namespace lv::test
