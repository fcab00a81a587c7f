// The headless runner's views of the state: the whole state as JSON (the
// `dump` command, once per tick in tools/replay) and the trace line written
// after every tick once `trace` runs (tools/perf/compare_runs.py), both on a
// game just started from the built folder.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/game_state.h"
#include "platform/headless_platform.h"
#include "platform/runner.h"
#include "platform/state_access.h"

namespace lv {
namespace {

struct StartedGame {
  HeadlessPlatform platform{LV_ASSET_DIR};
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  StartedGame() {
    g->platform = &platform;
    Form_Load(*g, 1);
  }
};

// The runner's `dump` command again and again, as a replay runs it.
void BM_StateDump(benchmark::State& state) {
  StartedGame game;
  Runner runner{*game.g, game.platform};
  const std::vector<std::string> dump = {"dump", "/dev/null"};
  for (auto _ : state) runCommand(runner, dump);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dumpStateJson(*game.g).size()));
}
BENCHMARK(BM_StateDump)->Unit(benchmark::kMillisecond);

// One dump of a game that has not been dumped before.
void BM_StateDumpOnce(benchmark::State& state) {
  StartedGame game;
  for (auto _ : state) benchmark::DoNotOptimize(dumpStateJson(*game.g).data());
}
BENCHMARK(BM_StateDumpOnce)->Unit(benchmark::kMillisecond);

// With `pictures off`, so the line is the state's hash and the counters.
void BM_TraceLine(benchmark::State& state) {
  StartedGame game;
  game.g->forEachSurface([](Surface& s) { s.painted = false; });
  Runner runner{*game.g, game.platform};
  auto out = std::make_shared<std::ostringstream>();
  runner.trace = out;
  for (auto _ : state) {
    writeTraceLine(runner);
    out->str({});
  }
}
BENCHMARK(BM_TraceLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lv
