/*
 * Turns the names the game gives its files into real paths and loads, reads or writes what they
 * name. For everything but pictures, pathOf picks the save or game folder through isPlayerFile and
 * lets resolveGameName find the entry; pictures are looked up in the game folder alone. Reads
 * leave their name and path in readPaths_, which realPathNamedIn searches later.
 */
#include "platform/folder_platform.h"

#include <iostream>

#include "platform/game_files.h"
#include "platform/pictures.h"

namespace lv {

// saveDir_ falls back to the member gameDir_, as the parameter has been moved from by then; this
// relies on gameDir_ being declared first.
FolderPlatform::FolderPlatform(std::string gameDir, std::string saveDir)
    : gameDir_(std::move(gameDir)),
      saveDir_(saveDir.empty() ? gameDir_ : std::move(saveDir)),
      fonts_([this](const std::string& line) { logOnce(line); }) {}

// The whole name must match: "SAVE1" does, "save10" or a name with a folder in front does not.
bool FolderPlatform::isPlayerFile(const std::string& gameName) {
  static const char* const kOwn[] = {"speed.", "fontcfg.txt", "savelist.", "save1", "save2", "save3"};
  std::string n;
  for (char c : gameName) n += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  for (const char* own : kOwn)
    if (n == own) return true;
  return false;
}

// A valid name yields a path even when no such file exists, which lets writeFile create it; only a
// refused name yields "".
std::string FolderPlatform::pathOf(const std::string& gameName, bool& exists) {
  const ResolvedName r = resolveGameName(isPlayerFile(gameName) ? saveDir_ : gameDir_, gameName);
  exists = r.exists;
  if (!r.ok) logOnce("refused file name: " + r.error);
  return r.ok ? r.path : std::string();
}

bool FolderPlatform::loadPicture(const std::string& gameName, Surface& into, std::string& error) {
  const ResolvedName r = resolveGameName(gameDir_, gameName, GameFileKind::Picture);
  if (!r.ok) {
    error = "picture \"" + gameName + "\": " + r.error;
    return false;
  }
  if (!r.exists) {
    error = "picture \"" + gameName + "\" not found: " + r.path;
    return false;
  }
  return loadPictureFile(r.path, into, error);
}

bool FolderPlatform::readFile(const std::string& gameName, std::string& bytes) {
  bool exists = false;
  const std::string path = pathOf(gameName, exists);
  if (path.empty()) return false;
  // Noted before the file is known to exist, so a message about a missing file can be traced to
  // its path too.
  readPaths_[gameName] = path;
  removeStaleWrite(path);
  if (!exists) return false;
  std::string error;
  if (readWholeFile(path, bytes, error)) return true;
  logOnce(error);
  return false;
}

std::string FolderPlatform::realPathNamedIn(const std::string& message) const {
  std::string best, path;
  // The longest name found in the message wins: if both "map12." and "map\\map12." were read, a
  // message naming the latter contains both.
  for (const auto& [name, real] : readPaths_)
    if (message.find(name) != std::string::npos && name.size() > best.size()) {
      best = name;
      path = real;
    }
  return path;
}

bool FolderPlatform::writeFile(const std::string& gameName, const std::string& bytes) {
  bool exists = false;
  const std::string path = pathOf(gameName, exists);
  if (path.empty()) return false;
  // The game reports a failed write, naming the file: one message, not two.
  return writeWholeFile(path, bytes);
}

bool FolderPlatform::fileExists(const std::string& gameName) {
  bool exists = false;
  pathOf(gameName, exists);
  return exists;
}

void FolderPlatform::drawSystemChar(Surface& dst, int x, int y, const std::string& ch, SystemFace face) {
  fonts_.drawChar(dst, x, y, ch, face);
}

void FolderPlatform::log(const std::string& line) { std::cerr << "lorvendale: " << line << '\n'; }

void FolderPlatform::logOnce(const std::string& line) {
  // insert reports true only for a line not yet in the set, so repeats stay silent for this
  // object's lifetime.
  if (logged_.insert(line).second) log(line);
}

}  // namespace lv
