// The platform for automated runs: a virtual clock that the runner advances,
// no window and no sound device. Every music and effect call is recorded
// with the tick and the virtual time it came at; the music device answers
// "stopped" once the piece's real length has passed on the virtual clock.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder_platform.h"
#include "platform/music_clock.h"

namespace lv {

struct SoundCall {
  long tick = 0;          // ticks fired before the call
  std::int64_t ms = 0;    // virtual time of the call
  std::string call;       // "musicOpen", "effectPlay", ...
  std::vector<std::string> args;
  bool ok = true;         // what the call answered (open and play can fail)
};

class HeadlessPlatform : public FolderPlatform {
 public:
  using FolderPlatform::FolderPlatform;

  bool musicOpen(const std::string& gameName) override;
  bool musicPlay() override;
  bool musicStatus(std::string& mode) override;
  void musicSeekStart() override;
  void musicStop() override;
  void musicClose() override;
  void effectPlay(const std::string& gameName) override;
  void effectStop() override;
  void windowCopied(const GameState&) override { ++windowCopies; }
  bool nextCopySeen() const override { return false; }

  // The runner's side.
  std::int64_t nowMs = 0;
  long tick = 0;
  long windowCopies = 0;
  std::vector<SoundCall> sounds;
  // The sound calls as JSON lines.
  std::string soundsJsonLines() const;

 private:
  void record(const std::string& call, std::vector<std::string> args = {}, bool ok = true);
  MusicClock music_;
};

}  // namespace lv
