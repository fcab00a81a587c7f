// What the harnesses share: an in-memory platform holding the game folder's
// own files (read once from the folder named by LV_GAME_DIR), and a game as
// start-up leaves it for the readers.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/startup.h"
#include "support/fake_platform.h"

namespace lv::fuzz {

inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The game folder's data files under their game names ("map\data\map3.").
inline test::FakePlatform& gameFiles() {
  static test::FakePlatform* platform = [] {
    auto* p = new test::FakePlatform;
    const char* dir = std::getenv("LV_GAME_DIR");
    if (!dir) return p;
    const std::filesystem::path root(dir);
    for (const char* folder : {"map", "text", "font"}) {
      std::error_code ec;
      for (auto it = std::filesystem::recursive_directory_iterator(root / folder, ec);
           !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() == ".png") continue;
        std::string name = std::filesystem::relative(it->path(), root).string();
        for (char& c : name)
          if (c == '/') c = '\\';
        p->files[name] = slurp(it->path());
      }
    }
    return p;
  }();
  return *platform;
}

// A game started on the game folder's files (pictures are blank), or one
// without them when start-up cannot run.
inline std::unique_ptr<GameState> startedGame(test::FakePlatform& platform) {
  auto g = std::make_unique<GameState>();
  g->platform = &platform;
  try {
    Form_Load(*g, 1);
  } catch (const AssetError&) {
  }
  return g;
}

inline std::string bytesOf(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// One input as the game file `name` of a game that lives through the run,
// read by `reader(game, bytes)`: a reader either reads it or refuses it with
// AssetError, and nothing else may happen.
template <class Reader>
int readAsGameFile(const std::string& name, const std::uint8_t* data, std::size_t size, Reader reader) {
  static test::FakePlatform platform;
  static const auto g = [] {
    auto s = std::make_unique<GameState>();
    s->platform = &platform;
    s->currencyUnit = "G";  // the price lines of the scenario table are built with it
    return s;
  }();
  std::string& bytes = platform.files[name];
  bytes = bytesOf(data, size);
  try {
    reader(*g, bytes);
  } catch (const AssetError&) {
  }
  return 0;
}

}  // namespace lv::fuzz
