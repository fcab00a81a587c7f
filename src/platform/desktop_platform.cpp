#include "platform/desktop_platform.h"

#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/main_loop.h"
#include "platform/game_files.h"
#include "platform/game_paths.h"
#include "platform/midi_length.h"
#include "presentation/screen.h"
#include "presentation/sound.h"

namespace lv {
namespace {

constexpr const char* kCaption = "Ｌｏｒｖｅｎｄａｌｅ";
constexpr int kEffectChannel = 0;
// General MIDI soundfonts in order of preference (FluidR3 sounds best).
const char* const kSoundFonts[] = {
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf3/FluidR3_GM.sf3",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

bool fileIsThere(const char* path) {
  SDL_RWops* f = SDL_RWFromFile(path, "rb");
  if (!f) return false;
  SDL_RWclose(f);
  return true;
}

}  // namespace

double DesktopPlatform::nowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

DesktopPlatform::DesktopPlatform(std::string gameDir, std::string saveDir, DesktopSettings settings)
    : FolderPlatform(std::move(gameDir), std::move(saveDir)), settings_(std::move(settings)) {}

DesktopPlatform::~DesktopPlatform() {
  if (audio_) {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : effects_)
      if (chunk) Mix_FreeChunk(chunk);
    music_.shutDown();  // unhooks before the device closes
    Mix_CloseAudio();
    Mix_Quit();
  }
  controls_.stop();
  presenter_.close();  // before its window goes
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

std::string DesktopPlatform::soundFont() {
  // The player's word first: --soundfont, then SDL_SOUNDFONTS, then the preferences.
  const char* env = std::getenv("SDL_SOUNDFONTS");
  std::vector<std::string> missing;
  const std::string font = chooseSoundFont({settings_.soundFont, env ? env : "", settings_.prefs.soundFont},
                                           {std::begin(kSoundFonts), std::end(kSoundFonts)},
                                           [](const std::string& path) { return fileIsThere(path.c_str()); }, missing);
  for (const std::string& path : missing) log("soundfont not found: " + path + "; looking for another");
  return font;
}

bool DesktopPlatform::start(std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  error = displayProblem();
  if (!error.empty()) return false;
  // The window comes first, black, so the player sees the game start at
  // once; the game's files are read after.
  window_ = openGameWindow(kCaption, settings_.window, error);
  if (!window_) return false;
  presenter_.setSmooth(settings_.window.smooth);
  if (!presenter_.open(window_, error)) return false;
  presenter_.present(std::vector<Pixel>(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, kBlack));
  SDL_PumpEvents();
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate >= 24 && mode.refresh_rate <= 500)
    refreshMs_ = 1000.0 / mode.refresh_rate;
  pictures_.refreshMs = refreshMs_;

  // 22.05 kHz: the effects are recorded at that rate, and the synthesizer
  // renders the music at under half the cost of 44.1 kHz, which keeps a
  // game that waits at the title well under 3 % of a core.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
    log(std::string("no sound device (") + SDL_GetError() + "); running muted");
  } else {
    audio_ = true;
    Mix_AllocateChannels(1);
    const std::string font = soundFont();
    if (font.empty())
      log("no General MIDI soundfont installed (fluid-soundfont-gm or timgm6mb-soundfont); music is silent");
    int rate = 22050;
    Mix_QuerySpec(&rate, nullptr, nullptr);
    music_.start(rate, font);
  }
  startShell();
  return true;
}

// --- Music ------------------------------------------------------------------

bool DesktopPlatform::musicOpen(const std::string& gameName) {
  musicClose();
  bool exists = false;
  const std::string path = pathOf(gameName, exists);
  std::string bytes, error;
  if (!exists) {
    logOnce("music file not found: " + (path.empty() ? gameName : path));
    return false;
  }
  if (!readWholeFile(path, bytes, error)) {
    logOnce(error);
    return false;
  }
  // A file whose end cannot be told cannot be played (as headless): refused
  // once in the log, rather than handed to the synthesizer at every restart.
  const double length = midiLengthMs(bytes, error);
  if (length < 0) {
    logOnce("cannot play " + path + ": " + error);
    return false;
  }
  if (audio_) {
    // The piece rendered at build time, beside it: "title.mid" -> "title.ogg".
    std::shared_ptr<const std::string> rendering;
    std::string ogg;
    if (path.size() > 4 && readWholeFile(path.substr(0, path.size() - 4) + ".ogg", ogg)) {
      if (renderingMatches(ogg, bytes))
        rendering = std::make_shared<const std::string>(std::move(ogg));
      else
        logOnce("the rendering of " + path + " was made from another MIDI file; the synthesizer plays it");
    }
    music_.load(std::make_shared<const std::string>(std::move(bytes)), std::move(rendering), length,
                musicRepeats_);
    if (const std::string m = music_.takeMessage(); !m.empty()) log(m);
  }
  musicClock_.opened(length);
  return true;
}

bool DesktopPlatform::musicPlay() {
  if (!musicClock_.open) return false;
  if (audio_) music_.play();
  musicClock_.started(static_cast<std::int64_t>(nowMs()));
  return true;
}

bool DesktopPlatform::musicStatus(std::string& mode) {
  if (!musicClock_.open) return false;
  mode = musicClock_.stoppedAt(static_cast<std::int64_t>(nowMs())) ? "stopped" : "playing";
  return true;
}

void DesktopPlatform::musicSeekStart() { musicClock_.halted(); }

void DesktopPlatform::musicStop() {
  if (audio_) music_.halt();
  musicClock_.halted();
}

void DesktopPlatform::musicClose() {
  if (audio_) music_.load(nullptr, nullptr, 0, false);
  musicClock_.closed();
}

// --- Effects ----------------------------------------------------------------

void DesktopPlatform::effectPlay(const std::string& gameName) {
  bool exists = false;
  const std::string path = pathOf(gameName, exists);
  if (!exists) {
    logOnce("sound effect not found: " + (path.empty() ? gameName : path));
    return;
  }
  if (!audio_) return;
  auto it = effects_.find(path);
  if (it == effects_.end()) {
    std::string error;
    Mix_Chunk* chunk = checkReadableFile(path, fileSizeLimit(path), error) ? Mix_LoadWAV(path.c_str()) : nullptr;
    if (!chunk) logOnce(error.empty() ? "cannot play " + path + ": " + Mix_GetError() : error);
    it = effects_.emplace(path, chunk).first;
  }
  if (it->second) Mix_PlayChannel(kEffectChannel, it->second, 0);  // replaces the one playing
}

void DesktopPlatform::effectStop() {
  if (audio_) Mix_HaltChannel(kEffectChannel);
}

// --- Pictures ---------------------------------------------------------------

void DesktopPlatform::windowCopied(const GameState& g) {
  pictures_.copied(g, inTick_ ? pacer_.copyMade() : nowMs());
}

void DesktopPlatform::windowFlashed(const GameState& g) {
  pictures_.copied(g, inTick_ ? pacer_.copyMade() : nowMs(), true);
  // The next copy waits one refresh, so this picture is presented by itself.
  if (inTick_) pacer_.nextShow = std::max(pacer_.nextShow, pacer_.lastShowAt + refreshMs_);
}

bool DesktopPlatform::presentDue(double now) {
  if (pictures_.empty() || pictures_.nextShowAt() > now) return false;
  if (now - lastPresent_ < refreshMs_ * 0.75) return false;  // no vsync here (Xvfb): keep to the rate
  presenter_.present(*pictures_.takeDue(now));
  lastPresent_ = nowMs();
  return true;
}

// --- Input and the loop -----------------------------------------------------

void DesktopPlatform::handleEvent(const SDL_Event& e, bool& quit) {
  switch (e.type) {
    case SDL_QUIT: quit = true; break;
    case SDL_KEYDOWN: case SDL_KEYUP:
      if (!windowKey(e)) controls_.take(e, nowMs(), input_);
      break;
    case SDL_WINDOWEVENT:
      if ((e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) &&
          !pictures_.onScreen().empty())
        presenter_.present(pictures_.onScreen());
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusChanged(false);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusChanged(true);
      break;
    default: controls_.take(e, nowMs(), input_); break;
  }
}

// Keys reach the game before each tick, in order; a key released before any
// tick saw it pressed waits for the next tick, so no press is lost.
void DesktopPlatform::deliverInput(GameState& g) {
  bool pressedThisTick = false;
  if (!input_.empty()) changeCheckMs_ = FramePacer::kChangeCheckMs;
  while (!input_.empty()) {
    const KeyInput& k = input_.front();
    if (k.down) {
      Form_KeyDown(g, k.key, k.shift);
      pressedThisTick = true;
    } else {
      if (pressedThisTick && g.tickEnabled) break;
      Form_KeyUp(g, k.key, k.shift);
    }
    input_.pop_front();
  }
}

int DesktopPlatform::run(GameState& g) {
  SDL_RaiseWindow(window_);
  double now = nowMs();
  pacer_.timerStarted(now, g.tickInterval);
  bool timerWasOn = g.tickEnabled;
  pictures_.changed(g, now);
  bool quit = false;
  bool changeCheckDue = false;

  while (!quit && !g.quitRequested) {
    shellIdle();
    if (paused_) {  // the window is away: no ticks, no music, until it comes back
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, 1000)) {
        handleEvent(e, quit);
        while (SDL_PollEvent(&e)) handleEvent(e, quit);
      }
      continue;
    }
    now = nowMs();
    // Ticks that are due, each after the input that came before it. Stop
    // now and then to show what they drew.
    const double batchEnd = now + 8;
    while (g.tickEnabled && now >= pacer_.nextTickDue && !g.quitRequested && nowMs() < batchEnd) {
      deliverInput(g);
      pacer_.tickStarted(now);
      inTick_ = true;
      total_Timer(g);
      inTick_ = false;
      pictures_.tickEnded(g);
      if (g.musicTimerEnabled) Timer1_Timer(g);
      changeCheckDue = changeCheckDue || pacer_.copiesThisTick == 0;
      now = nowMs();
      pacer_.tickEnded(now, g.tickInterval, g.speedClass);
    }
    if (!g.tickEnabled) deliverInput(g);
    if (g.tickEnabled && !timerWasOn) pacer_.timerStarted(now, g.tickInterval);
    timerWasOn = g.tickEnabled;

    // The music device turns to "stopped" at the piece's end: poll then.
    // (Once per end: a game that lets a stopped piece stand is not asked again.)
    std::int64_t musicEnd = musicClock_.endMs();
    if (musicEnd >= 0 && musicEnd == musicEndPolled_) musicEnd = -1;
    // (A piece is only opened with its length known: musicOpen refuses the others.)
    if (g.musicTimerEnabled && musicEnd >= 0 && now >= static_cast<double>(musicEnd)) {
      musicEndPolled_ = musicEnd;
      Timer1_Timer(g);
      musicEnd = musicClock_.endMs();
      if (musicEnd == musicEndPolled_) musicEnd = -1;
    }

    // A tick that copied nothing may still have drawn into a shown window.
    // While nothing changes the checks grow rarer; a key or a change makes them quick again.
    if (pacer_.copiesThisTick > 0) changeCheckMs_ = FramePacer::kChangeCheckMs;
    if (changeCheckDue && now - lastChangeCheck_ >= changeCheckMs_) {
      changeCheckDue = false;
      lastChangeCheck_ = now;
      changeCheckMs_ = pictures_.changed(g, std::max(now, pacer_.nextShow))
                           ? FramePacer::kChangeCheckMs
                           : std::min(2 * changeCheckMs_, FramePacer::kIdleChangeCheckMs);
    }
    presentDue(nowMs());

    // Sleep until something is due.
    now = nowMs();
    double wake = now + 1000;
    if (g.tickEnabled) wake = std::min(wake, pacer_.nextTickDue);
    if (!pictures_.empty())
      wake = std::min(wake, std::max(pictures_.nextShowAt(), lastPresent_ + refreshMs_ * 0.75));
    if (changeCheckDue) wake = std::min(wake, lastChangeCheck_ + changeCheckMs_);
    if (g.musicTimerEnabled && musicEnd >= 0) wake = std::min(wake, static_cast<double>(musicEnd));
    if (controls_.nextRepeatMs() >= 0) wake = std::min(wake, controls_.nextRepeatMs());
    SDL_Event e;
    const int waitMs = static_cast<int>(std::max(0.0, std::ceil(wake - now)));
    if (waitMs > 0 ? SDL_WaitEventTimeout(&e, waitMs) : SDL_PollEvent(&e)) {
      handleEvent(e, quit);
      while (SDL_PollEvent(&e)) handleEvent(e, quit);
    }
    controls_.repeatDue(nowMs(), input_);
  }
  Form_Unload(g);
  return 0;
}

}  // namespace lv
