// Scenes 31 to 44: the sky town and the harpy, the last castle with its
// quiz masters and bosses, and the ending.
#include <gtest/gtest.h>

#include "presentation/sound.h"
#include "scene_fixture.h"

namespace lv::test {
namespace {

TEST(SkyPub, FirstVisitThenNewsOfTheWindCrystal) {
  SceneFixture f;
  f.onMap(38);
  f.play(31);
  EXPECT_EQ(f.lines(), cells(14, 3, 6));
  EXPECT_EQ(f.g.storyFlag[4], 1);
  expectField(f, 38, 4, Facing::Down);
  f.play(31);
  EXPECT_EQ(f.lines(), cells(14, 7, 7));
  f.g.crystalHeld[2] = 1;
  f.play(31);
  const auto t = f.trace();
  EXPECT_EQ(SceneFixture::linesOf(t), cells(14, 8, 8));
  // The pub scene must leave the music alone, so the lines and the music count are both read from
  // one trace.
  EXPECT_EQ(musicStarts(t), 0);
}

TEST(Harpy, BattleThenTheWindCrystal) {
  SceneFixture f;
  f.onMap(44);
  f.play(32);
  EXPECT_EQ(f.lines(), cells(14, 15, 19));
  expectBattle(f, 6);
  f.play(33);
  EXPECT_EQ(f.lines(), cells(14, 20, 22));
  EXPECT_EQ(f.g.bossBeaten[5], 1);
  EXPECT_EQ(f.g.crystalHeld[2], 1);
  expectField(f, 44, 1, Facing::Down);
  f.play(32);
  EXPECT_EQ(f.lines(), cells(14, 23, 23));
  expectField(f, 44, 1, Facing::Down);
}

TEST(LastTent, HealsOnEveryVisit) {
  SceneFixture f;
  f.onMap(47);
  f.newParty(4);
  f.g.hp[3] = 1;
  f.play(34);
  auto t = f.trace();
  EXPECT_EQ(SceneFixture::linesOf(t), join({cells(15, 0, 3), cells(15, 5, 5)}));
  EXPECT_NE(std::find(t.begin(), t.end(), "sound 8"), t.end());
  EXPECT_EQ(f.g.hp[3], f.g.maxHp[3]);
  EXPECT_EQ(f.g.storyFlag[9], 1);
  expectField(f, 47, 1, Facing::Down);
  f.play(34);
  t = f.trace();
  EXPECT_EQ(SceneFixture::linesOf(t), join({cells(15, 4, 5)}));
  EXPECT_EQ(std::find(t.begin(), t.end(), "sound 8"), t.end());
}

TEST(QuizMasters, FirstVisitStartsTheQuizLaterOnesAskAgainUntilPassed) {
  // flag indexes storyFlag, quest indexes questFlag and set is the expected quizSet. The three
  // lists are the lines of the first visit, of a return before passing and of a return after it.
  const struct {
    int scene, flag, quest, set;
    std::vector<std::string> first, later, cleared;
  } masters[] = {
      {35, 5, 2, 0, cells(15, 8, 12), cells(15, 15, 15), cells(15, 15, 16)},
      {37, 6, 3, 1, join({cells(15, 18, 18), cells(15, 23, 23)}), join({cells(15, 21, 21), cells(15, 23, 23)}),
       cells(15, 21, 22)},
  };
  for (const auto& m : masters) {
    SceneFixture f;
    f.onMap(50);
    f.play(m.scene);
    EXPECT_EQ(f.lines(), m.first);
    EXPECT_EQ(f.g.storyFlag[static_cast<std::size_t>(m.flag)], 1);
    EXPECT_EQ(f.g.gameMode, Mode::Menu);
    EXPECT_EQ(f.g.menuScreen, 20);
    EXPECT_EQ(f.g.quizSet, m.set);
    // The scene hands over to menu screen 20, so its message box has to be closed by then.
    EXPECT_FALSE(f.g.msgbx.visible);

    f.play(m.scene);
    EXPECT_EQ(f.lines(), m.later);
    EXPECT_EQ(f.g.menuScreen, 20);

    // Passing is simulated by setting the quest flag by hand. The master then adds one more line
    // and the scene ends in the field, where the two visits before it opened the quiz menu.
    f.g.questFlag[static_cast<std::size_t>(m.quest)] = 1;
    f.play(m.scene);
    EXPECT_EQ(f.lines(), m.cleared);
    expectField(f, 50, 1, Facing::Down);
  }
}

// Sixteen of twenty pass, fifteen fail; the jingle plays to its end before
// the castle's music comes back.
TEST(QuizResult, SixteenCorrectPass) {
  // Scene 36 is tried on both sides of the pass mark, 16 and 15, and scene 38 at the extremes, 20
  // and 0. The facing afterwards goes with the scene, not with the result.
  const struct {
    int scene, quest, correct;
    const char* line;
    const char* jingle;
    int passed;
    Facing facing;
  } cases[] = {
      {36, 2, 16, "15-14", "♪fanfale", 1, Facing::Right}, {36, 2, 15, "15-13", "♪mistake", 0, Facing::Right},
      {38, 3, 20, "15-20", "♪fanfale", 1, Facing::Down},  {38, 3, 0, "15-19", "♪mistake", 0, Facing::Down},
  };
  for (const auto& c : cases) {
    SceneFixture f;
    f.onMap(51);
    f.g.correctCount = c.correct;
    evttr(f.g, c.scene);
    // The scene is started and ticked by hand because the test has to look at it halfway. Fifty
    // ticks with Enter held down must not get past the jingle: only the end of the music may
    // release the scene.
    for (int i = 0; i < 50; ++i) {
      f.g.keyCode = Key::Enter;
      total_Timer(f.g);
      Timer1_Timer(f.g);
    }
    EXPECT_EQ(f.g.gameMode, Mode::Scene) << "waits for the jingle";
    // Timer1_Timer notices the end of a piece through this mode, so it has to run once more before
    // the scene is resumed.
    f.platform.musicMode = "stopped";
    Timer1_Timer(f.g);
    f.resume();
    const auto t = f.trace();
    EXPECT_EQ(SceneFixture::linesOf(t), std::vector<std::string>{c.line});
    // Exactly two pieces may start, in this order. A castle tune started too early, or twice,
    // would change the list.
    const std::vector<std::string> music = {c.jingle, "♪castlet"};
    std::vector<std::string> started;
    for (const auto& s : t)
      if (s.rfind("♪", 0) == 0) started.push_back(s);
    EXPECT_EQ(started, music);
    EXPECT_EQ(f.g.bgmRepeat, 1);
    EXPECT_EQ(f.g.questFlag[static_cast<std::size_t>(c.quest)], c.passed) << c.correct;
    expectField(f, 51, 1, c.facing);
  }
}

TEST(CastleBosses, BattlesAndTheirAftermath) {
  SceneFixture f;
  f.onMap(53);
  f.play(39);
  EXPECT_EQ(f.lines(), cells(15, 24, 27));
  expectBattle(f, 7);
  f.play(40);
  EXPECT_EQ(f.lines(), cells(15, 28, 31));
  EXPECT_EQ(f.g.bossBeaten[6], 1);
  expectField(f, 54, 0, Facing::Right);

  f.play(41);
  EXPECT_EQ(f.lines(), cells(15, 32, 39));
  expectBattle(f, 8);
  f.play(42);
  EXPECT_EQ(f.lines(), cells(15, 40, 50));
  EXPECT_EQ(f.g.bossBeaten[7], 1);
  expectField(f, 54, 1, Facing::Down);
  f.play(41);
  EXPECT_EQ(f.lines(), cells(15, 6, 6));
  expectField(f, 54, 1, Facing::Down);

  f.play(43);
  EXPECT_EQ(f.lines(), cells(15, 51, 54));
  expectBattle(f, 9);
}

TEST(Ending, EveryLineThenTheStaffRoll) {
  SceneFixture f;
  f.onMap(55);
  f.g.rollTicks = {10, 10, 47};
  f.play(44);
  const auto t = f.trace();
  EXPECT_EQ(SceneFixture::linesOf(t), cells(16, 0, 20));
  std::vector<std::string> pictures;
  // The start of a trace entry tells its kind: a bracket is a picture, a note sign is music, and a
  // spoken line reads as page and number.
  for (const auto& s : t)
    if (s[0] == '[') pictures.push_back(s);
  const std::vector<std::string> expected = {"[roof3]",  "[roof4]",   "[escape1]", "[escape2]",
                                             "[ending]", "[ending2]", "[ending3]", "[ending4]"};
  EXPECT_EQ(pictures, expected);
  // The ending does not return to the field: it hands over to the staff roll with the roll's music
  // already set and the message box closed.
  EXPECT_EQ(f.g.gameMode, Mode::StaffRoll);
  EXPECT_EQ(f.g.bgmFile, "midi\\lacanpa.mid");
  EXPECT_FALSE(f.g.msgbx.visible);
}

}  // namespace
}  // namespace lv::test
