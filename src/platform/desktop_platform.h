// The desktop platform: an SDL window, SDL_mixer music (FluidSynth with an
// installed General MIDI soundfont) and effects, and the pacing of ticks and
// pictures (frame_pacer.h). runDesktop() is the window's event loop.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/desktop_audio.h"
#include "platform/desktop_input.h"
#include "platform/desktop_video.h"
#include "platform/desktop_window.h"
#include "platform/folder_platform.h"
#include "platform/frame_pacer.h"
#include "platform/music_clock.h"
#include "platform/preferences.h"

struct Mix_Chunk;

namespace lv {

// What the player chose for this run: preferences, with the command line's word over them.
struct DesktopSettings {
  WindowChoice window;
  Preferences prefs;
  std::string soundFont;      // --soundfont, or ""
  std::string configFile;     // where a changed preference is written
  std::string screenshotDir;  // F12
};

class DesktopPlatform : public FolderPlatform {
 public:
  explicit DesktopPlatform(std::string gameDir, std::string saveDir = {}, DesktopSettings settings = {});
  ~DesktopPlatform() override;

  // Shows the window, black, then opens the sound device (muted, said once,
  // when there is none). False with `error` when there is no display.
  bool start(std::string& error);

  void musicWillRepeat(bool repeat) override { musicRepeats_ = repeat; }
  bool musicOpen(const std::string& gameName) override;
  bool musicPlay() override;
  bool musicStatus(std::string& mode) override;
  void musicSeekStart() override;
  void musicStop() override;
  void musicClose() override;
  void effectPlay(const std::string& gameName) override;
  void effectStop() override;
  void windowCopied(const GameState& g) override;
  void windowFlashed(const GameState& g) override;
  bool nextCopySeen() const override { return !inTick_ || pictures_.wouldCompose(pacer_.nextCopyAt()); }

  // Shows the window and runs the game until it is closed; returns the exit status.
  int run(GameState& g);

  // Milliseconds on the loop's clock.
  static double nowMs();

  SDL_Window* window() const { return window_; }
  // Asks the loop to bring the window to the front (from a signal handler: it only sets a flag).
  static void requestRaise();

 private:
  bool presentDue(double now);
  void deliverInput(GameState& g);
  void handleEvent(const SDL_Event& e, bool& quit);
  std::string soundFont();
  // The desktop around the game (desktop_shell.cpp): icon, scaling, gamepads,
  // volumes; the window's own keys; pausing while the window is away.
  void startShell();
  bool windowKey(const SDL_Event& e);
  void focusChanged(bool focused);
  void shellIdle();
  void takeScreenshot();

  SDL_Window* window_ = nullptr;
  Presenter presenter_;
  double refreshMs_ = 1000.0 / 60;
  double lastPresent_ = -1e9;
  double lastChangeCheck_ = -1e9;
  double changeCheckMs_ = FramePacer::kChangeCheckMs;
  FramePacer pacer_;
  PictureQueue pictures_;
  std::deque<KeyInput> input_;
  bool inTick_ = false;
  DesktopSettings settings_;
  DesktopControls controls_;
  bool paused_ = false;
  double pausedAt_ = 0;

  bool audio_ = false;
  MusicEngine music_;
  bool musicRepeats_ = false;
  MusicClock musicClock_;
  std::int64_t musicEndPolled_ = -1;
  std::map<std::string, Mix_Chunk*> effects_;
};

}  // namespace lv
