// The desktop's music, fed into SDL_mixer's music hook. A piece plays from
// its rendering (tools/music_render: the piece rendered at build time with
// the same synthesizer and soundfont, as Ogg Vorbis) when there is one made
// from this very MIDI file; otherwise one FluidSynth synthesizer, kept for
// the whole run, plays the MIDI file. The soundfont is read once, the first
// time it is needed, on a thread of its own, so neither the window nor a
// change of piece ever waits for it; until it is ready that piece is silent.
// A change of piece only hands the file's bytes to the audio thread, which
// starts it at its next buffer.
//
// A piece that repeats loops inside the synthesizer, so the turn from its
// end to its start is seamless (the last notes ring on into the first); a
// piece played once ends at its end, its last notes dying away until it is
// halted. The game's own clock (music_clock.h) still says when a piece has
// stopped: the engine only makes the sound.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace lv {

// FNV-1a, 64 bits: names the MIDI file a rendering was made from.
std::uint64_t fnv1a64(const std::string& bytes);
// True when `rendering` (an Ogg Vorbis file from tools/music_render) was
// rendered from exactly these MIDI bytes.
bool renderingMatches(const std::string& rendering, const std::string& midi);

class MusicEngine {
 public:
  // The rate the renderings are made at (tools/music_render); at another
  // rate the synthesizer plays.
  static constexpr int kRenderedRate = 22050;

  MusicEngine();
  MusicEngine(const MusicEngine&) = delete;
  MusicEngine& operator=(const MusicEngine&) = delete;
  ~MusicEngine();

  // Call once the sound device is open (SDL_mixer at `rate` Hz, stereo,
  // 16 bit): takes over SDL_mixer's music and starts reading the soundfont.
  void start(int rate, const std::string& soundFont);

  // The piece to play next, replacing the one there was, which stops at
  // once: a whole MIDI file, and its rendering (a whole Ogg Vorbis file, or
  // null to synthesize it) with the piece's length. `loops`: play it round
  // and round.
  void load(std::shared_ptr<const std::string> midi, std::shared_ptr<const std::string> rendering,
            double lengthMs, bool loops);
  // Plays the loaded piece from its start; a looping piece that is already
  // going round just goes on (it came back to its start by itself).
  void play();
  // Stops the sound at once.
  void halt();
  // Paused, the piece stands where it is (nothing is rendered) until let go.
  void setPaused(bool paused) { paused_ = paused; }
  // The player's music volume, 0 to 100.
  void setVolume(int percent) { volume_ = percent < 0 ? 0 : percent > 100 ? 100 : percent; }

  // Unhooks from SDL_mixer and lets go of the synthesizer; before the sound
  // device closes. (The destructor does it too.)
  void shutDown();

  // A message from the loading thread (empty when there is none yet); the
  // game thread logs it.
  std::string takeMessage();
  // Waits until the soundfont has been read (or has failed): for tools.
  void waitReady();

 private:
  struct Command {
    std::uint64_t serial = 0;
    std::shared_ptr<const std::string> midi;
    std::shared_ptr<const std::string> rendering;
    double lengthMs = 0;
    bool loops = false;
    bool playing = false;
  };
  struct Stream;  // a rendering being decoded
  static void hook(void* self, std::uint8_t* stream, int len);
  void render(std::uint8_t* stream, int len);
  void apply(const Command& c);
  void applySynth(const Command& c);
  void loadSoundFont(int rate, std::string path);

  int rate_ = 22050;
  std::string soundFont_;
  bool loading_ = false;  // the soundfont was asked for
  std::thread loader_;
  std::atomic<void*> synth_{nullptr};  // fluid_synth_t, published once ready
  void* settings_ = nullptr;           // fluid_settings_t
  std::atomic<bool> ready_{false};     // loading has finished, well or not
  bool hooked_ = false;
  std::atomic<bool> paused_{false};
  std::atomic<int> volume_{100};

  std::mutex mutex_;  // guards wanted_ and message_; held only to copy them
  Command wanted_;
  std::string message_;

  // The audio thread's own.
  std::uint64_t applied_ = 0;
  void* player_ = nullptr;  // fluid_player_t
  bool playerLoops_ = false;
  std::shared_ptr<const std::string> playerMidi_;
  std::unique_ptr<Stream> stream_;
  Command streamCommand_;
};

}  // namespace lv
