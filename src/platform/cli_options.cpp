/*
 * Turns a program's argument words into an options struct, and holds the help and version texts.
 * Both parsers share one loop, which walks the words, answers the help and version options itself
 * and passes every other word to a lambda of the parser. The lambda stores what it recognises
 * straight into the struct. Two failures stay apart: a false answer means the word is unknown,
 * while a known option with a bad value answers true and fills the error string. The first error
 * ends the walk and becomes the Error action with its text.
 */
#include "platform/cli_options.h"

#include <functional>

#ifndef LV_VERSION
// Used only when the build defines no version of its own.
#define LV_VERSION "0"
#endif

namespace lv {
namespace {

// Walks the words; an option's value may follow it or come after "=".
class Words {
 public:
  // Only a reference is kept, so the vector must outlive this object.
  explicit Words(const std::vector<std::string>& args) : args_(args) {}
  bool next() {
    if (i_ >= args_.size()) return false;
    const std::string& w = args_[i_++];
    const std::size_t eq = w.find('=');
    // Only a word starting with two dashes is split, at its first "=": "--scale=2" gives the name
    // "--scale" and the value "2", while "a=b" stays whole.
    if (w.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = w.substr(0, eq);
      inlineValue = w.substr(eq + 1);
      hasInline = true;
    } else {
      name = w;
      inlineValue.clear();
      hasInline = false;
    }
    return true;
  }
  // The option's value; false when there is none.
  bool value(std::string& out) {
    // An inline value counts even when empty, so "--script=" never swallows the next word. Without
    // one, the next word is taken whatever it looks like: "--save-dir --help" names a directory
    // "--help".
    if (hasInline) {
      out = inlineValue;
      return true;
    }
    if (i_ >= args_.size()) return false;
    out = args_[i_++];
    return true;
  }
  std::string name;
  bool hasInline = false;

 private:
  const std::vector<std::string>& args_;
  std::size_t i_ = 0;
  std::string inlineValue;
};

// Accepts digits alone, so a sign, a blank or an empty string is refused. Ten characters are just
// enough for 4294967295, the largest seed. On failure `out` is left untouched, so callers set it
// beforehand.
bool wholeNumber(const std::string& s, unsigned long max, unsigned long& out) {
  if (s.empty() || s.size() > 10) return false;
  unsigned long n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<unsigned long>(c - '0');
  }
  if (n > max) return false;
  out = n;
  return true;
}

// Runs `handle` for each option; returns the error, or "" when all went well.
// `handle` answers false for an option it does not know.
std::string eachOption(const std::vector<std::string>& args, CliAction& action,
                       const std::function<bool(Words&, std::string& error)>& handle) {
  Words w(args);
  while (w.next()) {
    // Ends the walk at once: later words are not looked at, but an error in an earlier word has
    // already been returned, so "--scale 0 --help" reports the scale.
    if (w.name == "--help" || w.name == "-h") {
      action = CliAction::Help;
      return {};
    }
    if (w.name == "--version") {
      action = CliAction::Version;
      return {};
    }
    std::string error;
    if (!handle(w, error)) {
      // The name was cut at "=", so the message for "--foo=1" shows only "--foo".
      if (w.name.rfind("-", 0) == 0)
        return "unknown option " + w.name;
      return "unexpected argument \"" + w.name + "\"";
    }
    if (!error.empty()) return error;
  }
  return {};
}

// The answer is true even on failure, because it means "option known"; the failure travels in
// `error`. An empty value is refused like a lacking one.
bool takeValue(Words& w, std::string& into, std::string& error) {
  if (!w.value(into) || into.empty()) error = w.name + " needs a value";
  return true;
}

// Only the "=" form is caught here. In "--window 3" the 3 is left for the next turn, which reports
// it as an unexpected argument.
bool noValue(Words& w, std::string& error) {
  if (w.hasInline) error = w.name + " takes no value";
  return true;
}

}  // namespace

DesktopOptions parseDesktopOptions(const std::vector<std::string>& args) {
  DesktopOptions o;
  const std::string error = eachOption(args, o.action, [&](Words& w, std::string& err) {
    if (w.name == "--data-dir") return takeValue(w, o.dataDir, err);
    if (w.name == "--save-dir") return takeValue(w, o.saveDir, err);
    if (w.name == "--soundfont") return takeValue(w, o.soundFont, err);
    if (w.name == "--fullscreen" || w.name == "--window") {
      // The later of the two options wins; with neither given the optional stays unset, which
      // differs from false.
      o.fullscreen = w.name == "--fullscreen";
      return noValue(w, err);
    }
    if (w.name == "--scale") {
      std::string v;
      takeValue(w, v, err);
      unsigned long n = 0;
      // The upper limit is checked in wholeNumber and the lower one here: 17 fails the first, 0
      // the second. A lacking value keeps its own message.
      if (err.empty() && (!wholeNumber(v, 16, n) || n < 1))
        err = "--scale \"" + v + "\" is not a whole number from 1 to 16";
      o.scale = static_cast<int>(n);
      return true;
    }
    return false;
  });
  // Replaces whatever action was set; fields filled before the error keep their values, so callers
  // must look at the action first.
  if (!error.empty()) {
    o.action = CliAction::Error;
    o.error = error;
  }
  return o;
}

HeadlessOptions parseHeadlessOptions(const std::vector<std::string>& args) {
  HeadlessOptions o;
  std::string error = eachOption(args, o.action, [&](Words& w, std::string& err) {
    // Both spellings fill the same field, so the last one given wins.
    if (w.name == "--game-dir" || w.name == "--data-dir") return takeValue(w, o.dataDir, err);
    if (w.name == "--save-dir") return takeValue(w, o.saveDir, err);
    if (w.name == "--script") return takeValue(w, o.script, err);
    if (w.name == "--seed") {
      std::string v;
      takeValue(w, v, err);
      unsigned long n = 0;
      // The limit is the largest 32-bit value, so 4294967295 passes and 4294967296 gets this
      // message too.
      if (err.empty() && !wholeNumber(v, 0xFFFFFFFFul, n)) err = "--seed \"" + v + "\" is not a number";
      o.seed = static_cast<unsigned>(n);
      return true;
    }
    return false;
  });
  // Checked after the walk, since the folder may come anywhere among the words. Help and version
  // need no folder, and an earlier error is not overwritten.
  if (error.empty() && o.action == CliAction::Run && o.dataDir.empty())
    error = "--game-dir (or --data-dir) is required";
  if (!error.empty()) {
    o.action = CliAction::Error;
    o.error = error;
  }
  return o;
}

// The text is kept by hand: a new option or another scale limit in parseDesktopOptions must be
// repeated here.
std::string desktopUsage() {
  return "usage: lorvendale [OPTION]...\n"
         "Plays Lorvendale, a role-playing game, in a window.\n"
         "\n"
         "  --fullscreen       start fullscreen (F11, F4 or Alt+Enter switch while playing)\n"
         "  --window           start in a window\n"
         "  --scale N          show the 736x544 picture N times as large (1 to 16)\n"
         "  --soundfont FILE   play the music with this General MIDI soundfont\n"
         "  --data-dir DIR     read the game's files from DIR\n"
         "  --save-dir DIR     keep settings and saves in DIR\n"
         "  --help             show this help and exit\n"
         "  --version          show the version and exit\n"
         "\n"
         "Where files live:\n"
         "  A copy whose own folder can be written keeps its settings and saves\n"
         "  beside the program. An installed copy keeps them (Speed., fontcfg.txt,\n"
         "  Savelist., Save1 to Save3) in $XDG_DATA_HOME/lorvendale/\n"
         "  (~/.local/share/lorvendale/). Preferences (scale, fullscreen, smooth\n"
         "  scaling, pausing when the window loses focus, volumes, soundfont, keys\n"
         "  and buttons) are in $XDG_CONFIG_HOME/lorvendale/lorvendale.ini\n"
         "  (~/.config/lorvendale/lorvendale.ini). F12 saves a screenshot in\n"
         "  $XDG_PICTURES_DIR/Lorvendale/ ($XDG_DATA_HOME/lorvendale/screenshots/\n"
         "  when there is no pictures folder). SDL_SOUNDFONTS names a soundfont too.\n";
}

// The default seed named here repeats the initial value in HeadlessOptions, so the two must change
// together.
std::string headlessUsage() {
  return "usage: lorvendale-headless --game-dir DIR [OPTION]...\n"
         "Runs Lorvendale without a window or sound, on a virtual clock, and plays a script.\n"
         "\n"
         "  --game-dir DIR     the game's folder (its files, settings and saves)\n"
         "  --data-dir DIR     the same as --game-dir\n"
         "  --save-dir DIR     keep settings and saves in DIR instead\n"
         "  --seed N           seed the game's random numbers (default 1)\n"
         "  --script FILE      play the script in FILE (\"-\": standard input)\n"
         "  --help             show this help and exit\n"
         "  --version          show the version and exit\n"
         "\n"
         "Exit status: 0 when the script finishes, 1 when start-up or a script line\n"
         "fails, 2 for a wrong command line. Script commands: tools/runner/README.md.\n";
}

std::string programVersion() { return LV_VERSION; }

}  // namespace lv
