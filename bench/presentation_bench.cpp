// The presentation's hot paths: one Fprces of a 67-character message line in
// each font kind, and one battle frame of スプライト with every layer shown.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_state.h"
#include "platform/headless_platform.h"
#include "presentation/screen_ops.h"
#include "presentation/surface_ops.h"
#include "presentation/surfaces.h"
#include "presentation/text.h"

namespace lv {
namespace {

// The headless platform on the built game folder: the real font sheet and
// table, and the system fonts through SDL_ttf.
struct Game {
  HeadlessPlatform platform{LV_ASSET_DIR};
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  Game() {
    g->platform = &platform;
    layoutSurfaces(*g);
    g->colourTable = {rgb(64, 64, 64),  rgb(0, 0, 255),   rgb(255, 0, 0),   rgb(255, 0, 255),
                      rgb(0, 255, 255), rgb(0, 255, 255), rgb(255, 255, 0), rgb(255, 255, 255)};
    loadPictureOrThrow(*g, "font\\font.", g->FTS);
    readFontTable(*g);
  }
};

// 67 characters as a scene line holds them: a yellow name, the text, the arrow.
const std::string kLine =
    "Ｃ6リンファＣ7：この塔の上には、古い時代の魔術師が残した鍵が眠っていると聞きました。"
    "行きましょう、光の結晶もきっとそこにあるよＣ4↓";

void BM_FprcesLine(benchmark::State& state) {
  Game game;
  game.g->fontKind = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Fprces(*game.g, 0, 0, kLine, kMsgbxSlot);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FprcesLine)->Arg(0)->Arg(1)->Arg(2)->ArgName("fontKind")->Unit(benchmark::kMicrosecond);

void BM_SpriteFrame(benchmark::State& state) {
  Game game;
  GameState& g = *game.g;
  for (Surface* s : {&g.enemy1, &g.enemy2, &g.enemy3, &g.enemy4, &g.enemy5, &g.enemym1, &g.enemym2, &g.enemym3,
                     &g.enemym4, &g.enemym5, &g.good1, &g.good2, &g.good3, &g.good4, &g.goodm1, &g.goodm2,
                     &g.goodm3, &g.goodm4, &g.parac1, &g.paracm1, &g.magic1, &g.magicm1, &g.blt1, &g.bltm1,
                     &g.cursole, &g.cursolem, &g.buttons, &g.itmth, &g.itmthm})
    resizeSurface(*s, 1280, 192);
  for (int k = 1; k <= 34; ++k) {
    g.spriteOn[static_cast<std::size_t>(k)] = 1;
    g.spriteX[static_cast<std::size_t>(k)] = 20 * k;
    g.spriteY[static_cast<std::size_t>(k)] = 10 * k;
  }
  g.enemySize = {2, 2, 3, 1, 1};
  g.overlaySize = 2;
  g.battleCommand = 2;
  for (auto _ : state) {
    スプライト(g);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SpriteFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lv
