// Music and effects through the real SDL_mixer and FluidSynth, written by
// SDL's disk audio driver to a file that the test then listens to.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "midi_writer.h"
#include "platform/desktop_platform.h"
#include "platform/game_files.h"
#include "temp_dir.h"

namespace lv {
namespace {

struct Loudness {
  int peak = 0;
  long loudSamples = 0;  // louder than a whisper
};
// Listens to a raw S16LE file.
Loudness listen(const std::string& path) {
  // Read directly: the disk driver writes far more than a game file may hold.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  const std::string bytes = read.str();
  Loudness l;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto s = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                             static_cast<unsigned char>(bytes[i + 1]) << 8);
    const int a = std::abs(static_cast<int>(s));
    l.peak = std::max(l.peak, a);
    l.loudSamples += a > 500;
  }
  return l;
}

std::string wavOfTone(int ms) {
  const int rate = 22050, n = rate * ms / 1000;
  auto le = [](std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  std::string data;
  for (int i = 0; i < n; ++i)
    data += le(static_cast<std::uint16_t>(static_cast<std::int16_t>(12000 * std::sin(i * 2 * M_PI * 440 / rate))), 2);
  return "RIFF" + le(36 + static_cast<std::uint32_t>(data.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
         le(rate, 4) + le(rate * 2, 4) + le(2, 2) + le(16, 2) + "data" + le(static_cast<std::uint32_t>(data.size()), 4) + data;
}

struct DiskAudio : ::testing::Test {
  test::TempDir dir;
  std::string raw = dir.str() + "/out.raw";
  std::unique_ptr<DesktopPlatform> platform;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    platform = std::make_unique<DesktopPlatform>(dir.str());
    std::string error;
    ASSERT_TRUE(platform->start(error)) << error;
  }
  // Closing the device finishes the file.
  Loudness closeAndListen() {
    platform.reset();
    return listen(raw);
  }
};

TEST_F(DiskAudio, MidiPlaysAloudAndStopsAtItsRealEnd) {
  dir.write("midi/Jingle.mid", test::simplePiece(2));  // 1000 ms, then FluidSynth's tail
  ASSERT_TRUE(platform->musicOpen("midi\\jingle.mid"));
  const double start = DesktopPlatform::nowMs();
  ASSERT_TRUE(platform->musicPlay());
  std::string mode;
  ASSERT_TRUE(platform->musicStatus(mode));
  EXPECT_EQ(mode, "playing");
  while (mode == "playing" && DesktopPlatform::nowMs() - start < 5000) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    platform->musicStatus(mode);
  }
  const double stoppedAfter = DesktopPlatform::nowMs() - start;
  EXPECT_EQ(mode, "stopped");
  EXPECT_GE(stoppedAfter, 995);  // the device counts whole milliseconds
  // The synthesizer's release tail would hold it to 4000 ms or more; leave
  // room for a busy machine below that.
  EXPECT_LT(stoppedAfter, 3500) << "the device waited for the synthesizer's release tail";
  platform->musicStop();
  platform->musicClose();
  EXPECT_FALSE(platform->musicStatus(mode));
  EXPECT_GT(closeAndListen().peak, 1000) << "the music was silent";
}

TEST_F(DiskAudio, EffectsPlayAndMissingFilesAreSilent) {
  dir.write("se/Crash.wav", wavOfTone(300));
  EXPECT_FALSE(platform->musicOpen("midi\\none.mid"));
  platform->effectPlay("se\\missing.wav");
  platform->effectPlay("se\\crash.wav");
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_GT(closeAndListen().peak, 5000) << "the effect was silent";
}

TEST_F(DiskAudio, StoppingTheEffectSilencesIt) {
  dir.write("se/Long.wav", wavOfTone(3000));
  platform->effectPlay("se\\Long.wav");
  platform->effectStop();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // At most the buffer or two mixed before the stop; the tone is 3 s long.
  EXPECT_LT(closeAndListen().loudSamples, 8192);
}

// A piece whose length cannot be read is refused when it is opened, as the
// headless platform refuses it, so the game leaves it silent rather than
// handing it to the synthesizer again at every poll.
TEST_F(DiskAudio, APieceThatIsNoMidiFileIsRefused) {
  dir.write("midi/myhousen.mid", "MThd garbage, not a piece of music");
  dir.write("midi/garbage.mid", std::string(4096, '\x7f'));
  EXPECT_FALSE(platform->musicOpen("midi\\myhousen.mid"));
  EXPECT_FALSE(platform->musicOpen("midi\\garbage.mid"));
  std::string mode;
  EXPECT_FALSE(platform->musicStatus(mode));
}

}  // namespace
}  // namespace lv
