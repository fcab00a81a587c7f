// Scenes 3 to 7: the home town's pub, the tent in the ruins, 13面相 and the
// drawbridge.
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace lv::test {
namespace {

TEST(HomePub, TheKeeperHasNewsAfterEachBoss) {
  const struct {
    int progress;
    std::vector<std::string> lines;
  } cases[] = {
      {0, cells(1, 0, 0)},
      {1, cells(1, 0, 3)},
      {2, join({cells(1, 0, 0), cells(1, 4, 7)})},
  };
  for (const auto& c : cases) {
    SceneFixture f;
    f.g.storyFlag[0] = c.progress;
    f.play(3);
    EXPECT_EQ(f.lines(), c.lines) << c.progress;
    expectField(f, 3, 0, Facing::Down);
  }
}

TEST(TentInTheRuins, FirstVisitWithoutStatues) {
  SceneFixture f;
  f.play(4);
  EXPECT_EQ(f.lines(), join({cells(2, 0, 5), cells(2, 12, 15), cells(2, 17, 17), cells(2, 19, 19),
                             cells(2, 30, 30)}));
  EXPECT_EQ(f.g.storyFlag[1], 1);
  EXPECT_EQ(f.g.artLearned[0], 0);
  expectField(f, 3, 1, Facing::Down);
}

TEST(TentInTheRuins, FourStatuesTeachTheBoatArt) {
  SceneFixture f;
  f.g.storyFlag[1] = 1;
  f.g.goldStatues = 4;
  f.g.bossBeaten[0] = 1;
  f.play(4);
  const auto t = f.trace();
  EXPECT_NE(std::find(t.begin(), t.end(), "♪magic"), t.end());
  EXPECT_EQ(SceneFixture::linesOf(t), join({cells(2, 16, 16), cells(2, 6, 11), cells(2, 17, 17), cells(2, 20, 20),
                         cells(2, 30, 30)}));
  EXPECT_EQ(f.g.artLearned[0], 1);
}

// A hurt or ailing party is healed, with the healing sound; an absent
// member does not count as hurt.
TEST(TentInTheRuins, HealsAPartyThatNeedsIt) {
  SceneFixture f;
  f.newParty(2);
  f.g.storyFlag[1] = 1;
  f.g.artLearned[0] = 1;
  f.g.mp[1] -= 1;
  f.g.hp[2] = 0;  // not in the party
  f.play(4);
  const auto t = f.trace();
  const auto heal = std::find(t.begin(), t.end(), "sound 8");
  ASSERT_NE(heal, t.end());
  EXPECT_EQ(*(heal + 1), "2-18");
  EXPECT_EQ(f.g.mp[1], f.g.maxMp[1]);

  f.g.hp[1] = f.g.maxHp[1];
  f.g.ailment[0] = 1;  // poisoned
  f.play(4);
  EXPECT_EQ(f.lines()[1], "2-18");
  EXPECT_EQ(f.g.ailment[0], 0);

  f.play(4);
  EXPECT_EQ(f.lines()[1], "2-17");
}

TEST(BossOneRoom, BeforeTheVictoryTheBattleStarts) {
  SceneFixture f;
  f.onMap(10);
  f.play(5);
  EXPECT_EQ(f.lines(), cells(3, 8, 19));
  expectBattle(f, 1);
}

// After the victory only the two closing lines are said and no battle starts.
TEST(BossOneRoom, AfterTheVictoryTheRoomIsEmpty) {
  SceneFixture f;
  f.onMap(10);
  f.g.bossBeaten[0] = 1;
  f.play(5);
  EXPECT_EQ(f.lines(), cells(3, 22, 23));
  EXPECT_EQ(f.g.battleNo, 0);
  expectField(f, 10, 2, Facing::Left);
}

TEST(BossOneRoom, TheVictoryGivesAStatue) {
  SceneFixture f;
  f.onMap(10);
  f.g.goldStatues = 3;
  f.play(6);
  EXPECT_EQ(f.lines(), cells(3, 20, 21));
  EXPECT_EQ(f.g.storyFlag[0], 1);
  EXPECT_EQ(f.g.bossBeaten[0], 1);
  EXPECT_EQ(f.g.goldStatues, 4);
  expectField(f, 10, 2, Facing::Left);
  EXPECT_EQ(f.g.bgmFile, "midi\\castle1i.mid");
}

// The crank lowers the bridge; the map's music plays on.
TEST(Drawbridge, LowersTheBridge) {
  SceneFixture f;
  f.onMap(11);
  f.play(7);
  EXPECT_EQ(musicStarts(f.trace()), 0);
  EXPECT_EQ(f.g.mapSwitch[1], 1);
  expectField(f, 11, 2, Facing::Down);
}

}  // namespace
}  // namespace lv::test
