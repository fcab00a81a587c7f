// Music and sound effects over the platform's music device and effect player.
#pragma once
#include <string>

#include "core/game_state.h"

namespace lv {

// Plays the music file `midinam`, once or (repeat 1) over and over.
void Midiplay(GameState& g, const std::string& midinam, int repeat);
// Stops and closes the music.
void Midistop(GameState& g);
// The 1 ms music poll of the timer Timer1.
void Timer1_Timer(GameState& g);
// Plays the music of map `MIDI_ID` (the sailing piece on a boat).
void f_bgm(GameState& g, int MIDI_ID);
// Plays sound effect `effect`.
void Soundpl(GameState& g, Sound effect);
// Stops the sound effect that plays.
void Soundst(GameState& g);

}  // namespace lv
