// What the desktop and the headless platform share: the game folder's files,
// pictures, the system fonts and the log. They differ in time, sound and the
// window.
#pragma once
#include <set>
#include <string>

#include "core/platform.h"
#include "platform/system_fonts.h"

namespace lv {

class FolderPlatform : public Platform {
 public:
  explicit FolderPlatform(std::string gameDir);

  bool loadPicture(const std::string& gameName, Surface& into, std::string& error) override;
  bool readFile(const std::string& gameName, std::string& bytes) override;
  bool writeFile(const std::string& gameName, const std::string& bytes) override;
  bool fileExists(const std::string& gameName) override;
  void drawSystemChar(Surface& dst, int x, int y, const std::string& ch, SystemFace face) override;
  void log(const std::string& line) override;

  const std::string& gameDir() const { return gameDir_; }

 protected:
  // The real path of a file the game names, or "" (logged) when the name is refused.
  std::string pathOf(const std::string& gameName, bool& exists);
  // Logs `line` only the first time it is given.
  void logOnce(const std::string& line);

 private:
  std::string gameDir_;
  SystemFonts fonts_;
  std::set<std::string> logged_;
};

}  // namespace lv
