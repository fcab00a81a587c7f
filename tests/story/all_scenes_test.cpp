// Every scene, played from many story states: each one ends (in the field,
// a battle, a menu or the staff roll) and never jumps to a step its script
// does not have.
#include <gtest/gtest.h>

#include <random>

#include "presentation/sound.h"
#include "scene_fixture.h"
#include "story/scene_engine.h"

namespace lv::test {
namespace {

void randomStory(GameState& g, std::mt19937& rng) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (auto& v : g.storyFlag) v = pick(3);
  for (auto& v : g.bossBeaten) v = pick(2);
  for (auto& v : g.mapSwitch) v = pick(2);
  for (auto& v : g.crystalHeld) v = pick(2);
  for (auto& v : g.questFlag) v = pick(3);
  for (auto& v : g.artLearned) v = pick(2);
  g.boatTaken = pick(2);
  g.goldStatues = pick(13);
  g.gold = pick(3) == 0 ? pick(200) : pick(2000);
  g.warpCount = 3 + pick(7);
  g.correctCount = pick(21);
  for (int m = 0; m < g.partySize; ++m) {
    if (pick(3) == 0) g.hp[m] = pick(g.maxHp[m] + 1);
    if (pick(5) == 0) g.ailment[m] = pick(7);
  }
}

TEST(AllScenes, EveryScriptEndsFromAnyStory) {
  std::mt19937 rng(7);
  for (int scene = 1; scene <= 44; ++scene) {
    ASSERT_FALSE(sceneScript(scene).empty()) << scene;
    for (int round = 0; round < 5; ++round) {
      SceneFixture f;
      f.newParty(1 + static_cast<int>(rng() % 4));
      randomStory(f.g, rng);
      f.g.rollTicks = {10, 10, 47};
      evttr(f.g, scene);
      int ticks = 0;
      for (; f.g.gameMode == Mode::Scene && ticks < 5000; ++ticks) {
        f.g.keyCode = Key::Enter;
        total_Timer(f.g);
        f.platform.musicMode = "stopped";  // every piece reaches its end at once
        Timer1_Timer(f.g);
      }
      EXPECT_NE(f.g.gameMode, Mode::Scene) << "scene " << scene << " stuck at step " << f.g.sceneStep;
      for (const auto& line : f.platform.logLines)
        EXPECT_EQ(line.find("jumps"), std::string::npos) << "scene " << scene << ": " << line;
    }
  }
}

}  // namespace
}  // namespace lv::test
