// Builds small Standard MIDI Files for tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace lv::test {

inline std::string varLen(std::uint32_t v) {
  std::string out(1, static_cast<char>(v & 0x7F));
  while (v >>= 7) out.insert(out.begin(), static_cast<char>(0x80 | (v & 0x7F)));
  return out;
}
inline std::string be(std::uint32_t v, int n) {
  std::string out;
  for (int i = n - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

struct MidiTrack {
  std::string events;
  void add(std::uint32_t delta, const std::string& event) { events += varLen(delta) + event; }
  void tempo(std::uint32_t delta, std::uint32_t usPerQuarter) { add(delta, "\xFF\x51\x03" + be(usPerQuarter, 3)); }
  void note(std::uint32_t delta, int key, std::uint32_t length, int channel = 0) {
    add(delta, std::string{static_cast<char>(0x90 | channel), static_cast<char>(key), 100});
    add(length, std::string{static_cast<char>(0x80 | channel), static_cast<char>(key), 0});
  }
  void end(std::uint32_t delta) { add(delta, std::string("\xFF\x2F\x00", 3)); }
};

inline std::string midiFile(int format, int division, const std::vector<MidiTrack>& tracks) {
  std::string out = "MThd" + be(6, 4) + be(format, 2) + be(static_cast<std::uint32_t>(tracks.size()), 2) +
                    be(static_cast<std::uint32_t>(division), 2);
  for (const MidiTrack& t : tracks) out += "MTrk" + be(static_cast<std::uint32_t>(t.events.size()), 4) + t.events;
  return out;
}

// A piece of `notes` quarter notes at 120 beats a minute (500 ms each), a
// program change to a piano first.
inline std::string simplePiece(int notes) {
  MidiTrack t;
  t.add(0, std::string("\xC0\x00", 2));
  for (int i = 0; i < notes; ++i) t.note(0, 60 + 2 * i, 480);
  t.end(0);
  return midiFile(0, 480, {t});
}

}  // namespace lv::test
