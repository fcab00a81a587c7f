// The window's keys as the game's virtual-key codes: Enter 13 (either
// Enter key), Shift 16 (either shift key), the arrows 37-40, letters and
// digits their upper-case characters, and every other key a non-zero code
// of its own (256 and up, from its scan code).
#pragma once
#include <SDL.h>

namespace lv {

int virtualKeyOf(SDL_Keycode key, SDL_Scancode scancode);
// The Shift argument of the key events: 1 Shift, 2 Ctrl, 4 Alt held.
int shiftStateOf(Uint16 mod);

}  // namespace lv
