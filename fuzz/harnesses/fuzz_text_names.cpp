// The reader of the names text\names.txt.
#include "fuzz_game.h"
#include "data/text_tables.h"

// namesData takes no bytes, so the input reaches it through the platform's file of that name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lv::fuzz::readAsGameFile("text\\names.txt", data, size,
                                  [](lv::GameState& g, const std::string&) { lv::namesData(g); });
}
