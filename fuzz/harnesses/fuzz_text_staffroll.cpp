// The reader of the staff roll text\staffroll.txt.
#include "fuzz_game.h"
#include "data/text_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lv::fuzz::readAsGameFile("text\\staffroll.txt", data, size,
                                  [](lv::GameState& g, const std::string&) { lv::staffRollData(g); });
}
