// The bitmap font's character table "font\word_t.": it reads or throws AssetError.
#include "fuzz_game.h"
#include "presentation/text.h"

using namespace lv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static test::FakePlatform platform;
  static auto g = [] {
    auto s = std::make_unique<GameState>();
    s->platform = &platform;
    return s;
  }();
  platform.files["font\\word_t."] = fuzz::bytesOf(data, size);
  try {
    readFontTable(*g);
  } catch (const AssetError&) {
  }
  return 0;
}
