// A piece that repeats, through the real desktop platform and SDL's disk
// audio driver at real pace, polled the way the game polls it: the turn from
// its end to its start must not dip. Played from a rendering made by
// tools/music_render and, with no rendering, by the synthesizer.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "midi_writer.h"
#include "platform/desktop_platform.h"
#include "platform/game_files.h"
#include "temp_dir.h"

namespace lv {
namespace {

// One second of organ, two half notes back to back: sound all the way to the end.
std::string organSecond() {
  test::MidiTrack t;
  t.add(0, std::string("\xC0\x13", 2));
  t.note(0, 60, 480);
  t.note(0, 64, 480);
  t.end(0);
  return test::midiFile(0, 480, {t});
}

std::string installedSoundFont() {
  for (const char* p : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                        "/usr/share/sounds/sf3/default-GM.sf3"})
    if (std::filesystem::exists(p)) return p;
  return {};
}

// Loudness of each 20 ms of a raw S16LE stereo file at 22.05 kHz.
std::vector<double> loudnessPer20Ms(const std::string& path) {
  std::string bytes;
  std::vector<double> out;
  if (!readWholeFile(path, bytes)) return out;
  const std::size_t window = 441 * 4;
  for (std::size_t w = 0; w + window <= bytes.size(); w += window) {
    double sum = 0;
    for (std::size_t i = w; i < w + window; i += 2) {
      const auto s = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                               static_cast<unsigned char>(bytes[i + 1]) << 8);
      sum += double(s) * s;
    }
    out.push_back(std::sqrt(sum / (window / 2)));
  }
  return out;
}

struct Loop : ::testing::TestWithParam<bool> {};

TEST_P(Loop, RepeatingPieceTurnsWithoutADip) {
  const bool rendered = GetParam();
  test::TempDir dir;
  dir.write("midi/loop.mid", organSecond());
  const std::string font = installedSoundFont();
  if (font.empty()) GTEST_SKIP() << "no General MIDI soundfont";
  if (rendered) {
    const std::string command = std::string(LV_PYTHON) + " " + LV_RENDER_TOOL + " " + dir.str() + "/midi/loop.mid " +
                                dir.str() + "/midi/loop.ogg --soundfont " + font;
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "cannot render (fluidsynth, sox)";
  }
  const std::string raw = dir.str() + "/out.raw";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  unsetenv("SDL_DISKAUDIODELAY");  // real pace, so the game's clock and the sound agree
  auto platform = std::make_unique<DesktopPlatform>(dir.str());
  std::string error;
  ASSERT_TRUE(platform->start(error)) << error;

  platform->musicWillRepeat(true);
  ASSERT_TRUE(platform->musicOpen("midi\\loop.mid"));
  ASSERT_TRUE(platform->musicPlay());
  const double start = DesktopPlatform::nowMs();
  int turns = 0;
  while (DesktopPlatform::nowMs() - start < 3500) {  // the 1 ms poll, as Timer1_Timer does it
    std::string mode;
    if (platform->musicStatus(mode) && mode == "stopped") {
      platform->musicSeekStart();
      platform->musicPlay();
      ++turns;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GE(turns, 2);
  platform.reset();

  const std::vector<double> loud = loudnessPer20Ms(raw);
  std::vector<double> sorted = loud;
  std::sort(sorted.begin(), sorted.end());
  ASSERT_GT(sorted.size(), 150u);
  const double median = sorted[sorted.size() / 2];
  ASSERT_GT(median, 300) << "the piece was silent";
  // From the end of the first note's attack to 2.6 s on, two turns (the
  // last buffers may be cut by the close).
  std::size_t first = 0;
  while (first < loud.size() && loud[first] < 0.5 * median) ++first;
  for (std::size_t w = first; w < std::min(loud.size(), first + 130); ++w)
    EXPECT_GT(loud[w], 0.25 * median) << "dip at " << (w - first) * 20 << " ms after the start";
}

INSTANTIATE_TEST_SUITE_P(FromRenderingAndSynthesizer, Loop, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Rendered" : "Synthesized"; });

}  // namespace
}  // namespace lv
