#include "platform/desktop_audio.h"

#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <cstring>
#include <utility>

namespace lv {
namespace {

fluid_synth_t* synthOf(void* p) { return static_cast<fluid_synth_t*>(p); }
fluid_player_t* playerOf(void* p) { return static_cast<fluid_player_t*>(p); }

// FluidSynth's own log lines would go to stderr unasked; the engine reports
// what matters itself.
void quietLog(int, const char*, void*) {}

}  // namespace

MusicEngine::~MusicEngine() { shutDown(); }

void MusicEngine::shutDown() {
  if (hooked_) Mix_HookMusic(nullptr, nullptr);  // waits for a buffer being rendered
  hooked_ = false;
  if (loader_.joinable()) loader_.join();
  if (player_) delete_fluid_player(playerOf(player_));
  player_ = nullptr;
  playerMidi_.reset();
  if (void* synth = synth_.exchange(nullptr)) delete_fluid_synth(synthOf(synth));
  if (settings_) delete_fluid_settings(static_cast<fluid_settings_t*>(settings_));
  settings_ = nullptr;
}

void MusicEngine::start(int rate, const std::string& soundFont) {
  if (hooked_ || soundFont.empty()) {
    ready_ = true;
    return;
  }
  for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
    fluid_set_log_function(level, quietLog, nullptr);
  Mix_HookMusic(&MusicEngine::hook, this);
  hooked_ = true;
  loader_ = std::thread([this, rate, soundFont] { loadSoundFont(rate, soundFont); });
}

void MusicEngine::loadSoundFont(int rate, std::string path) {
  auto* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", rate);
  // Lean settings for a game that mostly waits: one core, no chorus, at
  // most 64 voices, and only the instruments a piece uses in memory (the
  // General MIDI soundfont is 141 MB; a piece needs a few of its presets).
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_settings_setint(settings, "synth.polyphony", 64);
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  // A looping piece goes from its end into its start without a reset, so
  // its last notes ring on.
  fluid_settings_setint(settings, "player.reset-synth", 0);
  fluid_synth_t* synth = new_fluid_synth(settings);
  std::string message;
  if (!synth) {
    message = "the synthesizer cannot start; music is silent";
  } else {
    fluid_synth_set_gain(synth, 1.2f);  // SDL_mixer's loudness for MIDI at full volume
    if (fluid_synth_sfload(synth, path.c_str(), 1) == FLUID_FAILED) {
      message = "cannot read the soundfont " + path + "; music is silent";
      delete_fluid_synth(synth);
      synth = nullptr;
    }
  }
  settings_ = settings;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    message_ = message;
  }
  synth_.store(synth);
  ready_ = true;
}

void MusicEngine::waitReady() {
  if (loader_.joinable()) loader_.join();
}

std::string MusicEngine::takeMessage() {
  if (!ready_) return {};
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(message_, {});
}

void MusicEngine::load(std::shared_ptr<const std::string> midi, bool loops) {
  std::lock_guard<std::mutex> lock(mutex_);
  wanted_.midi = std::move(midi);
  wanted_.loops = loops;
  wanted_.playing = false;
  ++wanted_.serial;
}

void MusicEngine::play() {
  std::lock_guard<std::mutex> lock(mutex_);
  wanted_.playing = true;
  ++wanted_.serial;
}

void MusicEngine::halt() {
  std::lock_guard<std::mutex> lock(mutex_);
  wanted_.playing = false;
  ++wanted_.serial;
}

void MusicEngine::hook(void* self, std::uint8_t* stream, int len) { static_cast<MusicEngine*>(self)->render(stream, len); }

// On the audio thread, one buffer at a time.
void MusicEngine::render(std::uint8_t* stream, int len) {
  fluid_synth_t* synth = synthOf(synth_.load());
  if (!synth) {
    std::memset(stream, 0, static_cast<std::size_t>(len));
    return;
  }
  Command c;
  bool fresh = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (wanted_.serial != applied_) {
      c = wanted_;
      applied_ = c.serial;
      fresh = true;
    }
  }
  if (fresh) apply(c);
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  fluid_synth_write_s16(synth, len / 4, out, 0, 2, out, 1, 2);
}

void MusicEngine::apply(const Command& c) {
  fluid_synth_t* synth = synthOf(synth_.load());
  fluid_player_t* player = playerOf(player_);
  const bool goingRound = player && playerLoops_ && playerMidi_ == c.midi &&
                          fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
  if (c.playing && c.midi && c.loops && goingRound) return;  // it came back to its start by itself
  if (player) {
    fluid_player_stop(player);
    delete_fluid_player(player);
    player_ = nullptr;
    playerMidi_.reset();
  }
  fluid_synth_all_sounds_off(synth, -1);
  if (!c.playing || !c.midi) return;
  fluid_synth_system_reset(synth);
  player = new_fluid_player(synth);
  if (!player) return;
  fluid_player_set_loop(player, c.loops ? -1 : 1);
  if (fluid_player_add_mem(player, c.midi->data(), c.midi->size()) != FLUID_OK ||
      fluid_player_play(player) != FLUID_OK) {
    delete_fluid_player(player);
    return;
  }
  player_ = player;
  playerLoops_ = c.loops;
  playerMidi_ = c.midi;
}

}  // namespace lv
