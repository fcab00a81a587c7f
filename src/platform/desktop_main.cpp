#include "platform/desktop_main.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "platform/cli_options.h"
#include "platform/desktop_platform.h"
#include "platform/game_files.h"
#include "platform/game_paths.h"
#include "platform/instance_lock.h"

namespace lv {
namespace {

void raiseOnSignal(int) { DesktopPlatform::requestRaise(); }

// The preferences file, if there is one; a malformed line is said and skipped.
Preferences readPreferences(const std::string& file) {
  std::string text;
  if (!readWholeFile(file, text)) return Preferences{};
  std::vector<std::string> problems;
  Preferences p = parsePreferences(text, file, problems);
  for (const std::string& line : problems) std::cerr << "lorvendale: " << line << " (ignored)\n";
  return p;
}

// An error from the game names its file by the game's name: add the real one.
std::string withRealPath(const std::string& what, const FolderPlatform& platform) {
  const std::string path = platform.realPathNamedIn(what);
  return path.empty() ? what : what + " (" + path + ")";
}

}  // namespace

int runDesktopGame(int argc, char** argv) {
  const DesktopOptions options = parseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc));
  switch (options.action) {
    case CliAction::Help: std::cout << desktopUsage(); return 0;
    case CliAction::Version: std::cout << "lorvendale " << programVersion() << '\n'; return 0;
    case CliAction::Error:
      std::cerr << "lorvendale: " << options.error << "\nTry 'lorvendale --help' for the options.\n";
      return 2;
    case CliAction::Run: break;
  }

  PathInputs inputs = systemPathInputs(runningProgramDir(argc > 0 ? argv[0] : nullptr));
  inputs.dataDirOption = options.dataDir;
  inputs.saveDirOption = options.saveDir;
  const GamePaths paths = resolveGamePaths(inputs);
  if (!makeDirectories(paths.saveDir)) {
    reportError("cannot make the folder for settings and saves: " + paths.saveDir, nullptr);
    return 1;
  }

  int holder = 0;
  switch (acquireInstanceLock(paths.saveDir, &holder)) {
    case InstanceLock::HeldByAnother:
      std::cerr << "lorvendale: the game is already running (its saves are in " << paths.saveDir
                << "); bringing its window forward\n";
      if (holder > 0) ::kill(holder, SIGUSR1);
      return 0;
    case InstanceLock::Unavailable:
      std::cerr << "lorvendale: cannot lock " << paths.saveDir << "; a second copy would not be stopped\n";
      break;
    case InstanceLock::Acquired: break;
  }
  ::signal(SIGUSR1, raiseOnSignal);

  DesktopSettings settings;
  settings.prefs = readPreferences(paths.configFile);
  settings.window.scale = options.scale > 0 ? options.scale : settings.prefs.scale;
  settings.window.fullscreen = options.fullscreen.value_or(settings.prefs.fullscreen);
  settings.window.smooth = settings.prefs.smooth;
  settings.soundFont = options.soundFont;
  settings.configFile = paths.configFile;
  settings.screenshotDir = paths.screenshotDir;

  DesktopPlatform platform(paths.dataDir, paths.saveDir, settings);
  std::string error;
  if (!platform.start(error)) {
    reportError(error, nullptr);
    return 1;
  }
  auto g = std::make_unique<GameState>();
  g->platform = &platform;
  const auto seed = static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
  try {
    Form_Load(*g, seed);
  } catch (const AssetError& e) {
    reportError("cannot start: " + withRealPath(e.what(), platform) +
                    "\nThe game's files are missing or damaged in " + paths.dataDir,
                platform.window());
    return 1;
  }
  try {
    return platform.run(*g);
  } catch (const AssetError& e) {
    reportError("cannot go on: " + withRealPath(e.what(), platform) +
                    "\nThe game's files are missing or damaged in " + paths.dataDir,
                platform.window());
  } catch (const std::exception& e) {
    reportError(std::string("cannot go on: ") + e.what(), platform.window());
  } catch (...) {
    reportError("cannot go on: stopped by an unknown error", platform.window());
  }
  return 1;
}

}  // namespace lv
