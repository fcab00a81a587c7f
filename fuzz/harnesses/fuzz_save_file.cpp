// The save file's reader; a save it takes, saved again and read back, must
// give the very same bytes.
#include <cstdlib>

#include "fuzz_game.h"
#include "persistence/save_file.h"

using namespace lv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static test::FakePlatform& platform = fuzz::gameFiles();
  static const auto started = fuzz::startedGame(platform);
  platform.files["Save1"] = fuzz::bytesOf(data, size);
  platform.logLines.clear();
  platform.calls.clear();
  // Games that live through the run: a load sets every value a save holds.
  static const auto g = std::make_unique<GameState>();
  static const auto again = std::make_unique<GameState>();
  g->platform = again->platform = &platform;
  g->tileAttr = again->tileAttr = started->tileAttr;
  g->savePlaceCheck = again->savePlaceCheck = started->savePlaceCheck;
  if (!fileload(*g, "Save1")) return 0;
  if (!filesave(*g, "Save2")) return 0;  // a name with no Shift-JIS form
  if (!fileload(*again, "Save2") || !filesave(*again, "Save3")) std::abort();  // its own save refused
  if (platform.files["Save2"] != platform.files["Save3"]) std::abort();        // not the same bytes
  return 0;
}
