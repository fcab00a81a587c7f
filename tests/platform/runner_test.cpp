/*
 * Checks how a text script drives the game without a screen: splitting lines into words, naming
 * keys, running commands and reporting errors, and how the headless platform plays music on a
 * virtual clock. The fixture joins a fresh game state, a headless platform over a temporary folder
 * and a runner, and feeds scripts to them as strings. State and clock carry over from one script
 * to the next within a test. Time moves only by ticks or by setting the clock, so lengths are
 * exact to the millisecond.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "core/game_state.h"
#include "midi_writer.h"
#include "platform/headless_platform.h"
#include "platform/runner.h"
#include "temp_dir.h"

namespace lv {
namespace {

TEST(RunnerScript, LinesSplitIntoWordsWithQuotesAndComments) {
  using W = std::vector<std::string>;
  EXPECT_EQ(splitScriptLine("  tick   5 # wait"), (W{"tick", "5"}));
  EXPECT_EQ(splitScriptLine("# all comment"), W{});
  // Quotes keep the space inside one word, and the carriage return of a CRLF line is dropped.
  EXPECT_EQ(splitScriptLine("set memberName[0] \"ゆう しゃ\"\r"), (W{"set", "memberName[0]", "ゆう しゃ"}));
  // Behind the C++ escapes the script reads "a\"b\\c", so a backslash keeps the quote or backslash
  // after it as a plain character.
  EXPECT_EQ(splitScriptLine("set x \"a\\\"b\\\\c\""), (W{"set", "x", "a\"b\\c"}));
  // An empty pair of quotes still counts as a word, which is how a script can assign an empty
  // text.
  EXPECT_EQ(splitScriptLine("set x \"\""), (W{"set", "x", ""}));
  EXPECT_EQ(splitScriptLine("expect a#b == 1"), (W{"expect", "a#b", "==", "1"}));  // # inside a word
  EXPECT_THROW(splitScriptLine("set x \"open"), ScriptError);
}

TEST(RunnerScript, KeysAreNamedLettersOrCodes) {
  EXPECT_EQ(virtualKeyOf("Return"), 13);
  EXPECT_EQ(virtualKeyOf("Shift"), 16);
  EXPECT_EQ(virtualKeyOf("Left"), 37);
  EXPECT_EQ(virtualKeyOf("Down"), 40);
  EXPECT_EQ(virtualKeyOf("Z"), 90);
  EXPECT_EQ(virtualKeyOf("113"), 113);
  // Names are matched with their case, so "return" and "a" fail where "Return" and "Z" pass; a
  // numeric code must be positive and have nothing after its digits.
  for (const char* bad : {"", "return", "a", "F1", "0", "-5", "12x"}) EXPECT_THROW(virtualKeyOf(bad), ScriptError) << bad;
}

// The runner refers to the state and the platform, so it is declared after both and destroyed
// before them.
struct RunnerFixture : ::testing::Test {
  test::TempDir dir;
  std::unique_ptr<HeadlessPlatform> platform = std::make_unique<HeadlessPlatform>(dir.str());
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  Runner runner{*g, *platform};
  RunnerFixture() { g->platform = platform.get(); }

  // Returns the script's status and puts its messages in err. The name t.txt is what the messages
  // begin with.
  int run(const std::string& script, std::string& err) {
    std::istringstream in(script);
    std::ostringstream out;
    const int status = runScript(runner, in, "t.txt", out);
    err = out.str();
    return status;
  }
};

TEST_F(RunnerFixture, TicksAdvanceTheVirtualClockByTheirIntervals) {
  std::string err;
  // 3 ticks of 50 ms and 2 of 1 ms make 152 ms and 5 ticks. The second script goes on from there
  // with the interval still 1, which gives 154.
  ASSERT_EQ(run("set tickInterval 50\ntick 3\nset tickInterval 1\ntick 2\n", err), 0) << err;
  EXPECT_EQ(platform->nowMs, 152);
  EXPECT_EQ(platform->tick, 5);
  ASSERT_EQ(run("set tickEnabled false\ntick 2\n", err), 0) << err;
  EXPECT_EQ(platform->tick, 5);  // a stopped timer fires nothing, but time passes
  EXPECT_EQ(platform->nowMs, 154);
}

TEST_F(RunnerFixture, FailuresNameTheScriptLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"tick 1\n\nfly 3\n", "t.txt:3: unknown command \"fly\""},
      {"expect gameMode == 4\n", "t.txt:1: expect gameMode == 4: it is 0"},
      {"set tickInterval 10\nuntil gameMode == 9 max 5\n", "t.txt:2: until gameMode == 9: still 0 after 5 ticks"},
      {"set hp[4] 1\n", "t.txt:1: index 4 of hp is outside 0..3"},
      {"press Enter\n", "t.txt:1: \"Enter\" is not a key"},
      {"tick many\n", "t.txt:1: tick count \"many\" is not a count"},
      {"expect gameMode ==\n", "t.txt:1: usage: expect NAME OP VALUE"},
      {"dump /no/such/folder/x.json\n", "t.txt:1: cannot write /no/such/folder/x.json"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(run(c.script, err), 1) << c.script;
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix; text after the message is not compared.
    EXPECT_EQ(err.rfind(c.message, 0), 0u) << err;
  }
}

TEST_F(RunnerFixture, UntilStopsAsSoonAsTheConditionHolds) {
  std::string err;
  ASSERT_EQ(run("set tickInterval 1\nuntil tickInterval == 1\nexpect sceneStep == 0\n", err), 0) << err;
  EXPECT_EQ(platform->tick, 0);  // already true: no tick
}

TEST_F(RunnerFixture, MusicStopsAtThePiecesRealLengthOnTheVirtualClock) {
  dir.write("midi/Title.mid", test::simplePiece(3));  // 1500 ms
  HeadlessPlatform& p = *platform;
  std::string mode;
  EXPECT_FALSE(p.musicStatus(mode));  // nothing open
  // The file was written as Title.mid: the name is found whatever its case and with a backslash as
  // separator.
  ASSERT_TRUE(p.musicOpen("midi\\title.mid"));
  ASSERT_TRUE(p.musicPlay());
  // At 1499 ms the piece still plays; at 1500, its exact length, it has already stopped.
  p.nowMs += 1499;
  ASSERT_TRUE(p.musicStatus(mode));
  EXPECT_EQ(mode, "playing");
  p.nowMs += 1;
  ASSERT_TRUE(p.musicStatus(mode));
  EXPECT_EQ(mode, "stopped");
  // Seeking and playing again counts the length anew from 1500 ms, so the status is playing though
  // the clock has not moved.
  p.musicSeekStart();
  p.musicPlay();
  ASSERT_TRUE(p.musicStatus(mode));
  EXPECT_EQ(mode, "playing");
  p.musicStop();
  p.musicClose();
  EXPECT_FALSE(p.musicStatus(mode));
  EXPECT_FALSE(p.musicOpen("midi\\missing.mid"));
  p.effectPlay("se\\Crash.wav");

  // The log has one JSON object per line, failed calls included, with names as the caller gave
  // them. The clock was moved by hand and no tick ran, so tick stays 0 while ms reaches 1500.
  const std::string lines = p.soundsJsonLines();
  EXPECT_NE(lines.find("{\"tick\":0,\"ms\":0,\"call\":\"musicOpen\",\"args\":[\"midi\\\\title.mid\"],\"ok\":true}\n"),
            std::string::npos) << lines;
  EXPECT_NE(lines.find("\"call\":\"musicSeekStart\""), std::string::npos);
  EXPECT_NE(lines.find("{\"tick\":0,\"ms\":1500,\"call\":\"musicOpen\",\"args\":[\"midi\\\\missing.mid\"],\"ok\":false}"),
            std::string::npos) << lines;
  EXPECT_NE(lines.find("\"call\":\"effectPlay\",\"args\":[\"se\\\\Crash.wav\"],\"ok\":false"), std::string::npos);
}

// A piece that cannot be opened closes the one that was open, as on the
// desktop: nothing plays and nothing answers the status afterwards.
TEST_F(RunnerFixture, AFailedOpenClosesThePreviousPiece) {
  dir.write("midi/Title.mid", test::simplePiece(3));
  dir.write("midi/broken.mid", "not a MIDI file");
  // One name has no file and the other has a file that is not MIDI. Each pass first opens and
  // plays the good piece again, so there is something to close.
  for (const char* failing : {"midi\\missing.mid", "midi\\broken.mid"}) {
    SCOPED_TRACE(failing);
    HeadlessPlatform& p = *platform;
    std::string mode;
    ASSERT_TRUE(p.musicOpen("midi\\title.mid"));
    ASSERT_TRUE(p.musicPlay());
    EXPECT_FALSE(p.musicOpen(failing));
    EXPECT_FALSE(p.musicStatus(mode));
    EXPECT_FALSE(p.musicPlay());
  }
}

}  // namespace
}  // namespace lv
