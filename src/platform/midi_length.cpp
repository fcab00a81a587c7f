#include "platform/midi_length.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace lv {
namespace {

struct Reader {
  const std::string& b;
  std::size_t pos;
  std::size_t end;
  bool ok = true;

  int byte() {
    if (pos >= end) {
      ok = false;
      return 0;
    }
    return static_cast<unsigned char>(b[pos++]);
  }
  std::uint32_t be(int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<std::uint32_t>(byte());
    return v;
  }
  std::uint32_t varLen() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const int c = byte();
      v = (v << 7) | static_cast<std::uint32_t>(c & 0x7F);
      if (!(c & 0x80)) return v;
    }
    ok = false;  // more than four bytes is not a MIDI length
    return v;
  }
  void skip(std::uint32_t n) {
    if (n > end - pos) {
      ok = false;
      pos = end;
    } else {
      pos += n;
    }
  }
};

// Reads one track; returns its end in ticks and adds its tempo changes.
bool readTrack(Reader& r, std::uint64_t& endTick, std::map<std::uint64_t, std::uint32_t>& tempos,
               std::string& error) {
  std::uint64_t tick = 0;
  int status = 0;
  while (r.pos < r.end) {
    tick += r.varLen();
    int c = r.byte();
    if (c < 0x80) {  // running status: the byte is the first data byte
      if (status == 0) {
        error = "data byte without a status";
        return false;
      }
      --r.pos;
      c = status;
    }
    if (c == 0xFF) {
      const int type = r.byte();
      const std::uint32_t len = r.varLen();
      if (type == 0x51 && len == 3) {
        tempos[tick] = r.be(3);
      } else {
        r.skip(len);
      }
      if (type == 0x2F) break;  // End of Track
    } else if (c == 0xF0 || c == 0xF7) {
      r.skip(r.varLen());
    } else {
      status = c;
      const int kind = c & 0xF0;
      r.skip(kind == 0xC0 || kind == 0xD0 ? 1 : 2);
    }
    if (!r.ok) break;
  }
  if (!r.ok) {
    error = "a track ends in the middle of an event";
    return false;
  }
  endTick = tick;
  return true;
}

}  // namespace

double midiLengthMs(const std::string& bytes, std::string& error) {
  Reader r{bytes, 0, bytes.size()};
  if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0) {
    error = "not a MIDI file (no MThd header)";
    return -1;
  }
  r.pos = 4;
  const std::uint32_t headerLen = r.be(4);
  if (headerLen < 6 || headerLen > bytes.size() - 8) {
    error = "bad MIDI header length";
    return -1;
  }
  const std::uint32_t format = r.be(2);  // 2: the tracks play one after another
  const std::uint32_t tracks = r.be(2);
  const std::uint32_t division = r.be(2);
  r.pos = 8 + headerLen;
  if (division == 0) {
    error = "MIDI header gives no time division";
    return -1;
  }

  std::map<std::uint64_t, std::uint32_t> tempos;  // tick -> microseconds per quarter note
  std::uint64_t endTick = 0;
  std::uint64_t sequenceStart = 0;  // format 2: tracks play one after another
  for (std::uint32_t t = 0; t < tracks; ++t) {
    Reader chunk{bytes, r.pos, bytes.size()};
    if (bytes.size() - r.pos < 8) {
      error = "MIDI file has fewer tracks than its header says";
      return -1;
    }
    const bool isTrack = bytes.compare(r.pos, 4, "MTrk") == 0;
    chunk.pos += 4;
    const std::uint32_t len = chunk.be(4);
    if (len > bytes.size() - chunk.pos) {
      error = "MIDI track runs past the end of the file";
      return -1;
    }
    r.pos = chunk.pos + len;
    if (!isTrack) {  // unknown chunks are skipped, as the format allows
      --t;
      continue;
    }
    Reader track{bytes, chunk.pos, chunk.pos + len};
    std::uint64_t trackEnd = 0;
    std::map<std::uint64_t, std::uint32_t> trackTempos;
    if (!readTrack(track, trackEnd, trackTempos, error)) {
      error = "MIDI track " + std::to_string(t + 1) + ": " + error;
      return -1;
    }
    const std::uint64_t offset = format == 2 ? sequenceStart : 0;
    for (auto [tick, tempo] : trackTempos) tempos[tick + offset] = tempo;
    endTick = std::max(endTick, trackEnd + offset);
    sequenceStart += trackEnd;
  }

  if (division & 0x8000) {  // SMPTE: frames per second and ticks per frame
    const int fps = -static_cast<std::int8_t>(division >> 8);
    const int perFrame = static_cast<int>(division & 0xFF);
    if (fps <= 0 || perFrame == 0) {
      error = "bad SMPTE time division";
      return -1;
    }
    return static_cast<double>(endTick) * 1000.0 / (fps * perFrame);
  }
  double ms = 0;
  std::uint64_t at = 0;
  std::uint32_t tempo = 500000;  // 120 beats a minute until a tempo event says otherwise
  for (auto [tick, next] : tempos) {
    if (tick >= endTick) break;
    ms += static_cast<double>(tick - at) * tempo / 1000.0 / division;
    at = tick;
    tempo = next;
  }
  ms += static_cast<double>(endTick - at) * tempo / 1000.0 / division;
  return ms;
}

}  // namespace lv
