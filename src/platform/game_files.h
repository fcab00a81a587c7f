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
#include <cstddef>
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

// Whole-file access by real path. A reader takes only a regular file (a
// symbolic link only when it leads to one) of at most fileSizeLimit bytes,
// and never waits on a pipe; `error` names the file and says what is wrong.
bool readWholeFile(const std::string& path, std::string& bytes, std::string& error);
bool readWholeFile(const std::string& path, std::string& bytes);
// The same check for a reader that opens the file itself (pictures, sounds).
bool checkReadableFile(const std::string& path, std::size_t limit, std::string& error);
// The most bytes read from a file of this name's kind.
std::size_t fileSizeLimit(const std::string& path);

// Replaces the file durably: the bytes go to path + ".new", are synced and
// closed (both checked), renamed over the file, and the folder is synced.
// False leaves the old file as it was (or, if only the folder sync failed,
// the new one in place).
bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& error);
bool writeWholeFile(const std::string& path, const std::string& bytes);
// Removes what a write cut short by a crash left beside `path`.
void removeStaleWrite(const std::string& path);

}  // namespace lv
