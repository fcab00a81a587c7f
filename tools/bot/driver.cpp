/*
 * Plays the game through the runner and logs the same input as a replay script. Idle ticks gather
 * in pending_ and become one line just before the next key press, so the script keeps the order of
 * play. Switching the pictures off and closing the driver write them out too.
 */
#include "driver.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/pictures.h"
#include "presentation/screen.h"

namespace bot {

Driver::Driver(lv::GameState& g, lv::HeadlessPlatform& p, const std::string& keyLog)
    : g_(g), p_(p), runner_{g, p}, log_(keyLog, std::ios::trunc), trace_(std::getenv("LV_BOT_TRACE") != nullptr) {
  log_ << "# Keys and ticks of one bot run; replay with lorvendale-headless --script\n";
}

// Ticks that passed after the last key press would otherwise be missing from the script.
Driver::~Driver() { flushTicks(); }

void Driver::flushTicks() {
  if (pending_ > 0) log_ << "tick " << pending_ << '\n';
  pending_ = 0;
}

void Driver::tick(long n) {
  for (long i = 0; i < n; ++i) runner_.tick();
  pending_ += n;
  ticks_ += n;
}

void Driver::press(const std::string& key, long n) {
  flushTicks();
  if (trace_) std::fprintf(stderr, "%ld mode %d menu %d map %d at %d,%d hp %d ail %d press %s\n", ticks_, static_cast<int>(g_.gameMode), g_.menuScreen,
                           g_.mapNo, g_.playerX, g_.playerY, g_.hp[0], g_.ailment[0], key.c_str());
  const int code = lv::virtualKeyOf(key);
  runner_.keyDown(code);
  // The press line carries these ticks, so they count in ticks_ but not in pending_, or a replay
  // would run them twice.
  for (long i = 0; i < n; ++i) runner_.tick();
  runner_.keyUp(code);
  ticks_ += n;
  ++presses_;
  log_ << "press " << key;
  if (n != 1) log_ << ' ' << n;
  log_ << '\n';
}

void Driver::picturesOff() {
  flushTicks();
  g_.forEachSurface([](lv::Surface& s) { s.painted = false; });
  pictures_ = false;
  log_ << "pictures off\n";
}

bool Driver::shot(const std::string& png) const {
  if (!pictures_) return false;
  std::vector<lv::Pixel> picture;
  lv::composeWindow(g_, picture);
  std::string error;
  return lv::savePng(png, picture, lv::kScreenWidth, lv::kScreenHeight, error);
}

}  // namespace bot
