/*
 * Turns keyboard keys and gamepad controls into the game's keys by searching a table of bindings.
 * The table holds SDL names, which are parsed anew at each lookup, so an edited binding takes
 * effect at once. Bindings are searched in table order, and the first that names the control wins
 * when two share it.
 */
#include "platform/input_map.h"

#include "platform/desktop_keys.h"

namespace lv {

InputMap defaultInputMap() {
  return {{
      {GameKey::Enter, "enter", {"Return", "Keypad Enter", "Z", "Space"}, {"a", "start"}},
      {GameKey::Shift, "shift", {"Left Shift", "Right Shift", "X", "Escape"}, {"b"}},
      {GameKey::Left, "left", {"Left", "Keypad 4"}, {"dpleft", "-leftx"}},
      {GameKey::Up, "up", {"Up", "Keypad 8"}, {"dpup", "-lefty"}},
      {GameKey::Right, "right", {"Right", "Keypad 6"}, {"dpright", "+leftx"}},
      {GameKey::Down, "down", {"Down", "Keypad 2"}, {"dpdown", "+lefty"}},
  }};
}

int virtualKeyOfGameKey(GameKey k) {
  switch (k) {
    case GameKey::Enter: return 13;
    case GameKey::Shift: return 16;
    case GameKey::Left: return 37;
    case GameKey::Up: return 38;
    case GameKey::Right: return 39;
    case GameKey::Down: return 40;
  }
  return 0;
}

// The pointer leads into `map` itself: changes through it alter the table, and it is good only
// while that map lives. Case is ignored, so "Enter" finds "enter".
Binding* bindingNamed(InputMap& map, const std::string& name) {
  for (Binding& b : map)
    if (SDL_strcasecmp(b.name, name.c_str()) == 0) return &b;
  return nullptr;
}

std::string checkKeyName(const std::string& name) {
  if (SDL_GetKeyFromName(name.c_str()) == SDLK_UNKNOWN) return "no key is called \"" + name + "\"";
  return {};
}

bool parsePadControl(const std::string& name, PadControl& out) {
  out = PadControl{};
  // A sign marks an axis and must have a name after it: "-leftx" gives the axis leftx with
  // direction -1. A lone "-" is looked up as a button name instead.
  if (name.size() > 1 && (name[0] == '-' || name[0] == '+')) {
    out.axis = SDL_GameControllerGetAxisFromString(name.c_str() + 1);
    out.direction = name[0] == '-' ? -1 : 1;
    out.isAxis = true;
    return out.axis != SDL_CONTROLLER_AXIS_INVALID;
  }
  out.button = SDL_GameControllerGetButtonFromString(name.c_str());
  return out.button != SDL_CONTROLLER_BUTTON_INVALID;
}

std::string checkPadName(const std::string& name) {
  PadControl c;
  if (!parsePadControl(name, c)) return "no gamepad control is called \"" + name + "\"";
  return {};
}

// Z in the default table gives 13 through Enter. If Return (scancode 40) is bound to nothing and
// virtualKeyOf gives 13 for it, the result is 256 + 40 = 296, which lies clear of the game keys'
// codes, 13 to 40.
int virtualKeyThroughMap(const InputMap& map, SDL_Keycode key, SDL_Scancode scancode) {
  for (const Binding& b : map)
    for (const std::string& name : b.keyboard)
      if (SDL_GetKeyFromName(name.c_str()) == key) return virtualKeyOfGameKey(b.key);
  const int code = virtualKeyOf(key, scancode);
  // A key the table took away from a game key is an ordinary key now.
  for (const Binding& b : map)
    if (code == virtualKeyOfGameKey(b.key)) return 256 + static_cast<int>(scancode);
  return code;
}

bool gameKeyOfButton(const InputMap& map, SDL_GameControllerButton button, GameKey& out) {
  for (const Binding& b : map)
    for (const std::string& name : b.gamepad) {
      PadControl c;
      // A name that does not parse is passed over, so one bad entry does not stop the rest of its
      // list from working.
      if (parsePadControl(name, c) && !c.isAxis && c.button == button) {
        out = b.key;
        return true;
      }
    }
  return false;
}

// `direction` must be exactly -1 or 1, as it is compared with the sign parsed from the name. `out`
// is untouched when nothing matches.
bool gameKeyOfAxis(const InputMap& map, SDL_GameControllerAxis axis, int direction, GameKey& out) {
  for (const Binding& b : map)
    for (const std::string& name : b.gamepad) {
      PadControl c;
      if (parsePadControl(name, c) && c.isAxis && c.axis == axis && c.direction == direction) {
        out = b.key;
        return true;
      }
    }
  return false;
}

}  // namespace lv
