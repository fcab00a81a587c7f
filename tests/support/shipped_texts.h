// The game's own word files (content/text/*.txt) put into a fake platform
// under their game names, as start-up reads them.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/game_state.h"
#include "support/fake_platform.h"

namespace lv::test {

inline std::string shippedText(const std::string& file) {
  std::ifstream in(std::filesystem::path(LV_SOURCE_DIR) / "content/text" / file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void addShippedTexts(FakePlatform& platform) {
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(LV_SOURCE_DIR) / "content/text"))
    if (entry.path().extension() == ".txt") {
      const std::string name = entry.path().filename().string();
      platform.files["text\\" + name] = shippedText(name);
    }
}

// Runs a word loader over the shipped files with g on a platform of its own
// for the while, so the test's platform holds only the files the test gives.
inline void loadShippedWords(GameState& g, void (*load)(GameState&)) {
  FakePlatform words;
  addShippedTexts(words);
  Platform* own = g.platform;
  g.platform = &words;
  load(g);
  g.platform = own;
}

}  // namespace lv::test
