// The one table of what the player's keys and gamepad buttons mean to the
// game: each of the game's six keys (Enter, Shift and the arrows) answers to
// a list of keyboard keys (SDL key names: "Return", "Z", "Keypad 8") and of
// gamepad controls (SDL button names: "a", "start", "dpup"; the left stick as
// "-leftx", "+leftx", "-lefty", "+lefty"). Every key not in the table
// reaches the game as itself.
#pragma once
#include <SDL.h>

#include <array>
#include <string>
#include <vector>

namespace lv {

enum class GameKey { Enter, Shift, Left, Up, Right, Down };
constexpr int kGameKeyCount = 6;

struct Binding {
  GameKey key;
  const char* name;                   // its name in the preferences: "enter", "shift", "left", ...
  std::vector<std::string> keyboard;
  std::vector<std::string> gamepad;
};

using InputMap = std::array<Binding, kGameKeyCount>;

InputMap defaultInputMap();

// The game's virtual-key code of a game key: 13, 16, 37-40.
int virtualKeyOfGameKey(GameKey k);

// The binding named `name` ("enter", ...), or nullptr.
Binding* bindingNamed(InputMap& map, const std::string& name);

// Checks one name: "" when SDL knows it, else why not.
std::string checkKeyName(const std::string& name);
std::string checkPadName(const std::string& name);

// The game's virtual-key code for a keyboard key, through the table first.
int virtualKeyThroughMap(const InputMap& map, SDL_Keycode key, SDL_Scancode scancode);

// A gamepad control: a button, or one direction of a stick axis.
struct PadControl {
  bool isAxis = false;
  SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_INVALID;
  SDL_GameControllerAxis axis = SDL_CONTROLLER_AXIS_INVALID;
  int direction = 0;  // -1 or +1 for an axis
};
bool parsePadControl(const std::string& name, PadControl& out);

// The game key a gamepad control stands for; false when it stands for none.
bool gameKeyOfButton(const InputMap& map, SDL_GameControllerButton b, GameKey& out);
bool gameKeyOfAxis(const InputMap& map, SDL_GameControllerAxis a, int direction, GameKey& out);

}  // namespace lv
