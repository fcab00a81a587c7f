// A game state for the menu tests: the in-memory platform, the surfaces laid
// out as start-up lays them out, and the three menu sounds named, so that
// what a key did shows in the windows' pixels, the files written and the
// effects played.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "menus/dispatcher.h"
#include "presentation/surfaces.h"
#include "data/text_tables.h"
#include "support/fake_platform.h"
#include "support/shipped_texts.h"

namespace lv::test {

struct MenuFixture {
  FakePlatform platform;
  std::unique_ptr<GameState> game = std::make_unique<GameState>();
  GameState& g = *game;

  MenuFixture() {
    g.platform = &platform;
    loadShippedWords(g, fixedWordsData);  // the menus' words
    g.seFile[0] = "Decision.wav";
    g.seFile[1] = "select.wav";
    g.seFile[2] = "Buzzer.wav";
    g.walkTicks = {{{10, 2}, {10, 31}, {70, 31}}};
    g.menuTicks = {10, 10, 50};
    layoutSurfaces(g);
  }

  // One tick of the menu input mode with `key` stored.
  void press(Key key) {
    g.keyCode = key;
    選択中(g);
  }

  // The effects played since the last call, as "select.wav", ...
  std::vector<std::string> takeSounds() {
    std::vector<std::string> out;
    for (const auto& c : platform.calls) {
      const std::string prefix = "effectPlay se\\";
      if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size()));
    }
    platform.calls.clear();
    return out;
  }

  static Pixel at(const Surface& s, int x, int y) {
    return s.pixels[static_cast<std::size_t>(y) * s.width + x];
  }
};

}  // namespace lv::test
