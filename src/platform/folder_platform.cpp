#include "platform/folder_platform.h"

#include <iostream>

#include "platform/game_files.h"
#include "platform/pictures.h"

namespace lv {

FolderPlatform::FolderPlatform(std::string gameDir)
    : gameDir_(std::move(gameDir)), fonts_([this](const std::string& line) { logOnce(line); }) {}

std::string FolderPlatform::pathOf(const std::string& gameName, bool& exists) {
  const ResolvedName r = resolveGameName(gameDir_, gameName);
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
  removeStaleWrite(path);
  if (!exists) return false;
  std::string error;
  if (readWholeFile(path, bytes, error)) return true;
  logOnce(error);
  return false;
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
  if (logged_.insert(line).second) log(line);
}

}  // namespace lv
