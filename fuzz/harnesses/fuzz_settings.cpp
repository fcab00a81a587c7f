// The two settings files' readers: "Speed." and "fontcfg.txt" from the same
// bytes.
#include <cstdlib>

#include "fuzz_game.h"
#include "persistence/settings_files.h"

using namespace lv;

// Gives both readers the same bytes on a game kept between runs, and aborts if the font reader
// accepts an offset outside -10 to 10.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static test::FakePlatform platform;
  platform.files["Speed."] = fuzz::bytesOf(data, size);
  platform.files["fontcfg.txt"] = platform.files["Speed."];
  static const auto g = [] {
    auto s = std::make_unique<GameState>();
    s->platform = &platform;
    return s;
  }();
  // The platform outlives the call, so log lines would pile up across inputs.
  platform.logLines.clear();
  readSpeedFile(*g);
  if (フォント設定読み込み(*g) && (g->fontOffsetX < -10 || g->fontOffsetX > 10 || g->fontOffsetY < -10 ||
                                   g->fontOffsetY > 10))
    std::abort();
  return 0;
}
