// The window's keyboard and gamepads turned into the game's key presses,
// through the one mapping table (input_map.h). Gamepads are SDL game
// controllers, opened when they are plugged in and closed when they go; a
// held direction repeats like a held key.
#pragma once
#include <SDL.h>

#include <deque>
#include <map>

#include "platform/input_map.h"

namespace lv {

// One key-down or key-up for the game (Form_KeyDown / Form_KeyUp).
struct KeyInput {
  bool down = true;
  int key = 0;    // the virtual-key code
  int shift = 0;  // 1 Shift, 2 Ctrl, 4 Alt
};

class DesktopControls {
 public:
  DesktopControls() = default;
  ~DesktopControls();
  DesktopControls(const DesktopControls&) = delete;
  DesktopControls& operator=(const DesktopControls&) = delete;

  void setMap(const InputMap& map) { map_ = map; }
  // Starts the game controller subsystem; false when there is none (keyboard only).
  bool start();
  // Closes the pads and the subsystem (before SDL_Quit).
  void stop();

  // Takes a keyboard or gamepad event into `out`; false when the event is neither.
  bool take(const SDL_Event& e, double nowMs, std::deque<KeyInput>& out);

  // Held gamepad directions repeat: when the next repeat is due (-1: none),
  // and the repeats that are due by `nowMs`.
  double nextRepeatMs() const;
  void repeatDue(double nowMs, std::deque<KeyInput>& out);

  // Releases every held gamepad key (the window lost focus, a pad went).
  void releaseAll(std::deque<KeyInput>& out);

  static constexpr double kRepeatDelayMs = 300;
  static constexpr double kRepeatEveryMs = 40;
  static constexpr int kAxisPress = 16000;    // a stick counts as pushed past this
  static constexpr int kAxisRelease = 8000;   // and as let go inside this

 private:
  void press(GameKey k, bool down, double nowMs, std::deque<KeyInput>& out);

  InputMap map_ = defaultInputMap();
  bool started_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  int held_[kGameKeyCount] = {};            // how many controls hold each key
  double nextRepeat_[kGameKeyCount] = {};   // for held directions
  std::map<std::pair<SDL_JoystickID, int>, int> axisState_;  // -1, 0, +1 per stick axis
};

}  // namespace lv
