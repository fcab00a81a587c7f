// The frame's costs: one frame of a screen transition, and the whole start-up
// on the built game folder.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_state.h"

#include "app/startup.h"
#include "presentation/transitions.h"
#include "platform/headless_platform.h"
#include "presentation/surfaces.h"

namespace lv {
namespace {

// One frame of each transition kind at a size halfway through.
void BM_TransitionFrame(benchmark::State& state) {
  HeadlessPlatform platform{LV_ASSET_DIR};
  auto g = std::make_unique<GameState>();
  g->platform = &platform;
  layoutSurfaces(*g);
  g->speedClass = 2;
  g->boxWipeStep = {7, 7, 1};
  g->irisWipeStep = {3, 3, 1};
  const int kind = static_cast<int>(state.range(0));
  for (auto _ : state) {
    画面エフェクト初期(*g, kind);
    g->effectSize = kind <= 2 ? 135 : 230;
    画面エフェクト処理2(*g);
    benchmark::DoNotOptimize(g->Buffer1.pixels.data());
  }
}
BENCHMARK(BM_TransitionFrame)->DenseRange(1, 4)->ArgName("kind")->Unit(benchmark::kMicrosecond);

// Start-up: pictures, surfaces, the font table, every data table and the word
// files, the tile attributes and the settings.
void BM_FormLoad(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessPlatform platform{LV_ASSET_DIR};
    auto g = std::make_unique<GameState>();
    g->platform = &platform;
    Form_Load(*g, 1);
    benchmark::DoNotOptimize(g->gameMode);
  }
}
BENCHMARK(BM_FormLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lv
