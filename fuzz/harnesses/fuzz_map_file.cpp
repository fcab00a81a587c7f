// The reader of the map file.
#include "fuzz_game.h"
#include "field/map_files.h"

// Only AssetError is swallowed as a refusal of the input; any other exception escapes and ends the
// run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lv::fuzz::readAsGameFile("map\\data\\map1.", data, size,
                                  [](lv::GameState& g, const std::string& bytes) { lv::readMapFile(g, "map\\data\\map1.", bytes); });
}
