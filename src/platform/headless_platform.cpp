/*
 * Stands in for a sound device by checking the files, timing the music on a virtual clock and
 * logging the calls. musicOpen measures the piece and hands its length to music_, which
 * musicStatus later compares with nowMs. The other music and effect calls go through record, which
 * stamps them with the current tick and nowMs, so both must be up to date before the game calls
 * in.
 */
#include "platform/headless_platform.h"

#include "platform/game_files.h"
#include "platform/json_text.h"
#include "platform/midi_length.h"

namespace lv {

void HeadlessPlatform::record(const std::string& call, std::vector<std::string> args, bool ok) {
  sounds.push_back({tick, nowMs, call, std::move(args), ok});
}

bool HeadlessPlatform::musicOpen(const std::string& gameName) {
  music_.closed();  // the piece open before goes first, whether this one opens or not
  bool exists = false;
  const std::string path = pathOf(gameName, exists);
  std::string bytes, error;
  // A negative length means "cannot be played". It stays -1 for a missing or unreadable file, so
  // one test below covers every failure.
  double length = -1;
  if (!exists) {
    logOnce("music file not found: " + (path.empty() ? gameName : path));
  } else if (!readWholeFile(path, bytes, error)) {
    logOnce(error);
  } else if ((length = midiLengthMs(bytes, error)) < 0) {
    logOnce("cannot play " + path + ": " + error);
  }
  const bool ok = length >= 0;
  if (ok) music_.opened(length);
  record("musicOpen", {gameName}, ok);
  return ok;
}

bool HeadlessPlatform::musicPlay() {
  music_.started(nowMs);
  record("musicPlay", {}, music_.open);
  return music_.open;
}

bool HeadlessPlatform::musicStatus(std::string& mode) {
  // With no piece open, `mode` keeps the caller's value. Status queries are not recorded, so
  // polling adds nothing to the log.
  if (!music_.open) return false;
  mode = music_.stoppedAt(nowMs) ? "stopped" : "playing";
  return true;
}

void HeadlessPlatform::musicSeekStart() {
  music_.halted();
  record("musicSeekStart");
}

void HeadlessPlatform::musicStop() {
  music_.halted();
  record("musicStop");
}

void HeadlessPlatform::musicClose() {
  music_.closed();
  record("musicClose");
}

void HeadlessPlatform::effectPlay(const std::string& gameName) {
  bool exists = false;
  const std::string path = pathOf(gameName, exists);
  if (!exists) logOnce("sound effect not found: " + (path.empty() ? gameName : path));
  // The log gets the name as the game wrote it, not the resolved path, so it does not vary with
  // the game folder's location.
  record("effectPlay", {gameName}, exists);
}

void HeadlessPlatform::effectStop() { record("effectStop"); }

std::string HeadlessPlatform::soundsJsonLines() const {
  std::string out;
  for (const SoundCall& s : sounds)
    out += jsonDump({{"tick", s.tick}, {"ms", s.ms}, {"call", s.call}, {"args", s.args}, {"ok", s.ok}}) + "\n";
  return out;
}

}  // namespace lv
