// lorvendale-headless --game-dir DIR [--save-dir DIR] [--seed N] [--script FILE|-]
// Runs the game's start-up on DIR with the headless platform, then the
// script (commands in platform/runner.h). Exit 0 when the script finishes,
// 1 when start-up or a script line fails, 2 for a wrong command line.
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "platform/cli_options.h"
#include "platform/game_paths.h"
#include "platform/headless_platform.h"
#include "platform/runner.h"

int main(int argc, char** argv) {
  const lv::HeadlessOptions o = lv::parseHeadlessOptions(std::vector<std::string>(argv + 1, argv + argc));
  switch (o.action) {
    case lv::CliAction::Help: std::cout << lv::headlessUsage(); return 0;
    case lv::CliAction::Version: std::cout << "lorvendale-headless " << lv::programVersion() << '\n'; return 0;
    case lv::CliAction::Error:
      std::cerr << "lorvendale-headless: " << o.error << "\nTry 'lorvendale-headless --help' for the options.\n";
      return 2;
    case lv::CliAction::Run: break;
  }
  const std::string& scriptName = o.script;
  if (!o.saveDir.empty() && !lv::makeDirectories(o.saveDir)) {
    std::cerr << "lorvendale-headless: cannot make the folder " << o.saveDir << '\n';
    return 1;
  }

  lv::HeadlessPlatform platform(o.dataDir, o.saveDir);
  auto g = std::make_unique<lv::GameState>();
  g->platform = &platform;
  try {
    lv::Form_Load(*g, o.seed);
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
