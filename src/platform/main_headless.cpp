// lorvendale-headless --game-dir DIR [--seed N] [--script FILE|-]
// Runs the game's start-up on DIR with the headless platform, then the
// script (commands in platform/runner.h). Exit 0 when the script finishes,
// 1 when start-up or a script line fails, 2 for a wrong command line.
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/startup.h"
#include "platform/headless_platform.h"
#include "platform/runner.h"

namespace {

int usage(const std::string& why) {
  std::cerr << "lorvendale-headless: " << why << "\n"
            << "usage: lorvendale-headless --game-dir DIR [--seed N] [--script FILE|-]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string gameDir, scriptName;
  unsigned seed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return usage(arg + " needs a value");
    const std::string value = argv[++i];
    if (arg == "--game-dir") {
      gameDir = value;
    } else if (arg == "--seed") {
      try {
        std::size_t used = 0;
        seed = static_cast<unsigned>(std::stoul(value, &used));
        if (used != value.size()) throw std::invalid_argument(value);
      } catch (const std::exception&) {
        return usage("--seed \"" + value + "\" is not a number");
      }
    } else if (arg == "--script") {
      scriptName = value;
    } else {
      return usage("unknown option " + arg);
    }
  }
  if (gameDir.empty()) return usage("--game-dir is required");

  lv::HeadlessPlatform platform(gameDir);
  auto g = std::make_unique<lv::GameState>();
  g->platform = &platform;
  try {
    lv::Form_Load(*g, seed);
  } catch (const lv::AssetError& e) {
    std::cerr << "lorvendale-headless: start-up failed: " << e.what() << '\n';
    return 1;
  }

  lv::Runner runner{*g, platform};
  if (scriptName.empty()) return 0;
  try {
    if (scriptName == "-") return lv::runScript(runner, std::cin, "<stdin>", std::cerr);
    std::ifstream script(scriptName);
    if (!script) {
      std::cerr << "lorvendale-headless: cannot read script " << scriptName << '\n';
      return 1;
    }
    return lv::runScript(runner, script, scriptName, std::cerr);
  } catch (const std::exception& e) {  // a damaged file met in play, memory running out
    std::cerr << "lorvendale-headless: stopped: " << e.what() << '\n';
  }
  return 1;
}
