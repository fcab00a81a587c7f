// The runner's `pictures off`: the game plays the same without drawing. A
// walk into a battle and its first rounds, on the built game folder, played
// both ways: the same state and the same sound calls after every tick.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "core/game_state.h"
#include "app/startup.h"
#include "platform/headless_platform.h"
#include "platform/runner.h"
#include "platform/state_access.h"
#include "temp_dir.h"

namespace lv {
namespace {

struct Play {
  HeadlessPlatform platform{LV_ASSET_DIR};
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  Runner runner{*g, platform};
  std::shared_ptr<std::ostringstream> trace = std::make_shared<std::ostringstream>();
  explicit Play(bool pictures) {
    g->platform = &platform;
    Form_Load(*g, 3);
    runner.trace = trace;
    if (!pictures) runCommand(runner, {"pictures", "off"});
  }
  int play(const std::string& script, std::string& err) {
    std::istringstream in(script);
    std::ostringstream out;
    const int status = runScript(runner, in, "script", out);
    err = out.str();
    return status;
  }
};

std::string walkIntoABattle() {
  std::ifstream f(std::string(LV_SOURCE_DIR) + "/tests/battle/scripts/walking_into_a_battle.lvs");
  std::stringstream s;
  s << f.rdbuf();
  return s.str() + "press Return\ntick 200\npress Return\ntick 200\n";
}

// Each trace line without its last word, the picture's hash.
std::vector<std::string> statesOf(const std::string& trace, bool withPicture) {
  std::vector<std::string> out;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);)
    out.push_back(withPicture ? line.substr(0, line.rfind(' ')) : line);
  return out;
}

TEST(PicturesOff, TheGamePlaysTheSameTickForTick) {
  Play drawn(true), blind(false);
  std::string err;
  const std::string script = walkIntoABattle();
  ASSERT_EQ(drawn.play(script, err), 0) << err;
  ASSERT_EQ(blind.play(script, err), 0) << err;
  const auto a = statesOf(drawn.trace->str(), true), b = statesOf(blind.trace->str(), false);
  ASSERT_GT(a.size(), 300u);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "after tick line " << i + 1;
  EXPECT_EQ(dumpStateJson(*drawn.g), dumpStateJson(*blind.g));
  EXPECT_EQ(drawn.platform.soundsJsonLines(), blind.platform.soundsJsonLines());
}

TEST(PicturesOff, ThereIsNoShotOfAPictureNotDrawn) {
  Play blind(false);
  test::TempDir dir;
  std::string err;
  EXPECT_EQ(blind.play("tick 1\nshot " + dir.str() + "/s.png\n", err), 1);
  EXPECT_NE(err.find("pictures off"), std::string::npos) << err;
  ASSERT_EQ(blind.play("pictures on\ntick 1\nshot " + dir.str() + "/s.png\n", err), 0) << err;
}

}  // namespace
}  // namespace lv
