// The reader of text\quiz.txt: it reads or throws AssetError.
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
  platform.files["text\\quiz.txt"] = fuzz::bytesOf(data, size);
  try {
    クイズデータ(*g);
  } catch (const AssetError&) {
  }
  return 0;
}
