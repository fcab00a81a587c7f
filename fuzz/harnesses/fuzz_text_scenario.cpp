// The reader of the scenario table text\scenario.txt.
#include "fuzz_game.h"
#include "data/text_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lv::fuzz::readAsGameFile("text\\scenario.txt", data, size,
                                  [](lv::GameState& g, const std::string&) { lv::シナリオデータ(g); });
}
