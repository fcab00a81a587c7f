// The save list's reader: whatever it takes holds entries the file lists
// can show and load.
#include <cstdlib>

#include "fuzz_game.h"
#include "core/persistence_state.h"
#include "persistence/save_list.h"

using namespace lv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static test::FakePlatform platform;
  platform.files["Savelist."] = fuzz::bytesOf(data, size);
  static const auto g = [] {
    auto s = std::make_unique<GameState>();
    s->platform = &platform;
    return s;
  }();
  platform.logLines.clear();
  if (!セーブ一覧読み込み(*g)) return 0;
  for (int k = 0; k <= 2; ++k) {
    const int level = g->saveLevel[k], map = g->saveMap[k];
    if (map < kEmptySaveSlot && (level < 1 || level > 64 || map < 1 || map > 55)) std::abort();
  }
  return 0;
}
