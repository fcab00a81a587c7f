// The music device's answer to "status bgm mode", kept by a clock: a piece
// that was started is "playing" until its real length has passed, then
// "stopped". Shared by the desktop (wall clock) and the headless platform
// (virtual clock), so both stop a piece at the same point of its score.
#pragma once
#include <cstdint>
#include <string>

namespace lv {

struct MusicClock {
  bool open = false;
  bool playing = false;
  double lengthMs = -1;       // -1: no piece open
  std::int64_t startedMs = 0;

  void opened(double length) { open = true; playing = false; lengthMs = length; }
  void started(std::int64_t nowMs) { playing = open; startedMs = nowMs; }
  void halted() { playing = false; }
  void closed() { open = false; playing = false; lengthMs = -1; }

  bool stoppedAt(std::int64_t nowMs) const {
    return !playing || (lengthMs >= 0 && static_cast<double>(nowMs - startedMs) >= lengthMs);
  }
  // When the answer will turn to "stopped"; -1 when it cannot be told.
  std::int64_t endMs() const {
    if (!playing || lengthMs < 0) return -1;
    return startedMs + static_cast<std::int64_t>(lengthMs + 0.999);
  }
};

}  // namespace lv
