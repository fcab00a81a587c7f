#include <gtest/gtest.h>

#include <set>

#include "platform/desktop_keys.h"

namespace lv {
namespace {

TEST(DesktopKeys, TheSixGameKeysHaveTheirCodes) {
  struct Case {
    SDL_Keycode key;
    SDL_Scancode scancode;
    int code;
  };
  const Case cases[] = {
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 13}, {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16}, {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},     {SDLK_UP, SDL_SCANCODE_UP, 38},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},   {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
      {SDLK_a, SDL_SCANCODE_A, 'A'},          {SDLK_z, SDL_SCANCODE_Z, 'Z'},
  };
  for (const Case& c : cases) EXPECT_EQ(virtualKeyOf(c.key, c.scancode), c.code) << SDL_GetKeyName(c.key);
}

TEST(DesktopKeys, EveryOtherKeyIsANonZeroCodeOfItsOwn) {
  std::set<int> seen;
  for (int s = SDL_SCANCODE_A; s < SDL_NUM_SCANCODES; ++s) {
    const auto scancode = static_cast<SDL_Scancode>(s);
    const SDL_Keycode key = SDL_GetKeyFromScancode(scancode);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_LSHIFT || key == SDLK_RSHIFT) continue;
    const int code = virtualKeyOf(key, scancode);
    EXPECT_NE(code, 0) << s;
    EXPECT_TRUE(seen.insert(code).second) << "scan code " << s << " shares code " << code;
  }
  EXPECT_NE(virtualKeyOf(SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN), 0);
  EXPECT_EQ(shiftStateOf(KMOD_LSHIFT), 1);
  EXPECT_EQ(shiftStateOf(KMOD_RSHIFT | KMOD_LCTRL), 3);
  EXPECT_EQ(shiftStateOf(KMOD_NONE), 0);
}

}  // namespace
}  // namespace lv
