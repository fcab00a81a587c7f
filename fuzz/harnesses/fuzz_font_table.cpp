// The reader of font\word_t., the bitmap font's character table.
#include "fuzz_game.h"
#include "presentation/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lv::fuzz::readAsGameFile("font\\word_t.", data, size,
                                  [](lv::GameState& g, const std::string&) { lv::readFontTable(g); });
}
