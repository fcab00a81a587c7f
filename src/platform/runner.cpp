#include "platform/runner.h"

#include <istream>
#include <ostream>

#include "app/main_loop.h"
#include "presentation/sound.h"

namespace lv {

std::vector<std::string> splitScriptLine(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
        } else {
          word += c;
        }
      }
      if (!closed) throw ScriptError("a quoted word is not closed");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

int virtualKeyOf(const std::string& key) {
  struct Named {
    const char* name;
    int code;
  };
  static const Named named[] = {
      {"Return", toInt(VirtualKey::Return)}, {"Shift", toInt(VirtualKey::Shift)}, {"Left", toInt(VirtualKey::Left)},
      {"Up", toInt(VirtualKey::Up)},         {"Right", toInt(VirtualKey::Right)}, {"Down", toInt(VirtualKey::Down)},
  };
  for (const Named& n : named)
    if (key == n.name) return n.code;
  if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z') return key[0];
  if (!key.empty() && key.size() <= 5 && key.find_first_not_of("0123456789") == std::string::npos) {
    const int code = std::stoi(key);
    if (code >= 1) return code;
  }
  throw ScriptError("\"" + key + "\" is not a key (Return, Shift, Left, Up, Right, Down, A-Z or a code from 1)");
}

void Runner::tick() {
  if (g.quitRequested) return;  // the program has closed itself
  if (g.tickEnabled) {
    total_Timer(g);
    ++platform.tick;
  }
  const int interval = g.tickInterval > 0 ? g.tickInterval : 1;
  for (int ms = 0; ms < interval; ++ms) {
    ++platform.nowMs;
    if (g.musicTimerEnabled) Timer1_Timer(g);
  }
  if (trace) writeTraceLine(*this);
}

void Runner::keyDown(int virtualKey) {
  if (virtualKey == toInt(VirtualKey::Shift)) shiftHeld = true;
  Form_KeyDown(g, virtualKey, shiftHeld ? 1 : 0);
}

void Runner::keyUp(int virtualKey) {
  if (virtualKey == toInt(VirtualKey::Shift)) shiftHeld = false;
  Form_KeyUp(g, virtualKey, shiftHeld ? 1 : 0);
}

void runCommand(Runner& r, const std::vector<std::string>& words) {
  const auto& table = runnerCommands();
  for (const RunnerCommand& c : table) {
    if (words[0] == c.name) {
      c.run(r, {words.begin() + 1, words.end()});
      return;
    }
  }
  std::string known;
  for (const RunnerCommand& c : table) known += std::string(known.empty() ? "" : ", ") + c.name;
  throw ScriptError("unknown command \"" + words[0] + "\" (commands: " + known + ")");
}

int runScript(Runner& r, std::istream& script, const std::string& scriptName, std::ostream& err) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      const std::vector<std::string> words = splitScriptLine(line);
      if (!words.empty()) runCommand(r, words);
    } catch (const std::exception& e) {
      err << scriptName << ":" << number << ": " << e.what() << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace lv
