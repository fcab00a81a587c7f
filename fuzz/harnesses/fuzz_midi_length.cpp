// The MIDI length reader: a length of 0 or more, or -1 with a reason.
#include <cstdlib>

#include "fuzz_game.h"
#include "platform/midi_length.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const double ms = lv::midiLengthMs(lv::fuzz::bytesOf(data, size), error);
  if (ms < 0 && (ms != -1 || error.empty())) std::abort();
  return 0;
}
