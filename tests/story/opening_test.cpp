#include <gtest/gtest.h>

#include <algorithm>

#include "scene_fixture.h"
#include "story/scene_engine.h"

namespace lv::test {
namespace {

// The opening shows every page-0 line once, in order, with its pictures and
// music, and leaves the hero on map 1 at start position 0 with the map's
// music, whatever game was played before it.
TEST(Opening, EveryLineOnceThenMapOne) {
  SceneFixture f;
  f.onMap(30);
  f.g.startIndex = 3;
  f.g.facing = Facing::Up;
  f.play(2);
  const auto t = f.trace();
  EXPECT_EQ(SceneFixture::linesOf(t), cells(0, 0, 43));

  std::vector<std::string> pictures, music;
  for (const auto& s : t) {
    if (s[0] == '[') pictures.push_back(s);
    if (s.rfind("♪", 0) == 0) music.push_back(s);
  }
  const std::vector<std::string> expectedPictures = {
      "[opening1]", "[opening2]", "[opening3]", "[opening4]", "[opening5]", "[opening6]", "[opening7]",
      "[opening8]", "[opening9]", "[opening10]", "[opening11]", "[opening12]"};
  EXPECT_EQ(pictures, expectedPictures);
  const std::vector<std::string> expectedMusic = {"♪myhousen", "♪china",    "♪soul",
                                                  "♪appear",   "♪myhousen", "♪myhouses",
                                                  "♪myhousen"};  // the last one is map 1's own
  EXPECT_EQ(music, expectedMusic);

  // The music changes where the shots say: "appear" starts on line 18 and
  // is stopped before line 21.
  const auto at = [&](const std::string& s) { return std::find(t.begin(), t.end(), s) - t.begin(); };
  EXPECT_LT(at("♪appear"), at("0-18"));
  EXPECT_GT(at("♪appear"), at("0-17"));
  EXPECT_LT(at("♪china"), at("[opening4]"));

  EXPECT_EQ(f.g.mapNo, 1);
  EXPECT_EQ(f.g.startIndex, 0);
  EXPECT_EQ(f.g.playerX, 10);
  EXPECT_EQ(f.g.playerY, 1);
  EXPECT_EQ(f.g.bgmFile, "midi\\myhousen.mid");
  EXPECT_FALSE(f.g.msgbx.visible);
  // The field opens with a transition, then walking.
  EXPECT_EQ(f.g.gameMode, Mode::Transition);
  for (int i = 0; i < 100 && f.g.gameMode == Mode::Transition; ++i) total_Timer(f.g);
  EXPECT_EQ(f.g.gameMode, Mode::Field);
}

// A step number the script does not have does nothing, however long it waits.
TEST(SceneEngine, StepBeyondTheScriptDoesNothing) {
  for (int scene : {1, 2, 5, 44, 45, 0}) {
    SceneFixture f;
    evttr(f.g, scene);
    f.g.sceneStep = static_cast<int>(sceneScript(scene).size()) + 1;
    const int step = f.g.sceneStep;
    f.g.keyCode = Key::Enter;
    for (int i = 0; i < 10; ++i) total_Timer(f.g);
    EXPECT_EQ(f.g.gameMode, Mode::Scene) << scene;
    EXPECT_EQ(f.g.sceneStep, step) << scene;
    EXPECT_TRUE(f.trace().empty()) << scene;
  }
}

}  // namespace
}  // namespace lv::test
