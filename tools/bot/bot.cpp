// lorvendale-bot --game-dir DIR --out DIR [--seed N] [--max-ticks N] [--goal MILESTONE] [--pictures off]
//                [--dev-resume WAYPOINT]
// Plays the game from a first start with key presses alone, following the
// story route, and writes what happened (run.json), the keys it pressed
// (keys.lvs, a runner script) and a screenshot per milestone into --out.
// Exit 0 when the staff roll ran and the program closed itself (or the goal
// milestone was reached), 3 when the run stopped short (run.json says where),
// 1 or 2 for set-up errors.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/startup.h"
#include "core/game_state.h"
#include "driver.h"
#include "player.h"
#include "policy.h"

namespace fs = std::filesystem;

namespace bot {
namespace {

int usage(const std::string& why) {
  std::cerr << "lorvendale-bot: " << why
            << "\nusage: lorvendale-bot --game-dir DIR --out DIR [--seed N] [--max-ticks N] [--goal MILESTONE] [--pictures off]"
               "\n       [--dev-resume WAYPOINT]   development only: DIR holds an earlier run's saves; load save 1, go on"
               "\n                                 at WAYPOINT (flagged in run.json, refused by the playtest)\n";
  return 2;
}

}  // namespace
}  // namespace bot

int main(int argc, char** argv) {
  std::string gameDir, outDir;
  unsigned seed = 1;
  long maxTicks = 20000000;
  std::string goal;
  bool pictures = true;
  long resume = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return bot::usage(arg + " needs a value");
    const std::string value = argv[++i];
    try {
      if (arg == "--game-dir") gameDir = value;
      else if (arg == "--out") outDir = value;
      else if (arg == "--seed") seed = static_cast<unsigned>(std::stoul(value));
      else if (arg == "--max-ticks") maxTicks = std::stol(value);
      else if (arg == "--goal") goal = value;
      else if (arg == "--pictures") pictures = value != "off";
      else if (arg == "--dev-resume") resume = std::stol(value);
      else return bot::usage("unknown option " + arg);
    } catch (const std::exception&) {
      return bot::usage(arg + " \"" + value + "\" is not a number");
    }
  }
  if (gameDir.empty() || outDir.empty()) return bot::usage("--game-dir and --out are required");
  fs::create_directories(outDir);

  lv::HeadlessPlatform platform(gameDir);
  auto g = std::make_unique<lv::GameState>();
  g->platform = &platform;
  try {
    lv::Form_Load(*g, seed);
  } catch (const lv::AssetError& e) {
    std::cerr << "lorvendale-bot: start-up failed: " << e.what() << '\n';
    return 1;
  }
  bot::Driver driver(*g, platform, (fs::path(outDir) / "keys.lvs").string());
  if (!pictures) driver.picturesOff();
  std::ifstream quizFile(fs::path(gameDir) / "text" / "quiz.txt");
  bot::Player player(driver, outDir, bot::readQuizBook(quizFile));
  if (resume >= 0) player.resumeAt(static_cast<std::size_t>(resume));
  return player.play(maxTicks, seed, goal);
}
