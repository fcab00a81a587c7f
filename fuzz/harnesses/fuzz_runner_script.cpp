// The runner's script reader: lines split into words (quotes, escapes,
// comments) and key names read, or a ScriptError.
#include <sstream>

#include "fuzz_game.h"
#include "platform/runner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(lv::fuzz::bytesOf(data, size));
  for (std::string line; std::getline(in, line);) {
    try {
      const std::vector<std::string> words = lv::splitScriptLine(line);
      for (std::size_t i = 1; i < words.size(); ++i) lv::virtualKeyOf(words[i]);
    } catch (const lv::ScriptError&) {
    }
  }
  return 0;
}
