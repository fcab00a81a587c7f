// The desktop around the game: the window's icon and scaling, gamepads,
// volumes, the keys that belong to the window (fullscreen, screenshot), and
// pausing while the window has lost the focus.
#include <SDL_mixer.h>

#include <csignal>

#include "platform/desktop_platform.h"
#include "platform/game_files.h"
#include "platform/game_paths.h"

namespace lv {
namespace {

volatile std::sig_atomic_t raiseRequested = 0;

// Writes one changed preference into the player's file, keeping the rest as it is.
bool rememberPreference(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value, std::string& error) {
  std::string text;
  readWholeFile(file, text);  // none yet: start from nothing
  const std::size_t slash = file.rfind('/');
  if (slash != std::string::npos && !makeDirectories(file.substr(0, slash))) {
    error = "cannot make the folder of " + file;
    return false;
  }
  if (!writeWholeFile(file, withIniValue(text, section, key, value))) {
    error = "cannot write " + file;
    return false;
  }
  return true;
}

}  // namespace

void DesktopPlatform::requestRaise() { raiseRequested = 1; }

void DesktopPlatform::startShell() {
  bool exists = false;
  const std::string icon = pathOf("lorvendale.png", exists);
  if (!exists || !setWindowIconFromFile(window_, icon)) log("no window icon (" + icon + ")");
  controls_.setMap(settings_.prefs.input);
  if (!controls_.start()) log(std::string("no gamepads (") + SDL_GetError() + ")");
  if (audio_) {
    music_.setVolume(settings_.prefs.musicVolume);
    Mix_Volume(-1, settings_.prefs.effectVolume * MIX_MAX_VOLUME / 100);
  }
}

bool DesktopPlatform::windowKey(const SDL_Event& e) {
  const SDL_Keycode key = e.key.keysym.sym;
  const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
  const bool fullscreenKey = key == SDLK_F11 || (key == SDLK_F4 && !alt) ||
                             (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER));
  if (!fullscreenKey && key != SDLK_F12) return false;
  if (e.type != SDL_KEYDOWN || e.key.repeat) return true;
  if (key == SDLK_F12) {
    takeScreenshot();
    return true;
  }
  const bool on = toggleFullscreen(window_);
  settings_.window.fullscreen = on;
  std::string error;
  if (!settings_.configFile.empty() &&
      !rememberPreference(settings_.configFile, "window", "fullscreen", on ? "true" : "false", error))
    log(error);
  return true;
}

void DesktopPlatform::takeScreenshot() {
  std::string path, error;
  if (saveScreenshot(settings_.screenshotDir, pictures_.onScreen(), path, error))
    log("screenshot: " + path);
  else
    log("no screenshot: " + error);
}

void DesktopPlatform::focusChanged(bool focused) {
  if (!focused) {
    if (paused_ || !settings_.prefs.pauseOnFocusLoss) return;
    paused_ = true;
    pausedAt_ = nowMs();
    if (audio_) music_.setPaused(true);
    effectStop();
    controls_.releaseAll(input_);
    return;
  }
  if (!paused_) return;
  paused_ = false;
  // Everything timed goes on from where it stood: the clocks move by the pause.
  const double d = nowMs() - pausedAt_;
  pacer_.nextTickDue += d;
  pacer_.nextShow += d;
  pacer_.tickStart += d;
  pacer_.lastShowAt += d;
  pacer_.firstShowAt += d;
  pictures_.delay(d);
  lastChangeCheck_ += d;
  const auto shift = static_cast<std::int64_t>(d);
  musicClock_.startedMs += shift;
  if (musicEndPolled_ >= 0) musicEndPolled_ += shift;
  if (audio_) music_.setPaused(false);
}

void DesktopPlatform::shellIdle() {
  if (!raiseRequested) return;
  raiseRequested = 0;
  log("another start of the game was turned away; raising this window");
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
}

}  // namespace lv
