// The text renderer and its markup, on a started game: any UTF-8 or not,
// drawn into the message window and a run-time sized list window.
#include "fuzz_game.h"
#include "core/presentation_state.h"
#include "presentation/text.h"

using namespace lv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static test::FakePlatform& platform = fuzz::gameFiles();
  static const auto g = fuzz::startedGame(platform);
  if (size > 4096) return 0;  // a message is a line or a few
  platform.calls.clear();
  platform.logLines.clear();
  const std::string text = fuzz::bytesOf(data, size);
  Fprces(*g, 0, 0, text, kMsgbxSlot);
  Fprces(*g, 8, 40, text, kMsgbx3Slot);
  return 0;
}
