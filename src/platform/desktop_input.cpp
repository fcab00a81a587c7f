/*
 * Turns SDL keyboard and game controller events into key inputs appended to the caller's queue.
 * Keyboard events pass straight through, while buttons and sticks go through a count of how many
 * controls hold each game key. Held directions repeat on a timer the caller drives, asking
 * nextRepeatMs for the due time and calling repeatDue to queue the repeats.
 */
#include "platform/desktop_input.h"

#include "platform/desktop_keys.h"

namespace lv {
namespace {

bool isDirection(GameKey k) { return k != GameKey::Enter && k != GameKey::Shift; }

}  // namespace

DesktopControls::~DesktopControls() { stop(); }

void DesktopControls::stop() {
  // Pads are closed before their subsystem goes. Afterwards nothing is left to undo, so a second
  // call, as from the destructor, does nothing.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  pads_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  started_ = false;
}

bool DesktopControls::start() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  // Pads plugged in before the start arrive as "added" events, like later ones.
  return started_;
}

// With a button and a stick on one key, only the first press and the last release are queued. A
// release at count 0 is dropped, as happens when a button comes up after releaseAll.
void DesktopControls::press(GameKey k, bool down, double nowMs, std::deque<KeyInput>& out) {
  const int i = static_cast<int>(k);
  if (down) {
    if (held_[i]++ > 0) return;  // already held by another control
    nextRepeat_[i] = nowMs + kRepeatDelayMs;
  } else {
    if (held_[i] == 0 || --held_[i] > 0) return;
  }
  out.push_back(KeyInput{down, virtualKeyOfGameKey(k), 0});
}

bool DesktopControls::take(const SDL_Event& e, double nowMs, std::deque<KeyInput>& out) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.push_back(KeyInput{e.type == SDL_KEYDOWN, virtualKeyThroughMap(map_, e.key.keysym.sym, e.key.keysym.scancode),
                             shiftStateOf(e.key.keysym.mod)});
      return true;
    case SDL_CONTROLLERDEVICEADDED: {
      // SDL gives a device index in this event but an instance id in the removal event, so pads
      // are stored by instance id.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        if (pads_.count(id)) SDL_GameControllerClose(pad);  // opened already (counted twice at start)
        else pads_[id] = pad;
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(e.cdevice.which);
      if (it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
      }
      // What the pad held is let go; with one pad gone the others' keys go too,
      // which is the safe side (a key stuck down would walk on forever).
      releaseAll(out);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      GameKey k;
      if (gameKeyOfButton(map_, static_cast<SDL_GameControllerButton>(e.cbutton.button), k))
        press(k, e.type == SDL_CONTROLLERBUTTONDOWN, nowMs, out);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const auto axis = static_cast<SDL_GameControllerAxis>(e.caxis.axis);
      int& state = axisState_[{e.caxis.which, e.caxis.axis}];
      const int v = e.caxis.value;
      int now = state;
      // A value between the two thresholds changes nothing, so a stick trembling near one of them
      // does not flicker.
      if (v <= -kAxisPress) now = -1;
      else if (v >= kAxisPress) now = 1;
      else if (v > -kAxisRelease && v < kAxisRelease) now = 0;
      if (now == state) return true;
      GameKey k;
      // A stick thrown from one side to the other releases the old key before pressing the new
      // one.
      if (state != 0 && gameKeyOfAxis(map_, axis, state, k)) press(k, false, nowMs, out);
      if (now != 0 && gameKeyOfAxis(map_, axis, now, k)) press(k, true, nowMs, out);
      state = now;
      return true;
    }
    default:
      return false;
  }
}

// Gives the earliest due time among held directions, or -1 when none is held.
double DesktopControls::nextRepeatMs() const {
  double next = -1;
  for (int i = 0; i < kGameKeyCount; ++i)
    if (held_[i] > 0 && isDirection(static_cast<GameKey>(i)) && (next < 0 || nextRepeat_[i] < next))
      next = nextRepeat_[i];
  return next;
}

void DesktopControls::repeatDue(double nowMs, std::deque<KeyInput>& out) {
  for (int i = 0; i < kGameKeyCount; ++i) {
    const auto k = static_cast<GameKey>(i);
    if (held_[i] == 0 || !isDirection(k) || nextRepeat_[i] > nowMs) continue;
    out.push_back(KeyInput{true, virtualKeyOfGameKey(k), 0});
    // Counted from now, not from the missed due time, so a late call queues one repeat per key,
    // not a burst.
    nextRepeat_[i] = nowMs + kRepeatEveryMs;
  }
}

void DesktopControls::releaseAll(std::deque<KeyInput>& out) {
  for (int i = 0; i < kGameKeyCount; ++i) {
    if (held_[i] == 0) continue;
    held_[i] = 0;
    out.push_back(KeyInput{false, virtualKeyOfGameKey(static_cast<GameKey>(i)), 0});
  }
  // Forgetting the sides makes a stick still pushed count as a new press at its next motion.
  axisState_.clear();
}

}  // namespace lv
