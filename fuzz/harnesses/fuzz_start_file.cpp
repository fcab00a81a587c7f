// The reader of the start-position file.
#include "fuzz_game.h"
#include "field/map_files.h"

// The parser gets the bytes directly; the name passed with them matches the one they are stored
// under.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lv::fuzz::readAsGameFile("map\\data\\st_pos1.", data, size,
                                  [](lv::GameState& g, const std::string& bytes) { lv::readStartFile(g, "map\\data\\st_pos1.", bytes); });
}
