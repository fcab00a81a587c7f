// Scenes 8 to 13: the second town's pub, リンファ, the tower and ヘルガロン.
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace lv::test {
namespace {

TEST(ChinaPub, TheKeeperThanksOnceForTheTower) {
  const struct {
    int party, flag;
    std::vector<std::string> lines;
    int flagAfter;
  } cases[] = {
      {1, 0, cells(5, 1, 7), 0},
      {2, 1, cells(5, 1, 7), 1},
      {3, 0, cells(5, 8, 9), 1},
      {3, 1, cells(5, 10, 10), 1},
  };
  for (const auto& c : cases) {
    SceneFixture f;
    f.onMap(12);
    f.newParty(c.party);
    f.g.storyFlag[2] = c.flag;
    f.play(8);
    EXPECT_EQ(f.lines(), c.lines) << c.party << " " << c.flag;
    EXPECT_EQ(f.g.storyFlag[2], c.flagAfter);
    expectField(f, 12, 2, Facing::Down);
  }
}

// リンファ joins at the hero's level with 50 experience less, healed, and
// knowing the spells of her level.
TEST(Linfa, JoinsAtTheHerosLevel) {
  SceneFixture f;
  f.onMap(13);
  f.g.level[0] = 6;
  f.g.exp[0] = 900;
  f.g.expToNext[0] = 1100;
  能力設定(f.g);
  // She starts at 0 HP with ailment 7, so the 72 HP and the cleared ailment below can only come
  // from the joining scene.
  f.g.hp[1] = 0;
  f.g.ailment[1] = 7;
  // The first index is the spell, the second the member. Levels 0 and 6 are within her level of 6
  // and 7 is just above it, so spellCount must be 2; 9999 keeps the remaining spells out of reach.
  f.g.learnLevel[0][1] = 0;
  f.g.learnLevel[1][1] = 6;
  f.g.learnLevel[2][1] = 7;
  for (int s = 3; s <= 8; ++s) f.g.learnLevel[static_cast<std::size_t>(s)][1] = 9999;
  f.play(9);
  EXPECT_EQ(f.lines(), cells(5, 11, 27));
  EXPECT_EQ(f.g.partySize, 2);
  EXPECT_EQ(f.g.ailment[1], 0);
  EXPECT_EQ(f.g.level[1], 6);
  // The hero's 900 less 50 gives 850, while expToNext is taken over unreduced at 1100.
  EXPECT_EQ(f.g.exp[1], 850);
  EXPECT_EQ(f.g.expToNext[1], 1100);
  EXPECT_EQ(f.g.maxHp[1], 72);
  EXPECT_EQ(f.g.hp[1], 72);
  EXPECT_EQ(f.g.mp[1], f.g.maxMp[1]);
  EXPECT_EQ(f.g.spellCount[1], 2);
  expectField(f, 13, 5, Facing::Down);
}

// With リンファ already in the party the scene shows one line and never
// adds her again.
TEST(Linfa, NeverJoinsTwice) {
  for (int party : {2, 3}) {
    SceneFixture f;
    f.onMap(13);
    f.newParty(party);
    // 3 HP and 77 experience are values that a second joining would overwrite, so finding them
    // unchanged shows that it did not run.
    f.g.hp[1] = 3;
    f.g.exp[1] = 77;
    f.play(9);
    EXPECT_EQ(f.lines(), cells(5, 28, 28));
    EXPECT_EQ(f.g.partySize, party);
    EXPECT_EQ(f.g.hp[1], 3);
    EXPECT_EQ(f.g.exp[1], 77);
    expectField(f, 13, 5, Facing::Down);
  }
}

// The two scenes meet in mapSwitch[2]: the door scene leaves it at 0, and the lever scene on map
// 15 sets it to 1.
TEST(Tower, TheDoorIsShutUntilTheLeverIsPulled) {
  SceneFixture f;
  f.onMap(14);
  f.g.facing = Facing::Left;
  f.play(10);
  EXPECT_EQ(f.lines(), cells(5, 29, 31));
  EXPECT_EQ(f.g.mapSwitch[2], 0);
  expectField(f, 14, 1, Facing::Left);

  f.onMap(15);
  // Empties the trace after the map change, so that the music count below covers scene 11 alone.
  f.trace();
  f.play(11);
  const auto t = f.trace();
  EXPECT_EQ(musicStarts(t), 0);
  EXPECT_EQ(f.g.mapSwitch[2], 1);
  expectField(f, 15, 1, Facing::Left);
}

// Scene 13 is played directly after the battle has started, standing in for a win. It raises
// storyFlag[0] from 1 to 2, the value at which the home pub's keeper changes his news in scene 3,
// and adds the eighth statue.
TEST(Helgaron, TheBattleThenZackJoins) {
  SceneFixture f;
  f.onMap(18);
  f.newParty(2);
  f.g.goldStatues = 7;
  f.g.storyFlag[0] = 1;
  f.play(12);
  EXPECT_EQ(f.lines(), cells(5, 37, 45));
  expectBattle(f, 2);

  f.play(13);
  const auto t = f.trace();
  EXPECT_EQ(musicStarts(t), 1);  // "chinat", played on into map 19
  EXPECT_EQ(f.g.bgmFile, "midi\\chinat.mid");
  EXPECT_EQ(SceneFixture::linesOf(t), cells(5, 46, 73));
  EXPECT_EQ(f.g.bossBeaten[1], 1);
  EXPECT_EQ(f.g.storyFlag[0], 2);
  EXPECT_EQ(f.g.goldStatues, 8);
  EXPECT_EQ(f.g.partySize, 3);
  EXPECT_EQ(f.g.ailment[2], 0);
  EXPECT_EQ(f.g.level[2], 5);
  expectField(f, 19, 0, Facing::Left);
}

}  // namespace
}  // namespace lv::test
