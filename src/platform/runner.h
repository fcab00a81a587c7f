// The headless runner: plays a script of commands against the game on the
// headless platform. One command per line, words separated by blanks, "#"
// at the start of a word begins a comment, a word in double quotes may hold
// blanks ("\"" and "\\" inside it stand for " and \).
//
// Commands live in a table (runner_commands.cpp): to add one, add a row.
#pragma once
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "platform/headless_platform.h"
#include "platform/state_access.h"

namespace lv {

// A script line that cannot run; the runner reports it with the line number.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Splits one script line into words. Throws ScriptError on an unclosed quote.
std::vector<std::string> splitScriptLine(std::string_view line);

// The virtual-key code of KEY: Return, Shift, Left, Up, Right, Down, a letter
// A-Z or a decimal code. Throws ScriptError for anything else.
int virtualKeyOf(const std::string& key);

struct Runner {
  GameState& g;
  HeadlessPlatform& platform;
  bool shiftHeld = false;
  // After every tick once `trace FILE` has run: one line with the tick, the
  // virtual time, the number of sound calls, the state's hash (stateHash)
  // and a hash of the picture the player would see.
  std::shared_ptr<std::ostream> trace{};
  StateDumper dumper{};  // for `dump`, which scripts may run after every tick

  // One firing of the tick timer, then its interval of virtual time with the
  // 1 ms music poll once per millisecond, as the desktop runs them.
  void tick();
  void keyDown(int virtualKey);
  void keyUp(int virtualKey);
};

struct RunnerCommand {
  const char* name;
  const char* usage;  // for messages: "tick N"
  void (*run)(Runner& r, const std::vector<std::string>& args);
};
const std::vector<RunnerCommand>& runnerCommands();

// The trace line of the tick just run (see Runner::trace).
void writeTraceLine(Runner& r);

// Runs one split line (words[0] is the command). Throws ScriptError.
void runCommand(Runner& r, const std::vector<std::string>& words);

// Runs a whole script; on an error prints "NAME:LINE: message" to `err` and
// returns 1, otherwise 0.
int runScript(Runner& r, std::istream& script, const std::string& scriptName, std::ostream& err);

}  // namespace lv
