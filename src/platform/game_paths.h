// Where the game finds its files and where it writes.
//
//  - A copy whose own folder holds the game and can be written (the built
//    build/game/) keeps everything beside the program, as it always has.
//  - Otherwise the assets come from the program's folder or the installed
//    data folder (share/games/lorvendale beside games/), and the game's own
//    files (Speed., fontcfg.txt, Savelist., Save1-Save3, the lock) go to
//    $XDG_DATA_HOME/lorvendale/ (~/.local/share/lorvendale/).
//  - --data-dir and --save-dir override both.
//  - Preferences: $XDG_CONFIG_HOME/lorvendale/lorvendale.ini.
//  - Screenshots: $XDG_PICTURES_DIR/Lorvendale/, or
//    $XDG_DATA_HOME/lorvendale/screenshots/ without a pictures folder.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace lv {

struct PathInputs {
  std::string programDir;         // the folder of the running program
  std::string installedDataDir;   // the data folder relative to programDir (from the install layout)
  std::string dataDirOption;      // --data-dir, or ""
  std::string saveDirOption;      // --save-dir, or ""
  std::function<std::string(const char*)> env;    // "" when unset
  std::function<bool(const std::string&)> holdsGame;  // the folder has the game's assets
  std::function<bool(const std::string&)> writable;   // a folder the game can write in
  std::function<bool(const std::string&)> isDirectory;
  std::function<bool(const std::string&, std::string&)> readFile;  // for user-dirs.dirs
};

struct GamePaths {
  std::string dataDir;
  std::string saveDir;
  bool saveDirIsXdg = false;  // the save folder is the per-user one (made on demand)
  std::string configFile;
  std::string screenshotDir;
};

GamePaths resolveGamePaths(const PathInputs& in);

// The inputs of the running process: its environment and file system.
PathInputs systemPathInputs(const std::string& programDir);

// The folder of the running program (from /proc/self/exe).
std::string runningProgramDir(const char* argv0);

// The General MIDI soundfont to play the music with: the first of --soundfont,
// $SDL_SOUNDFONTS and the preferences that is there (a list of several,
// separated by ":", is taken as it is, for SDL_mixer to search), else the
// first installed one of `installed`. Each named one that is missing is told
// in `missing`. "" when there is none.
std::string chooseSoundFont(const std::vector<std::string>& named, const std::vector<std::string>& installed,
                            const std::function<bool(const std::string&)>& exists,
                            std::vector<std::string>& missing);

// Makes `dir` and its parents; false when it cannot be made.
bool makeDirectories(const std::string& dir);

}  // namespace lv
