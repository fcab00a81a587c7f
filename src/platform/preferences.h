// The player's preferences, kept in lorvendale.ini (read with inih):
//
//   [window]
//   scale = 2            ; 0 or absent: the largest that fits the screen
//   fullscreen = false
//   smooth = false       ; true: smooth scaling at any size instead of whole multiples
//   [game]
//   pause_on_focus_loss = true
//   [sound]
//   music_volume = 100   ; 0 to 100
//   effect_volume = 100
//   soundfont = /usr/share/sounds/sf2/FluidR3_GM.sf2
//   [keys]               ; the game's keys: a comma-separated list of SDL key names
//   enter = Return, Keypad Enter, Z, Space
//   [gamepad]            ; the same with gamepad buttons and stick directions
//   enter = a, start
//
// These are not the game's own files: the game's settings stay in Speed.
// and fontcfg.txt. A malformed line is reported with its number and
// ignored; the file is written only when the player changes something.
#pragma once
#include <string>
#include <vector>

#include "platform/input_map.h"

namespace lv {

struct Preferences {
  int scale = 0;
  bool fullscreen = false;
  bool smooth = false;
  bool pauseOnFocusLoss = true;
  int musicVolume = 100;
  int effectVolume = 100;
  std::string soundFont;
  InputMap input = defaultInputMap();
};

// Reads preferences from the text of an ini file. Each malformed line adds
// "FILE line N: why" to `problems` and is otherwise ignored.
Preferences parsePreferences(const std::string& text, const std::string& fileName,
                             std::vector<std::string>& problems);

// The file's text with `key` in `section` set to `value`: the line is
// replaced where it is, or added to its section (made at the end if need
// be); every other line, comments included, stays as the player wrote it.
std::string withIniValue(const std::string& text, const std::string& section, const std::string& key,
                         const std::string& value);

}  // namespace lv
