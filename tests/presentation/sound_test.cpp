#include "presentation/sound.h"

#include "fixture.h"

namespace lv::test {
namespace {

// A music device whose open fails for the files it does not have.
struct PickyPlatform : FakePlatform {
  bool musicOpen(const std::string& name) override {
    calls.push_back("musicOpen " + name);
    if (name.find("missing") != std::string::npos) return false;
    musicIsOpen = true;
    musicMode = "playing";
    return true;
  }
};

struct Sound : PresentationFixture {
  std::vector<std::string> take() {
    std::vector<std::string> c = platform.calls;
    platform.calls.clear();
    return c;
  }
};

using Calls = std::vector<std::string>;

TEST_F(Sound, MapMusicFollowsTheTableAndSailing) {
  struct Case { int map, boatState; const char* piece; };
  const Case cases[] = {
      {1, 0, "midi\\myhousen.mid"},  {2, 2, "midi\\myhousen.mid"},  {3, 0, "midi\\mytown.mid"},
      {3, 2, "midi\\mytownaq.mid"},  {3, 1, "midi\\mytown.mid"},    {10, 2, "midi\\castle1w.mid"},
      {11, 2, "midi\\fieldw.mid"},   {13, 2, "midi\\chinaw.mid"},   {14, 2, "midi\\chinag.mid"},
      {26, 2, "midi\\island1w.mid"}, {33, 0, "midi\\field0.mid"},   {41, 0, "midi\\skytownt.mid"},
      {49, 0, "midi\\castle2t.mid"}, {55, 0, "midi\\castle2t.mid"}, {56, 0, nullptr},
      {0, 0, nullptr},               {-1, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    g.boatState = c.boatState;
    Midiplay(g, "midi\\battle.mid", 0);
    take();
    f_bgm(g, c.map);
    Calls expected{"musicStop", "musicClose"};  // the playing piece stops first
    if (c.piece != nullptr) {
      expected.push_back(std::string("musicOpen ") + c.piece);
      expected.push_back("musicPlay");
    }
    EXPECT_EQ(take(), expected);
    EXPECT_EQ(g.bgmOpen, c.piece != nullptr);
    if (c.piece != nullptr) {
      EXPECT_EQ(g.bgmRepeat, 1);  // map music always repeats
    }
    Midistop(g);
  }
}

TEST_F(Sound, ThePollRepeatsOrClosesAPieceThatHasStopped) {
  Midiplay(g, "midi\\inn.mid", 0);
  EXPECT_EQ(take(), (Calls{"musicOpen midi\\inn.mid", "musicPlay"}));
  Timer1_Timer(g);  // still playing: nothing
  EXPECT_TRUE(take().empty());
  platform.musicMode = "stopped";
  Timer1_Timer(g);
  EXPECT_EQ(take(), (Calls{"musicStop", "musicClose"}));
  EXPECT_FALSE(g.bgmOpen);
  Timer1_Timer(g);  // closed: the device is not asked
  Midistop(g);      // nothing open: nothing to do
  EXPECT_TRUE(take().empty());

  Midiplay(g, "midi\\field0.mid", 1);
  take();
  platform.musicMode = "stopped and more";  // only the first seven characters count
  Timer1_Timer(g);
  EXPECT_EQ(take(), (Calls{"musicSeekStart", "musicPlay"}));
  EXPECT_TRUE(g.bgmOpen);
  Midiplay(g, "midi\\x.mid", 7);  // anything but 1 plays once
  EXPECT_EQ(g.bgmRepeat, 0);
}

TEST_F(Sound, AMissingMusicFileIsSilentAndLoggedOnce) {
  PickyPlatform picky;
  g.platform = &picky;
  Midiplay(g, "midi\\missing.mid", 1);
  Midiplay(g, "midi\\missing.mid", 1);
  EXPECT_FALSE(g.bgmOpen);
  EXPECT_EQ(picky.calls, (Calls{"musicOpen midi\\missing.mid", "musicOpen midi\\missing.mid"}));
  ASSERT_EQ(picky.logLines.size(), 1u);
  EXPECT_NE(picky.logLines[0].find("midi\\missing.mid"), std::string::npos);
  Timer1_Timer(g);
  Midistop(g);
  EXPECT_EQ(picky.calls.size(), 2u);
}

// A piece the synthesizer cannot read: it opens, then cannot start again.
TEST_F(Sound, APieceThatCannotRestartIsLoggedOnceAndLeftSilent) {
  struct Unreadable : FakePlatform {
    int plays = 0;
    bool musicPlay() override {
      calls.push_back("musicPlay");
      return musicIsOpen && ++plays == 1;
    }
  } broken;
  g.platform = &broken;
  Midiplay(g, "midi\\myhousen.mid", 1);
  broken.musicMode = "stopped";
  for (int poll = 0; poll < 100; ++poll) Timer1_Timer(g);
  EXPECT_FALSE(g.bgmOpen);
  EXPECT_EQ(broken.plays, 2);  // the first restart fails; no more are tried
  ASSERT_EQ(broken.logLines.size(), 1u);
  EXPECT_NE(broken.logLines[0].find("midi\\myhousen.mid"), std::string::npos);
  // The next piece asked for plays.
  broken.plays = 0;
  Midiplay(g, "midi\\mytown.mid", 1);
  EXPECT_TRUE(g.bgmOpen);
}

TEST_F(Sound, EffectsPlayFromTheFileTableAndStopCutsThemOff) {
  g.seFile[0] = "Decision.wav";
  g.seFile[19] = "crash.wav";
  platform.files["se\\Decision.wav"] = "RIFF";
  Soundpl(g, lv::Sound::Decision);
  Soundpl(g, lv::Sound::Crash2);  // no such file: logged once, the platform stays silent
  Soundpl(g, lv::Sound::Crash2);
  Soundpl(g, static_cast<lv::Sound>(37));  // no entry: nothing to play, but the effect playing ends
  Soundpl(g, static_cast<lv::Sound>(10000));
  Soundst(g);
  EXPECT_EQ(take(), (Calls{"effectPlay se\\Decision.wav", "effectPlay se\\crash.wav", "effectPlay se\\crash.wav",
                           "effectStop", "effectStop", "effectStop"}));
  ASSERT_EQ(platform.logLines.size(), 3u);
  EXPECT_NE(platform.logLines[0].find("se\\crash.wav"), std::string::npos);
}

}  // namespace
}  // namespace lv::test
