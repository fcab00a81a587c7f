// The reader of text\scenario.txt: it reads or throws AssetError.
#include "data/text_tables.h"
#include "fuzz_game.h"

using namespace lv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static test::FakePlatform platform;
  static auto g = [] {
    auto s = std::make_unique<GameState>();
    s->platform = &platform;
    s->currencyUnit = "G";
    return s;
  }();
  platform.files["text\\scenario.txt"] = fuzz::bytesOf(data, size);
  try {
    シナリオデータ(*g);
  } catch (const AssetError&) {
  }
  return 0;
}
