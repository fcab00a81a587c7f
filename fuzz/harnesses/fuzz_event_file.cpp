// The reader of the event file.
#include "fuzz_game.h"
#include "field/map_files.h"

// Parses each input into one game kept for the whole run, so values from earlier inputs may
// remain.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lv::fuzz::readAsGameFile("map\\data\\event1.", data, size,
                                  [](lv::GameState& g, const std::string& bytes) { lv::readEventFile(g, "map\\data\\event1.", bytes); });
}
