// The game's files: names as the game writes them ("graphic\event\title.",
// "se\Crash.wav", "Speed.") resolved to files in the game folder.
//
// A name uses backslashes and was written for a file system that ignores
// case, so each component is matched case-insensitively. A picture's name
// ends in a full stop that stands for "no extension": it is our ".png"
// ("graphic\event\title." is graphic/event/title.png). Every other file keeps
// its name as written, trailing full stop included ("Speed.", "map\attr."). Names that would leave the game
// folder (absolute, "..", a NUL byte) are refused.
#pragma once
#include <string>

namespace lv {

enum class GameFileKind { Data, Picture };

struct ResolvedName {
  bool ok = false;
  std::string path;   // the file to use; for a missing file, where it would be
  bool exists = false;
  std::string error;  // why the name was refused (ok == false)
};

// Resolves `gameName` inside `gameDir`. An existing file is found whatever
// the case of each component; a missing one resolves to the spelling the
// name gives (with the folders matched as far as they exist).
ResolvedName resolveGameName(const std::string& gameDir, const std::string& gameName,
                             GameFileKind kind = GameFileKind::Data);

// Whole-file access by real path.
bool readWholeFile(const std::string& path, std::string& bytes);
bool writeWholeFile(const std::string& path, const std::string& bytes);

}  // namespace lv
