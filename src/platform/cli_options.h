// The command lines of the two programs. Parsing is plain: it reads the
// words and says what they ask for; nothing here touches the machine.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace lv {

enum class CliAction { Run, Help, Version, Error };

struct DesktopOptions {
  CliAction action = CliAction::Run;
  std::string error;          // with CliAction::Error: what was wrong
  std::string dataDir;        // --data-dir: the game's assets (empty: found from the program)
  std::string saveDir;        // --save-dir: settings and saves (empty: found)
  std::string soundFont;      // --soundfont FILE
  int scale = 0;              // --scale N (0: the preferences' or the largest that fits)
  std::optional<bool> fullscreen;  // --fullscreen / --window
};

struct HeadlessOptions {
  CliAction action = CliAction::Run;
  std::string error;
  std::string dataDir;   // --data-dir or --game-dir
  std::string saveDir;   // --save-dir (empty: beside the data)
  std::string script;    // --script FILE, or "-" for standard input
  unsigned seed = 1;
};

DesktopOptions parseDesktopOptions(const std::vector<std::string>& args);
HeadlessOptions parseHeadlessOptions(const std::vector<std::string>& args);

// What --help prints.
std::string desktopUsage();
std::string headlessUsage();

// The version both programs print for --version.
std::string programVersion();

}  // namespace lv
