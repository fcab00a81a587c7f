// How long a Standard MIDI File plays: the time of its last End of Track,
// through the tempo map. The music device answers "stopped" at that moment
// (a synthesizer keeps sounding its release tail for seconds after it).
#pragma once
#include <string>

namespace lv {

// Length in milliseconds of the MIDI file held in `bytes`; -1 and `error`
// set when the bytes are not a MIDI file we can read.
double midiLengthMs(const std::string& bytes, std::string& error);

}  // namespace lv
