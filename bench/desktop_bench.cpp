// The desktop's costs on the game thread: a change of music through the real
// desktop platform (SDL's dummy video and audio drivers, the installed
// soundfont), and a field step of 33 scroll pictures against a plain memcpy
// of the bytes its copies move, on the headless platform and with the
// desktop's picture queue behind every copy to the window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "field/map_change.h"
#include "field/walking.h"
#include "core/game_state.h"
#include "app/startup.h"
#include "platform/desktop_platform.h"
#include "platform/desktop_video.h"
#include "platform/headless_platform.h"
#include "presentation/screen.h"

namespace lv {
namespace {

// Bytes one field step's copies move: each scroll picture copies the view
// into `sprite` and `sprite` to the window; the step also redraws the map's
// 25 x 19 tiles once.
constexpr std::size_t kPictureBytes = 2u * 736 * 544 * 4;
constexpr std::size_t kTileBytes = 25u * 19 * 32 * 32 * 4;

void BM_MemcpyStepBytes(benchmark::State& state) {
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * kPictureBytes + kTileBytes;
  // Two buffers as large as the surfaces, copied as the step copies: in chunks of a picture.
  std::vector<char> a(kPictureBytes / 2, 1), b(kPictureBytes / 2, 2);
  for (auto _ : state) {
    for (std::size_t done = 0; done < bytes; done += a.size()) {
      std::memcpy(b.data(), a.data(), std::min(a.size(), bytes - done));
      benchmark::ClobberMemory();
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_MemcpyStepBytes)->Arg(34)->ArgName("pictures")->Unit(benchmark::kMillisecond);

// The headless platform (where nobody sees the scroll pictures, so the game
// leaves them out), or one that queues every copy as the desktop does
// (pictures paced 4 ms apart, a refresh of 60 per second), and says which
// copies will be seen, as the desktop does.
struct QueueingPlatform : HeadlessPlatform {
  using HeadlessPlatform::HeadlessPlatform;
  PictureQueue queue;
  double clockMs = 0;
  bool nextCopySeen() const override { return queue.wouldCompose(clockMs + 4); }
  void windowCopied(const GameState& g) override {
    ++windowCopies;
    clockMs += 4;
    queue.copied(g, clockMs);
    queue.takeDue(clockMs - 50);  // the display keeps up: shown pictures leave the queue
  }
};

template <class P>
void fieldStep(benchmark::State& state) {
  P platform{LV_ASSET_DIR};
  auto g = std::make_unique<GameState>();
  g->platform = &platform;
  Form_Load(*g, 1);
  g->speedClass = 1;
  enterField(*g, 3, 0);
  g->walkFrames = 32;
  Key direction = Key::Right;  // right, then back left: the first town's square is wide enough
  for (auto _ : state) {
    g->keyCode = direction;
    g->eventNo = 0;
    マップ処理(*g);
    if constexpr (requires { platform.queue; }) platform.queue.tickEnded(*g);
    direction = direction == Key::Right ? Key::Left : Key::Right;
  }
}
void BM_FieldStepHeadless(benchmark::State& state) { fieldStep<HeadlessPlatform>(state); }
void BM_FieldStepDesktop(benchmark::State& state) { fieldStep<QueueingPlatform>(state); }
BENCHMARK(BM_FieldStepHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldStepDesktop)->Unit(benchmark::kMillisecond);

// A change of music as the game makes it: stop and close the piece, open
// and play the next. Alternates two pieces; the wall time of the game thread.
// Argument 0: the built game folder (the pieces' renderings play); 1: a
// folder with the two MIDI files only (the synthesizer plays them).
void BM_MusicChange(benchmark::State& state) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string folder = LV_ASSET_DIR;
  if (state.range(0) == 1) {
    namespace fs = std::filesystem;
    folder = (fs::temp_directory_path() / "lv-bench-midi").string();
    fs::create_directories(folder + "/midi");
    for (const char* name : {"title.mid", "battle.mid"})
      fs::copy_file(std::string(LV_ASSET_DIR) + "/midi/" + name, folder + "/midi/" + name,
                    fs::copy_options::overwrite_existing);
  }
  DesktopPlatform platform{folder};
  std::string error;
  if (!platform.start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const char* pieces[] = {"midi\\title.mid", "midi\\battle.mid"};
  int k = 0;
  for (auto _ : state) {
    platform.musicStop();
    platform.musicClose();
    if (!platform.musicOpen(pieces[k]) || !platform.musicPlay()) {
      state.SkipWithError("the piece did not play");
      break;
    }
    k = 1 - k;
  }
  platform.musicStop();
  platform.musicClose();
}
BENCHMARK(BM_MusicChange)->Arg(0)->Arg(1)->ArgName("synthesized")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
}  // namespace lv
