// What the desktop and the headless platform share: the game folder's files,
// pictures, the system fonts and the log. They differ in time, sound and the
// window.
#pragma once
#include <map>
#include <set>
#include <string>

#include "core/platform.h"
#include "platform/system_fonts.h"

namespace lv {

class FolderPlatform : public Platform {
 public:
  // Assets come from `gameDir`; the game's own files (settings, the save
  // list, saves) are read and written in `saveDir`, by default the same folder.
  explicit FolderPlatform(std::string gameDir, std::string saveDir = {});

  bool loadPicture(const std::string& gameName, Surface& into, std::string& error) override;
  bool readFile(const std::string& gameName, std::string& bytes) override;
  bool writeFile(const std::string& gameName, const std::string& bytes) override;
  bool fileExists(const std::string& gameName) override;
  void drawSystemChar(Surface& dst, int x, int y, const std::string& ch, SystemFace face) override;
  void log(const std::string& line) override;

  const std::string& gameDir() const { return gameDir_; }
  const std::string& saveDir() const { return saveDir_; }
  // The real path of the file a message about a game file names
  // ("map\\map12. line 3: ..."), among the files read so far; "" when none.
  // Errors from the game name its files by the game's names; this names the file.
  std::string realPathNamedIn(const std::string& message) const;

  // The game's own files, kept in the save folder: "Speed.", "fontcfg.txt",
  // "Savelist.", "Save1".."Save3" (in any case).
  static bool isPlayerFile(const std::string& gameName);

 protected:
  // The real path of a file the game names, or "" (logged) when the name is refused.
  std::string pathOf(const std::string& gameName, bool& exists);
  // Logs `line` only the first time it is given.
  void logOnce(const std::string& line);

 private:
  std::string gameDir_;
  std::string saveDir_;
  std::map<std::string, std::string> readPaths_;  // game name -> real path, of every file read
  SystemFonts fonts_;
  std::set<std::string> logged_;
};

}  // namespace lv
