// The runner's commands, one row each. A command gets its words after the
// name and throws ScriptError to stop the script.
#include <cstdio>
#include <fstream>
#include <memory>

#include "field/map_change.h"
#include "app/startup.h"
#include "platform/pictures.h"
#include "platform/runner.h"
#include "platform/state_access.h"
#include "presentation/screen.h"

namespace lv {
namespace {

using Args = std::vector<std::string>;

void needArgs(const Args& a, std::size_t min, std::size_t max, const char* usage) {
  if (a.size() < min || a.size() > max) throw ScriptError(std::string("usage: ") + usage);
}

long countOf(const std::string& word, const char* what) {
  if (word.empty() || word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos)
    throw ScriptError(std::string(what) + " \"" + word + "\" is not a count");
  return std::stol(word);
}

MemberPath pathOf(const std::string& word) {
  MemberPath p;
  std::string error;
  if (!parseMemberPath(word, p, error)) throw ScriptError(error);
  return p;
}

bool holds(Runner& r, const MemberPath& path, const std::string& op, const std::string& value) {
  bool result = false;
  std::string error;
  if (!compareMember(r.g, path, op, value, result, error)) throw ScriptError(error);
  return result;
}

std::string shownValue(Runner& r, const MemberPath& path) {
  MemberValue v;
  std::string error;
  getMember(r.g, path, v, error);
  return v.shown();
}

void writeOut(const std::string& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out.flush()) throw ScriptError("cannot write " + file);
}

void tickCommand(Runner& r, const Args& a) {
  needArgs(a, 0, 1, "tick [N]");
  const long n = a.empty() ? 1 : countOf(a[0], "tick count");
  for (long i = 0; i < n; ++i) r.tick();
}

void downCommand(Runner& r, const Args& a) {
  needArgs(a, 1, 1, "down KEY");
  r.keyDown(virtualKeyOf(a[0]));
}

void upCommand(Runner& r, const Args& a) {
  needArgs(a, 1, 1, "up KEY");
  r.keyUp(virtualKeyOf(a[0]));
}

void pressCommand(Runner& r, const Args& a) {
  needArgs(a, 1, 2, "press KEY [N]");
  const int key = virtualKeyOf(a[0]);
  const long n = a.size() > 1 ? countOf(a[1], "tick count") : 1;
  r.keyDown(key);
  for (long i = 0; i < n; ++i) r.tick();
  r.keyUp(key);
}

void untilCommand(Runner& r, const Args& a) {
  const char* usage = "until NAME OP VALUE [max N]";
  if (a.size() != 3 && !(a.size() == 5 && a[3] == "max")) throw ScriptError(std::string("usage: ") + usage);
  const MemberPath path = pathOf(a[0]);
  const long max = a.size() == 5 ? countOf(a[4], "max") : 100000;
  for (long i = 0; !holds(r, path, a[1], a[2]); ++i) {
    if (i == max)
      throw ScriptError("until " + a[0] + " " + a[1] + " " + a[2] + ": still " + shownValue(r, path) +
                        " after " + std::to_string(max) + " ticks");
    r.tick();
  }
}

void expectCommand(Runner& r, const Args& a) {
  needArgs(a, 3, 3, "expect NAME OP VALUE");
  const MemberPath path = pathOf(a[0]);
  if (!holds(r, path, a[1], a[2]))
    throw ScriptError("expect " + a[0] + " " + a[1] + " " + a[2] + ": it is " + shownValue(r, path));
}

void setCommand(Runner& r, const Args& a) {
  needArgs(a, 2, 2, "set NAME VALUE");
  std::string error;
  if (!setMember(r.g, pathOf(a[0]), a[1], error)) throw ScriptError(error);
}

void dumpCommand(Runner& r, const Args& a) {
  needArgs(a, 1, 1, "dump FILE");
  writeOut(a[0], r.dumper.dump(r.g));
}

void shotCommand(Runner& r, const Args& a) {
  needArgs(a, 1, 1, "shot FILE");
  if (!r.g.window.painted) throw ScriptError("no pictures are drawn (pictures off)");
  std::vector<Pixel> picture;
  composeWindow(r.g, picture);
  std::string error;
  if (!savePng(a[0], picture, kScreenWidth, kScreenHeight, error)) throw ScriptError(error);
}

void enterCommand(Runner& r, const Args& a) {
  needArgs(a, 2, 2, "enter MAP START");
  const long map = countOf(a[0], "map number"), start = countOf(a[1], "start position");
  if (map < 1 || map > 55 || start > 32) throw ScriptError("no such map or start position");
  try {
    enterField(r.g, static_cast<int>(map), static_cast<int>(start));
  } catch (const AssetError& e) {
    throw ScriptError(e.what());
  }
}

std::uint64_t fnv(const void* data, std::size_t n, std::uint64_t h = 0xCBF29CE484222325ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
  return h;
}

void traceCommand(Runner& r, const Args& a) {
  needArgs(a, 1, 1, "trace FILE");
  auto out = std::make_shared<std::ofstream>(a[0], std::ios::binary | std::ios::trunc);
  if (!*out) throw ScriptError("cannot write " + a[0]);
  r.trace = out;
}

void picturesCommand(Runner& r, const Args& a) {
  needArgs(a, 1, 1, "pictures on|off");
  if (a[0] != "on" && a[0] != "off") throw ScriptError("usage: pictures on|off");
  const bool on = a[0] == "on";
  r.g.forEachSurface([on](Surface& s) { s.painted = on; });
}

void clockCommand(Runner& r, const Args& a) {
  needArgs(a, 1, 1, "clock FILE");
  writeOut(a[0], std::to_string(r.platform.tick) + " " + std::to_string(r.platform.nowMs) + "\n");
}

void soundsCommand(Runner& r, const Args& a) {
  needArgs(a, 1, 1, "sounds FILE");
  writeOut(a[0], r.platform.soundsJsonLines());
}

}  // namespace

void writeTraceLine(Runner& r) {
  char line[128];
  std::snprintf(line, sizeof line, "%ld %lld %zu %016llx", r.platform.tick, static_cast<long long>(r.platform.nowMs),
                r.platform.sounds.size(), static_cast<unsigned long long>(stateHash(r.g)));
  *r.trace << line;
  if (r.g.window.painted) {
    std::vector<Pixel> picture;
    composeWindow(r.g, picture);
    std::snprintf(line, sizeof line, " %016llx",
                  static_cast<unsigned long long>(fnv(picture.data(), picture.size() * sizeof(Pixel))));
    *r.trace << line;
  }
  *r.trace << '\n';
}

const std::vector<RunnerCommand>& runnerCommands() {
  static const std::vector<RunnerCommand> table = {
      {"tick", "tick [N]", tickCommand},
      {"down", "down KEY", downCommand},
      {"up", "up KEY", upCommand},
      {"press", "press KEY [N]", pressCommand},
      {"until", "until NAME OP VALUE [max N]", untilCommand},
      {"expect", "expect NAME OP VALUE", expectCommand},
      {"set", "set NAME VALUE", setCommand},
      {"dump", "dump FILE", dumpCommand},
      {"shot", "shot FILE", shotCommand},
      {"sounds", "sounds FILE", soundsCommand},
      {"enter", "enter MAP START", enterCommand},
      {"trace", "trace FILE", traceCommand},
      {"clock", "clock FILE", clockCommand},
      {"pictures", "pictures on|off", picturesCommand},
  };
  return table;
}

}  // namespace lv
