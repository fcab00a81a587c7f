// The reader of the tile attribute file.
#include "fuzz_game.h"
#include "field/map_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lv::fuzz::readAsGameFile("map\\attr.", data, size,
                                  [](lv::GameState& g, const std::string& bytes) { lv::readAttrFile(g, "map\\attr.", bytes); });
}
