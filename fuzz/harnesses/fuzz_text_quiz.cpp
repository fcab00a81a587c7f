// The reader of the quiz text\quiz.txt.
#include "fuzz_game.h"
#include "data/text_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lv::fuzz::readAsGameFile("text\\quiz.txt", data, size,
                                  [](lv::GameState& g, const std::string&) { lv::クイズデータ(g); });
}
