// Scenes 20 to 30: the sealed door, the crab and セレナ, the coast tent, the
// lighthouse, the power station, the warp machine and the ice fairy.
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace lv::test {
namespace {

// Three crystals leave the party on map 26; the fourth opens the way to map 46. The fifth entry
// stays 0 in both runs, so the door must not ask for it.
TEST(SealedDoor, OpensWithAllFourCrystals) {
  SceneFixture f;
  f.onMap(26);
  f.g.crystalHeld = {1, 1, 1, 0, 0};
  f.play(20);
  EXPECT_EQ(f.lines(), cells(9, 0, 4));
  expectField(f, 26, 1, Facing::Left);

  f.g.crystalHeld[3] = 1;
  f.g.facing = Facing::Up;
  f.play(20);
  EXPECT_EQ(f.lines(), join({cells(9, 0, 0), cells(9, 5, 6)}));
  expectField(f, 46, 0, Facing::Up);
}

// Scene 21 speaks from page 8 and the aftermath, scene 22, from page 10. セレナ takes index 3, so the
// party must grow from 3 to 4, and she has to arrive with full HP and no ailment.
TEST(GiantCrab, BattleThenSerenaJoins) {
  SceneFixture f;
  f.onMap(23);
  f.newParty(3);
  f.play(21);
  EXPECT_EQ(f.lines(), cells(8, 3, 9));
  expectBattle(f, 3);

  f.play(22);
  const auto t = f.trace();
  EXPECT_EQ(SceneFixture::linesOf(t), cells(10, 16, 25));
  EXPECT_EQ(musicStarts(t), 1);
  EXPECT_EQ(f.g.bossBeaten[2], 1);
  EXPECT_EQ(f.g.partySize, 4);
  EXPECT_EQ(f.g.ailment[3], 0);
  EXPECT_EQ(f.g.hp[3], f.g.maxHp[3]);
  expectField(f, 23, 1, Facing::Right);
}

TEST(TentOnTheCoast, TheSparkArtNeedsTheCrystalAndTenStatues) {
  const struct {
    int crystal, art, statues;
    std::vector<std::string> lines;
    int artAfter;
  } cases[] = {
      {0, 0, 12, cells(10, 15, 15), 0},
      {1, 1, 12, cells(10, 14, 14), 1},
      {1, 0, 9, join({cells(10, 0, 7), cells(10, 10, 11)}), 0},
      {1, 0, 10, join({cells(10, 0, 9), cells(10, 12, 13)}), 1},
  };
  for (const auto& c : cases) {
    SceneFixture f;
    f.onMap(23);
    f.g.crystalHeld[0] = c.crystal;
    f.g.artLearned[2] = c.art;
    f.g.goldStatues = c.statues;
    f.play(23);
    EXPECT_EQ(f.lines(), c.lines) << c.crystal << c.art << c.statues;
    EXPECT_EQ(f.g.artLearned[2], c.artAfter);
    expectField(f, 23, 2, Facing::Down);
  }
}

TEST(Lighthouse, TheSparkStartsTheTimer) {
  SceneFixture f;
  f.onMap(28);
  f.play(24);
  EXPECT_EQ(f.lines(), cells(12, 4, 11));
  // This is the value that scene 25 needs to open the power station's door.
  EXPECT_EQ(f.g.questFlag[0], 1);
  expectField(f, 28, 1, Facing::Down);
}

// With questFlag[0] at 0 the visit must change nothing: the flag and warpCount stay as they were
// and the party remains on map 29.
TEST(PowerStation, TheDoorOpensOnceTheTimerRuns) {
  SceneFixture f;
  f.onMap(29);
  f.g.warpCount = 3;
  f.play(25);
  EXPECT_EQ(f.lines(), cells(11, 0, 1));
  EXPECT_EQ(f.g.questFlag[0], 0);
  EXPECT_EQ(f.g.warpCount, 3);
  expectField(f, 29, 1, Facing::Left);

  // The scene raises warpCount to at least 7 and does not add to it: 6 and 3 both become 7, and 8
  // stays 8. The map and the flag are set anew in each round because the scene moves the party to
  // map 30 and turns the flag into 2.
  for (const auto& [before, after] : {std::pair{6, 7}, std::pair{3, 7}, std::pair{8, 8}}) {
    f.onMap(29);
    f.g.questFlag[0] = 1;
    f.g.warpCount = before;
    f.play(25);
    EXPECT_EQ(f.lines(), cells(11, 0, 5));
    EXPECT_EQ(f.g.questFlag[0], 2);
    EXPECT_EQ(f.g.warpCount, after);
    expectField(f, 30, 0, Facing::Up);
  }
}

// The two guards are marked beaten as the battle starts, so a lost battle
// does not bring them back.
TEST(PowerStation, GuardsAreMarkedBeatenBeforeTheirBattles) {
  // The boss index and the battle number are different counts: scene 26 marks bossBeaten[3] but
  // starts battle 4.
  const struct {
    int scene, boss, battle;
    std::vector<std::string> lines;
  } cases[] = {{26, 3, 4, cells(11, 6, 14)}, {27, 4, 5, cells(11, 20, 22)}};
  for (const auto& c : cases) {
    SceneFixture f;
    f.onMap(31);
    f.play(c.scene);
    EXPECT_EQ(f.lines(), c.lines);
    expectBattle(f, c.battle);
    EXPECT_EQ(f.g.bossBeaten[static_cast<std::size_t>(c.boss)], 1);
  }
}

TEST(PowerStation, AfterTheGolem) {
  SceneFixture f;
  f.onMap(32);
  f.play(28);
  EXPECT_EQ(f.lines(), cells(11, 23, 24));
  expectField(f, 31, 1, Facing::Right);
}

TEST(WarpMachine, DeadUntilTheFairyHelpsThenRepaired) {
  SceneFixture f;
  f.onMap(33);
  f.play(29);
  EXPECT_EQ(f.lines(), cells(13, 1, 6));
  EXPECT_EQ(f.g.storyFlag[3], 1);
  expectField(f, 33, 1, Facing::Right);
  f.play(29);
  EXPECT_EQ(f.lines(), cells(13, 6, 6));

  // questFlag[1] is what the fairy's scene 30 sets. The switch is put to 1 first, so that the
  // repair clearing it can be seen.
  f.g.questFlag[1] = 1;
  f.g.mapSwitch[3] = 1;
  f.play(29);
  EXPECT_EQ(f.lines(), cells(13, 7, 8));
  EXPECT_EQ(f.g.storyFlag[3], 2);
  EXPECT_EQ(f.g.mapSwitch[3], 0);
}

TEST(IceFairy, TellsHerStoryOnceThenWaitsForTheWindCrystal) {
  SceneFixture f;
  f.onMap(36);
  f.play(30);
  EXPECT_EQ(f.lines(), cells(13, 9, 31));
  EXPECT_EQ(f.g.questFlag[1], 1);
  expectField(f, 36, 1, Facing::Down);
  f.play(30);
  EXPECT_EQ(f.lines(), cells(13, 32, 32));
  f.g.crystalHeld[2] = 1;
  f.play(30);
  EXPECT_EQ(f.lines(), cells(13, 33, 33));
}

}  // namespace
}  // namespace lv::test
