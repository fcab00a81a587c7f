// The menu input mode (game mode 3): `選択中` hands the stored key to the
// handler that the sub-screen on show (`menuScreen` 1..23) has for it.
#pragma once
#include "core/game_state.h"

namespace lv {

// Runs on every tick of mode 3. At most one handler runs; afterwards the key
// is thrown away whatever the sub-screen, so unused keys have no effect. A
// `menuScreen` outside 1..23 does nothing and leaves the key stored.
void 選択中(GameState& g);

using MenuHandler = void (*)(GameState&);

// One key of a sub-screen: the handler's name and the operation; a key with
// no handler is ignored on that sub-screen.
struct KeyHandler {
  const char* name = nullptr;
  MenuHandler run = nullptr;
};

// The handlers of one sub-screen, by key.
struct ScreenHandlers {
  KeyHandler up, down, left, right, enter, shift;
};

// The handlers of sub-screen `screen` (1..23), or null outside that range.
const ScreenHandlers* screenHandlers(int screen);

}  // namespace lv
