// Music and sound effects over the platform's music device and effect player.
#pragma once
#include <string>

#include "core/game_state.h"

namespace lv {

void Midiplay(GameState& g, const std::string& midinam, int 音楽リピート);
void Midistop(GameState& g);
// The 1 ms music poll of the timer Timer1.
void Timer1_Timer(GameState& g);
void f_bgm(GameState& g, int MIDI_ID);
void Soundpl(GameState& g, Sound 効果音ID);
void Soundst(GameState& g);

}  // namespace lv
