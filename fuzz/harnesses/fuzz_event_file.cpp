// The event file's reader: it reads or throws AssetError, nothing else.
#include "field/map_files.h"
#include "fuzz_game.h"

using namespace lv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto g = std::make_unique<GameState>();
  const std::string bytes = fuzz::bytesOf(data, size);
  try {
    readEventFile(*g, "map\\\\data\\\\event1.", bytes);
  } catch (const AssetError&) {
  }
  return 0;
}
