// A platform for unit tests: files live in memory, pictures are blank
// surfaces of a size the test chooses, and every music and effect call is
// recorded. Header-only so every test folder can use it.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/platform.h"
#include "core/surface.h"

namespace lv::test {

class FakePlatform : public Platform {
 public:
  std::map<std::string, std::string> files;         // game name -> bytes
  std::map<std::string, std::pair<int, int>> pictureSizes;  // game name -> size
  bool anyPictureLoads = true;                     // unknown pictures load as 32x32
  std::vector<std::string> calls;                  // "musicOpen midi\\x.mid", "effectPlay se\\a.wav", ...
  std::vector<std::string> logLines;
  std::set<std::string> unwritable;                // names whose writes fail (a full disk)
  std::string musicMode = "playing";
  bool musicIsOpen = false;
  int windowCopies = 0;

  bool loadPicture(const std::string& name, Surface& into, std::string& error) override {
    auto it = pictureSizes.find(name);
    if (it == pictureSizes.end() && !anyPictureLoads) {
      error = "cannot load picture " + name;
      return false;
    }
    auto [w, h] = it == pictureSizes.end() ? std::pair{32, 32} : it->second;
    into.width = w;
    into.height = h;
    into.pixels.assign(static_cast<std::size_t>(w) * h, kBlack);
    calls.push_back("loadPicture " + name);
    return true;
  }
  bool readFile(const std::string& name, std::string& bytes) override {
    auto it = files.find(name);
    if (it == files.end()) return false;
    bytes = it->second;
    return true;
  }
  bool writeFile(const std::string& name, const std::string& bytes) override {
    if (unwritable.count(name)) return false;
    files[name] = bytes;
    return true;
  }
  bool fileExists(const std::string& name) override { return files.count(name) > 0; }

  bool musicOpen(const std::string& name) override {
    calls.push_back("musicOpen " + name);
    musicIsOpen = true;
    musicMode = "playing";
    return true;
  }
  bool musicPlay() override { calls.push_back("musicPlay"); return musicIsOpen; }
  bool musicStatus(std::string& mode) override {
    if (!musicIsOpen) return false;
    mode = musicMode;
    return true;
  }
  void musicSeekStart() override { calls.push_back("musicSeekStart"); }
  void musicStop() override { calls.push_back("musicStop"); }
  void musicClose() override { calls.push_back("musicClose"); musicIsOpen = false; }
  void effectPlay(const std::string& name) override { calls.push_back("effectPlay " + name); }
  void effectStop() override { calls.push_back("effectStop"); }

  // A system-font glyph is a white 24x24 block: enough to see where it went.
  void drawSystemChar(Surface& dst, int x, int y, const std::string&, SystemFace) override {
    for (int j = 0; j < 24; ++j)
      for (int i = 0; i < 24; ++i) {
        const int px = x + i, py = y + j;
        if (px >= 0 && py >= 0 && px < dst.width && py < dst.height)
          dst.pixels[static_cast<std::size_t>(py) * dst.width + px] = kWhite;
      }
  }
  void windowCopied(const GameState&) override { ++windowCopies; }
  void log(const std::string& line) override { logLines.push_back(line); }
};

}  // namespace lv::test
