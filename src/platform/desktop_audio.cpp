#include "platform/desktop_audio.h"

#include <SDL_mixer.h>
#include <fluidsynth.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

namespace lv {
namespace {

fluid_synth_t* synthOf(void* p) { return static_cast<fluid_synth_t*>(p); }
fluid_player_t* playerOf(void* p) { return static_cast<fluid_player_t*>(p); }

// FluidSynth's own log lines would go to stderr unasked; the engine reports
// what matters itself.
void quietLog(int, const char*, void*) {}

// vorbisfile reads the rendering from memory.
struct Memory {
  const std::string* bytes;
  std::size_t pos = 0;
};
std::size_t memRead(void* out, std::size_t size, std::size_t n, void* m) {
  auto* mem = static_cast<Memory*>(m);
  const std::size_t want = std::min(size * n, mem->bytes->size() - mem->pos);
  std::memcpy(out, mem->bytes->data() + mem->pos, want);
  mem->pos += want;
  return size ? want / size : 0;
}
int memSeek(void* m, ogg_int64_t offset, int whence) {
  auto* mem = static_cast<Memory*>(m);
  const auto size = static_cast<ogg_int64_t>(mem->bytes->size());
  const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(mem->pos) : size;
  if (base + offset < 0 || base + offset > size) return -1;
  mem->pos = static_cast<std::size_t>(base + offset);
  return 0;
}
long memTell(void* m) { return static_cast<long>(static_cast<Memory*>(m)->pos); }

}  // namespace

// A rendering being decoded: the piece twice over, the second time through
// from `loopFrom` to `loopTo` frames, round and round for a piece that loops.
struct MusicEngine::Stream {
  std::shared_ptr<const std::string> bytes;
  Memory memory;
  OggVorbis_File file{};
  bool open = false;
  std::int64_t at = 0, loopFrom = 0, loopTo = 0;
  bool loops = false;

  bool start(std::shared_ptr<const std::string> b, double lengthMs, int rate, bool loop) {
    bytes = std::move(b);
    memory = {bytes.get(), 0};
    const ov_callbacks io{memRead, memSeek, nullptr, memTell};
    if (ov_open_callbacks(&memory, &file, nullptr, 0, io) != 0) return false;
    open = true;
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->rate != rate || info->channels != 2) return false;
    loopFrom = static_cast<std::int64_t>(std::llround(lengthMs * rate / 1000.0));
    loopTo = 2 * loopFrom;
    loops = loop;
    return loopFrom > 0;
  }
  ~Stream() {
    if (open) ov_clear(&file);
  }
  // Writes `frames` stereo frames; silence after the end of a piece played once.
  void read(std::int16_t* out, int frames) {
    while (frames > 0) {
      const std::int64_t end = loops ? loopTo : loopFrom;
      if (at >= end) {
        if (!loops || ov_pcm_seek(&file, loopFrom) != 0) break;
        at = loopFrom;
      }
      const int want = static_cast<int>(std::min<std::int64_t>(frames, end - at));
      int section = 0;
      const long got = ov_read(&file, reinterpret_cast<char*>(out), want * 4, 0, 2, 1, &section);
      if (got <= 0) {
        at = end;  // the file ended early: treat it as the end
        continue;
      }
      const int n = static_cast<int>(got / 4);
      out += 2 * n;
      frames -= n;
      at += n;
    }
    if (frames > 0) std::memset(out, 0, static_cast<std::size_t>(frames) * 4);
  }
};

std::uint64_t fnv1a64(const std::string& bytes) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001B3ull;
  }
  return h;
}

bool renderingMatches(const std::string& rendering, const std::string& midi) {
  // The comment header comes right after the first page of the stream.
  static constexpr std::string_view kTag = "LV_MIDI_FNV1A64=";
  const std::string_view head(rendering.data(), std::min<std::size_t>(rendering.size(), 8192));
  const std::size_t at = head.find(kTag);
  if (at == std::string_view::npos || at + kTag.size() + 16 > head.size()) return false;
  char want[17];
  std::snprintf(want, sizeof want, "%016llx", static_cast<unsigned long long>(fnv1a64(midi)));
  return head.substr(at + kTag.size(), 16) == want;
}

MusicEngine::MusicEngine() = default;
MusicEngine::~MusicEngine() { shutDown(); }

void MusicEngine::shutDown() {
  if (hooked_) Mix_HookMusic(nullptr, nullptr);  // waits for a buffer being rendered
  hooked_ = false;
  if (loader_.joinable()) loader_.join();
  stream_.reset();
  if (player_) delete_fluid_player(playerOf(player_));
  player_ = nullptr;
  playerMidi_.reset();
  if (void* synth = synth_.exchange(nullptr)) delete_fluid_synth(synthOf(synth));
  if (settings_) delete_fluid_settings(static_cast<fluid_settings_t*>(settings_));
  settings_ = nullptr;
}

void MusicEngine::start(int rate, const std::string& soundFont) {
  if (hooked_) return;
  rate_ = rate;
  soundFont_ = soundFont;
  for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
    fluid_set_log_function(level, quietLog, nullptr);
  Mix_HookMusic(&MusicEngine::hook, this);
  hooked_ = true;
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
  if (!loading_ || !ready_) return {};
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(message_, {});
}

void MusicEngine::load(std::shared_ptr<const std::string> midi, std::shared_ptr<const std::string> rendering,
                       double lengthMs, bool loops) {
  if (rendering && rate_ != kRenderedRate) rendering.reset();  // made for another rate: synthesize
  if (midi && !rendering && !loading_ && hooked_) {
    // The first piece without a rendering: now the synthesizer is needed.
    loading_ = true;
    if (soundFont_.empty()) {
      ready_ = true;
    } else {
      loader_ = std::thread([this, rate = rate_, font = soundFont_] { loadSoundFont(rate, font); });
    }
  }
  std::lock_guard<std::mutex> lock(mutex_);
  wanted_.midi = std::move(midi);
  wanted_.rendering = std::move(rendering);
  wanted_.lengthMs = lengthMs;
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
  if (paused_) {
    std::memset(stream, 0, static_cast<std::size_t>(len));
    return;
  }
  fluid_synth_t* synth = synthOf(synth_.load());
  Command c;
  bool fresh = false, waiting = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (wanted_.serial != applied_) {
      // A piece for the synthesizer waits until it is ready (in silence).
      waiting = !synth && wanted_.midi && !wanted_.rendering && !ready_;
      if (!waiting) {
        c = wanted_;
        applied_ = c.serial;
        fresh = true;
      }
    }
  }
  if (waiting) stream_.reset();
  if (fresh) apply(c);
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  if (stream_) {
    stream_->read(out, len / 4);
  } else if (synth) {
    fluid_synth_write_s16(synth, len / 4, out, 0, 2, out, 1, 2);
  } else {
    std::memset(stream, 0, static_cast<std::size_t>(len));
  }
  if (const int v = volume_; v < 100)
    for (int i = 0; i < len / 2; ++i) out[i] = static_cast<std::int16_t>(out[i] * v / 100);
}

void MusicEngine::apply(const Command& c) {
  if (c.rendering) {
    if (c.playing && c.loops && stream_ && streamCommand_.rendering == c.rendering && streamCommand_.loops)
      return;  // going round by itself
    applySynth(Command{});  // whatever the synthesizer played stops
    stream_.reset();
    if (!c.playing) return;
    auto s = std::make_unique<Stream>();
    if (s->start(c.rendering, c.lengthMs, rate_, c.loops)) {
      stream_ = std::move(s);
      streamCommand_ = c;
    }
    return;
  }
  stream_.reset();
  applySynth(c);
}

void MusicEngine::applySynth(const Command& c) {
  fluid_synth_t* synth = synthOf(synth_.load());
  if (!synth) return;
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
