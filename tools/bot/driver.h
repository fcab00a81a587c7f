// The bot's hands and eyes: it can press keys, let ticks pass and look at
// the state and the screen. Nothing else reaches the game, and every key and
// tick is written to a runner script, so a run can be replayed by
// lorvendale-headless and shown to have used keys alone.
#pragma once
#include <fstream>
#include <string>

#include "core/game_state.h"
#include "platform/headless_platform.h"
#include "platform/runner.h"

namespace bot {

class Driver {
 public:
  Driver(lv::GameState& g, lv::HeadlessPlatform& p, const std::string& keyLog);
  ~Driver();

  const lv::GameState& state() const { return g_; }
  void tick(long n = 1);
  // Key down, n ticks, key up; key is a runner key name (Return, Shift, Up, ...).
  void press(const std::string& key, long n = 1);
  bool shot(const std::string& png) const;
  // No drawing from now on (the game plays the same, faster; no shots).
  void picturesOff();
  bool pictures() const { return pictures_; }

  long ticks() const { return ticks_; }
  double clockSeconds() const { return static_cast<double>(p_.nowMs) / 1000.0; }
  long keyPresses() const { return presses_; }

 private:
  void flushTicks();
  lv::GameState& g_;
  lv::HeadlessPlatform& p_;
  lv::Runner runner_;
  std::ofstream log_;
  long pending_ = 0;
  long ticks_ = 0;
  long presses_ = 0;
  bool trace_ = false;  // LV_BOT_TRACE set: every key on stderr
  bool pictures_ = true;
};

}  // namespace bot
