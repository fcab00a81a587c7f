#include "platform/preferences.h"

#include <ini.h>

#include <cstring>
#include <map>
#include <sstream>

namespace lv {
namespace {

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  const std::size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// One pass of inih over the lines; the reader counts lines so the handler
// knows where it is.
struct Pass {
  const std::vector<std::string>* lines = nullptr;
  std::size_t next = 0;      // the line the reader hands out next (0-based)
  Preferences prefs;
  std::map<int, std::string> problems;  // by line number (1-based)
  std::map<int, std::string> known;     // problems of earlier passes, kept
  int line() const { return static_cast<int>(next); }
};

char* readLine(char* str, int num, void* stream) {
  auto* p = static_cast<Pass*>(stream);
  if (p->next >= p->lines->size()) return nullptr;
  const std::string& line = (*p->lines)[p->next++];
  const std::size_t room = static_cast<std::size_t>(num) - 2;  // the newline and the NUL
  if (line.size() > room && !p->known.count(p->line()))
    p->problems[p->line()] = "the line is too long";
  const std::size_t n = std::min(line.size(), room);
  std::memcpy(str, line.data(), n);
  str[n] = '\n';
  str[n + 1] = '\0';
  return str;
}

bool parseBool(const std::string& v, bool& out) {
  const std::string s = lower(v);
  if (s == "true" || s == "yes" || s == "on" || s == "1") return out = true, true;
  if (s == "false" || s == "no" || s == "off" || s == "0") return out = false, true;
  return false;
}

bool parseInt(const std::string& v, int lo, int hi, int& out) {
  if (v.empty() || v.size() > 6) return false;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n < lo || n > hi) return false;
  out = n;
  return true;
}

std::vector<std::string> splitList(const std::string& v) {
  std::vector<std::string> out;
  std::stringstream ss(v);
  for (std::string item; std::getline(ss, item, ',');) {
    item = trim(item);
    if (!item.empty()) out.push_back(item);
  }
  return out;
}

// Applies one setting; "" when it was taken, else why not.
std::string apply(Preferences& p, const std::string& section, const std::string& name, const std::string& value) {
  const std::string s = lower(section), n = lower(name);
  auto boolean = [&](bool& into) { return parseBool(value, into) ? "" : "\"" + value + "\" is not true or false"; };
  auto number = [&](int& into, int lo, int hi) {
    return parseInt(value, lo, hi, into)
               ? std::string()
               : "\"" + value + "\" is not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
  };
  if (s == "window" && n == "scale") return number(p.scale, 0, 16);
  if (s == "window" && n == "fullscreen") return boolean(p.fullscreen);
  if (s == "window" && n == "smooth") return boolean(p.smooth);
  if (s == "game" && n == "pause_on_focus_loss") return boolean(p.pauseOnFocusLoss);
  if (s == "sound" && n == "music_volume") return number(p.musicVolume, 0, 100);
  if (s == "sound" && n == "effect_volume") return number(p.effectVolume, 0, 100);
  if (s == "sound" && n == "soundfont") {
    p.soundFont = value;
    return {};
  }
  if (s == "keys" || s == "gamepad") {
    Binding* b = bindingNamed(p.input, n);
    if (!b) return "[" + section + "] has no key \"" + name + "\" (enter, shift, left, up, right, down)";
    const std::vector<std::string> names = splitList(value);
    for (const std::string& item : names) {
      const std::string why = s == "keys" ? checkKeyName(item) : checkPadName(item);
      if (!why.empty()) return why;
    }
    (s == "keys" ? b->keyboard : b->gamepad) = names;
    return {};
  }
  return "unknown setting \"" + name + "\" in [" + section + "]";
}

int handle(void* user, const char* section, const char* name, const char* value) {
  auto* p = static_cast<Pass*>(user);
  const std::string why = apply(p->prefs, section, name, value);
  if (why.empty()) return 1;
  if (!p->known.count(p->line())) p->problems[p->line()] = why;
  return 0;
}

}  // namespace

Preferences parsePreferences(const std::string& text, const std::string& fileName,
                             std::vector<std::string>& problems) {
  std::vector<std::string> lines = splitLines(text);
  // inih tells only the first faulty line of a pass: blank each one found
  // and read again, until a pass finds none.
  std::map<int, std::string> found;
  Pass pass;
  for (std::size_t tries = 0; tries <= lines.size(); ++tries) {
    pass = Pass{};
    pass.lines = &lines;
    pass.known = found;
    const int bad = ini_parse_stream(readLine, &pass, handle, &pass);
    for (auto& [line, why] : pass.problems) found.emplace(line, why);
    if (bad <= 0 || bad > static_cast<int>(lines.size())) break;
    found.emplace(bad, "not a [section], a name = value line or a comment");
    lines[static_cast<std::size_t>(bad - 1)].clear();
  }
  for (const auto& [line, why] : found) problems.push_back(fileName + " line " + std::to_string(line) + ": " + why);
  return pass.prefs;
}

std::string withIniValue(const std::string& text, const std::string& section, const std::string& key,
                         const std::string& value) {
  std::vector<std::string> lines = splitLines(text);
  const std::string setting = key + " = " + value;
  std::string current;
  int lastOfSection = -1;  // the last non-blank line of the section
  bool inSection = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string t = trim(lines[i]);
    if (!t.empty() && t.front() == '[') {
      const std::size_t close = t.find(']');
      current = trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      inSection = lower(current) == lower(section);
      if (inSection) lastOfSection = static_cast<int>(i);
      continue;
    }
    if (!inSection || t.empty()) continue;
    lastOfSection = static_cast<int>(i);
    const std::size_t eq = t.find_first_of("=:");
    if (t.front() != ';' && t.front() != '#' && eq != std::string::npos && lower(trim(t.substr(0, eq))) == lower(key)) {
      lines[i] = setting;
      std::string out;
      for (const std::string& l : lines) out += l + "\n";
      return out;
    }
  }
  if (lastOfSection >= 0) {
    lines.insert(lines.begin() + lastOfSection + 1, setting);
  } else {
    if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + section + "]");
    lines.push_back(setting);
  }
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

}  // namespace lv
