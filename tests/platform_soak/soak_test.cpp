// Random keys for a long stretch, from a new game and on every map, with the
// invariants that must always hold checked after every tick: HP within
// 0..max, money and item numbers in range, a valid mode, the hero on a cell
// the walk allows whenever the field is shown, and never a long stretch in
// which no key changes anything. Runs in the sanitizer build too; the
// budgets fit a CI run, LV_SOAK_TICKS and LV_SOAK_MAP_TICKS make them longer
// and LV_SOAK_SEED plays other keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>

#include "core/field_state.h"
#include "field/map_files.h"
#include "app/startup.h"
#include "core/vocabulary.h"
#include "platform/headless_platform.h"
#include "platform/runner.h"
#include "../platform/temp_dir.h"

namespace lv {
namespace {

namespace fs = std::filesystem;

// A game folder whose assets are the built ones and whose settings and saves
// are its own: each asset folder is a link.
struct SoakFolder {
  test::TempDir dir;
  SoakFolder() {
    for (const auto& e : fs::directory_iterator(LV_ASSET_DIR))
      if (e.is_directory()) fs::create_directory_symlink(e.path(), dir.path / e.path().filename());
  }
};

// A fingerprint of everything the state dump shows.
struct Fingerprint {
  std::size_t h = 0;
  void mix(std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }
  template <class T>
  void operator()(const char*, T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
      mix(std::hash<T>{}(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
      mix(std::hash<std::string>{}(value));
    } else if constexpr (requires { value.size(); value[0]; }) {
      for (auto& e : value) (*this)("", e);
    }
  }
};

std::size_t fingerprintOf(GameState& g) {
  Fingerprint f;
  g.members(f);
  return f.h;
}

struct Soak {
  SoakFolder folder;
  HeadlessPlatform platform{folder.dir.str()};
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  Runner runner{*g, platform};
  std::mt19937 keys;
  long ticks = 0;
  std::array<long, 10> ticksInMode{};  // where the keys took the game, for the log

  explicit Soak(unsigned seed) : keys(seed) {
    g->platform = &platform;
    Form_Load(*g, seed);
  }
  ~Soak() {
    std::cout << "soak: " << ticks << " ticks; by mode:";
    for (std::size_t m = 0; m < ticksInMode.size(); ++m) std::cout << ' ' << m << ':' << ticksInMode[m];
    std::cout << "; map " << g->mapNo << '\n';
  }

  void script(const std::string& text) {
    std::istringstream in(text);
    std::ostringstream err;
    ASSERT_EQ(runScript(runner, in, "soak", err), 0) << err.str();
  }

  // What must hold after every tick; "" when it does.
  std::string broken() const {
    const GameState& s = *g;
    const int mode = static_cast<int>(s.gameMode);
    if (mode < 0 || mode > 9) return "mode " + std::to_string(mode);
    for (int m = 0; m <= 3; ++m)
      if (s.hp[m] < 0 || s.hp[m] > s.maxHp[m])
        return "member " + std::to_string(m + 1) + "'s HP " + std::to_string(s.hp[m]) + " of " +
               std::to_string(s.maxHp[m]);
    if (s.gold < 0) return "gold " + std::to_string(s.gold);
    for (int id : s.inventory)
      if (id < 0 || id > 43) return "item " + std::to_string(id);
    for (int m = 0; m <= 3; ++m)
      if (s.weaponId[m] < 0 || s.weaponId[m] > 11 || s.armorId[m] < 0 || s.armorId[m] > 9 ||
          s.accessoryId[m] < 0 || s.accessoryId[m] > 5)
        return "equipment of member " + std::to_string(m + 1);
    if (s.gameMode == Mode::Field) {
      constexpr int kWall = 1, kWater = 3;
      if (s.playerX < 0 || s.playerY < 0 || s.playerX >= kGridSize - 1 || s.playerY >= kGridSize - 1)
        return "the hero off the grid";
      const int a = s.tileAttr[static_cast<std::size_t>(std::clamp(tileAt(s, s.playerX, s.playerY), 0, kMaxTileValue))];
      if (a == kWall || (s.boatState == 2) != (a == kWater))
        return "the hero on attribute " + std::to_string(a) + " at (" + std::to_string(s.playerX) + ", " +
               std::to_string(s.playerY) + ") of map " + std::to_string(s.mapNo) +
               (s.boatState == 2 ? " sailing" : "");
    }
    return "";
  }

  // `count` ticks of random keys; stops the test at the first broken invariant.
  void randomKeys(long count, const std::string& where) {
    static constexpr VirtualKey kKeys[] = {VirtualKey::Return, VirtualKey::Shift, VirtualKey::Left,
                                           VirtualKey::Up,     VirtualKey::Right, VirtualKey::Down};
    constexpr long kSample = 250, kStuckSamples = 24;  // 6000 ticks without a change
    std::size_t last = fingerprintOf(*g);
    long still = 0;
    for (long t = 0; t < count && !g->quitRequested; ++t, ++ticks) {
      const int roll = static_cast<int>(keys() % 10);
      int key = 0;
      if (roll < 6) {
        key = static_cast<int>(kKeys[keys() % 6]);
        runner.keyDown(key);
      }
      runner.tick();
      if (key) runner.keyUp(key);
      if (const int mode = static_cast<int>(g->gameMode); mode >= 0 && mode <= 9)
        ++ticksInMode[static_cast<std::size_t>(mode)];
      if (const std::string why = broken(); !why.empty())
        FAIL() << where << ", tick " << t << ": " << why;
      if (t % kSample == 0) {
        platform.sounds.clear();
        const std::size_t now = fingerprintOf(*g);
        still = now == last ? still + 1 : 0;
        last = now;
        if (still >= kStuckSamples)
          FAIL() << where << ", tick " << t << ": nothing changed for " << still * kSample
                 << " ticks of keys (mode " << static_cast<int>(g->gameMode) << ", menu " << g->menuScreen << ", scene "
                 << g->sceneNo << " step " << g->sceneStep << ")";
      }
    }
  }
};

long budget(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v ? std::atol(v) : fallback;
}

// The first start: the setup, a hero named, the opening, then the game.
TEST(Soak, RandomKeysFromANewGame) {
  Soak s(static_cast<unsigned>(budget("LV_SOAK_SEED", 7)));
  s.script(
      "tick 1\npress Down\npress Return\npress Return\nuntil sceneStep == 4\npress Return\n"
      "until menuScreen == 5\nuntil gameMode == 3\npress Down\npress Down\npress Down\npress Return\n"
      "expect menuScreen == 16\npress Right\npress Return\npress Shift\npress Left\npress Return\n"
      "press Return\nexpect gameMode == 4\n");
  s.randomKeys(budget("LV_SOAK_TICKS", 6000), "new game");
}

// Every map from its first start, a strong party so that battles end.
TEST(Soak, RandomKeysOnEveryMap) {
  Soak s(static_cast<unsigned>(budget("LV_SOAK_SEED", 7)) + 4);
  s.script("tick 1\n");
  s.g->memberName[0] = s.g->nameTable[0] = "レン";
  for (int map = 1; map <= 55; ++map) {
    s.script("enter " + std::to_string(map) + " 0\nset partySize 4\n");
    for (int m = 0; m <= 3; ++m) {
      s.g->ailment[m] = 0;
      s.g->level[m] = 40;
      s.g->maxHp[m] = s.g->hp[m] = 900;
    }
    s.randomKeys(budget("LV_SOAK_MAP_TICKS", 120), "map " + std::to_string(map));
    if (::testing::Test::HasFatalFailure() || ::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace lv
