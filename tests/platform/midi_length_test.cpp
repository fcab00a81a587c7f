#include <gtest/gtest.h>

#include "midi_writer.h"
#include "platform/midi_length.h"

namespace lv {
namespace {

using test::MidiTrack;

TEST(MidiLength, FollowsTheTempoMapToTheLastEndOfTrack) {
  // Track 1 holds the tempo map: 4 beats at 120 bpm, then 4 at 60 bpm.
  MidiTrack tempo;
  tempo.tempo(0, 500000);
  tempo.tempo(4 * 96, 1000000);
  tempo.end(0);
  // Track 2 plays 8 beats (running status for the note-offs), then rests 1 beat.
  MidiTrack notes;
  notes.add(0, std::string("\x90\x3C\x64", 3));
  notes.add(8 * 96, std::string("\x3C\x00", 2));
  notes.end(96);
  std::string error;
  // 4 * 500 + 4 * 1000 + 1 * 1000 ms.
  EXPECT_DOUBLE_EQ(midiLengthMs(test::midiFile(1, 96, {tempo, notes}), error), 7000.0) << error;
}

TEST(MidiLength, DefaultTempoSmpteAndSequentialTracks) {
  MidiTrack t;
  t.note(0, 60, 480);
  t.add(0, std::string("\xF0\x03\x43\x12\xF7", 5));  // a SysEx in passing
  t.end(0);
  std::string error;
  EXPECT_DOUBLE_EQ(midiLengthMs(test::midiFile(0, 480, {t}), error), 500.0);  // 120 bpm until told
  // 25 frames a second, 40 ticks a frame: 480 ticks are 480 ms.
  EXPECT_DOUBLE_EQ(midiLengthMs(test::midiFile(0, 0xE728, {t}), error), 480.0);
  // Format 2: the tracks play one after another.
  EXPECT_DOUBLE_EQ(midiLengthMs(test::midiFile(2, 480, {t, t}), error), 1000.0);
}

TEST(MidiLength, DamagedFilesAreReportedNotRead) {
  const std::string good = test::simplePiece(2);
  const std::string cases[] = {
      "",
      "RIFF....WAVEfmt ",
      good.substr(0, 20),                       // the track cut short
      good.substr(0, good.size() - 3),          // the last event cut in half
      test::midiFile(0, 0, {}),                 // no time division
      "MThd" + test::be(6, 4) + test::be(0, 2) + test::be(2, 2) + test::be(96, 2),  // tracks missing
  };
  for (const std::string& bytes : cases) {
    std::string error;
    EXPECT_LT(midiLengthMs(bytes, error), 0) << bytes.size();
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace lv
