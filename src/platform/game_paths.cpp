/*
 * Decides where the game reads its assets and where it writes saves, preferences and screenshots.
 * resolveGamePaths reaches the environment and the disk only through the callbacks in PathInputs,
 * and systemPathInputs fills those in for the running process. The data folder is settled first,
 * because whether saves may go beside it depends on how it was found. The decision creates no
 * folder; makeDirectories does that as a separate call.
 */
#include "platform/game_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "platform/game_files.h"

#ifndef LV_INSTALLED_DATA_DIR
// A relative value is joined to the program's folder, so a program in /usr/games looks in
// /usr/games/../share/games/lorvendale. A build that defines an absolute path has it used
// unchanged.
#define LV_INSTALLED_DATA_DIR "../share/games/lorvendale"
#endif

namespace lv {
namespace {

bool absolute(const std::string& p) { return !p.empty() && p[0] == '/'; }

std::string join(const std::string& a, const std::string& b) {
  // With no first part the second stands alone; adding a slash here would turn a relative path
  // into an absolute one.
  if (a.empty()) return b;
  return a.back() == '/' ? a + b : a + "/" + b;
}

// An XDG base folder: the variable when it holds an absolute path, else the default under HOME.
std::string baseDir(const PathInputs& in, const char* var, const char* underHome) {
  const std::string v = in.env(var);
  if (absolute(v)) return v;
  std::string home = in.env("HOME");
  if (home.empty()) home = "/tmp";
  return join(home, underHome);
}

// $XDG_PICTURES_DIR from the environment or from user-dirs.dirs, as
// xdg-user-dirs writes it (XDG_PICTURES_DIR="$HOME/Pictures").
std::string picturesDir(const PathInputs& in, const std::string& configHome) {
  std::string home = in.env("HOME");
  std::string dir = in.env("XDG_PICTURES_DIR");
  std::string text;
  if (dir.empty() && in.readFile(join(configHome, "user-dirs.dirs"), text)) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      const std::string key = "XDG_PICTURES_DIR=";
      const std::size_t at = line.find_first_not_of(" \t");
      // Matching at the first non-blank character passes over commented-out settings, which begin
      // with '#'.
      if (at == std::string::npos || line.compare(at, key.size(), key) != 0) continue;
      std::string v = line.substr(at + key.size());
      while (!v.empty() && (v.back() == '\r' || v.back() == ' ')) v.pop_back();
      // The length check keeps a single quote mark from counting as both the opening and the
      // closing one.
      if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
      // Five is the length of "$HOME": with HOME=/home/a, "$HOME/Pictures" becomes
      // /home/a/Pictures.
      if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
      // The loop goes on after a match, so the last assignment in the file wins, as it would in a
      // shell.
      dir = v;
    }
  }
  // A pictures folder set to HOME itself means "none" (xdg-user-dirs).
  if (!absolute(dir) || dir == home || dir == home + "/") return {};
  return dir;
}

}  // namespace

GamePaths resolveGamePaths(const PathInputs& in) {
  GamePaths p;
  bool besideProgram = false;
  if (!in.dataDirOption.empty()) {
    p.dataDir = in.dataDirOption;
    besideProgram = true;  // a folder named on purpose is used like the program's own
  } else if (in.holdsGame(in.programDir)) {
    p.dataDir = in.programDir;
    besideProgram = true;
  } else {
    const std::string& rel = in.installedDataDir;
    p.dataDir = absolute(rel) ? rel : join(in.programDir, rel);
  }

  const std::string dataHome = baseDir(in, "XDG_DATA_HOME", ".local/share");
  const std::string configHome = baseDir(in, "XDG_CONFIG_HOME", ".config");
  const std::string userDir = join(dataHome, "lorvendale");
  if (!in.saveDirOption.empty()) {
    // A save folder given as an option is taken without a writability test, and saveDirIsXdg stays
    // false for it.
    p.saveDir = in.saveDirOption;
  } else if (besideProgram && in.writable(p.dataDir)) {
    p.saveDir = p.dataDir;
  } else {
    // Installed data ends up here, and so does a folder beside the program, or named by option,
    // that cannot be written.
    p.saveDir = userDir;
    p.saveDirIsXdg = true;
  }
  p.configFile = join(configHome, "lorvendale/lorvendale.ini");
  const std::string pictures = picturesDir(in, configHome);
  // The pictures folder must already exist; one that is configured but absent falls back to the
  // per-user folder.
  p.screenshotDir = !pictures.empty() && in.isDirectory(pictures) ? join(pictures, "Lorvendale")
                                                                  : join(userDir, "screenshots");
  return p;
}

PathInputs systemPathInputs(const std::string& programDir) {
  PathInputs in;
  in.programDir = programDir;
  in.installedDataDir = LV_INSTALLED_DATA_DIR;
  in.env = [](const char* name) {
    const char* v = std::getenv(name);
    return std::string(v ? v : "");
  };
  in.holdsGame = [](const std::string& dir) {
    return resolveGameName(dir, "font\\word_t.").exists && resolveGameName(dir, "map").exists;
  };
  // Creating a file in a folder takes search permission as well as write permission, hence both
  // flags.
  in.writable = [](const std::string& dir) { return ::access(dir.c_str(), W_OK | X_OK) == 0; };
  in.isDirectory = [](const std::string& dir) {
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  };
  in.readFile = [](const std::string& path, std::string& bytes) { return readWholeFile(path, bytes); };
  return in;
}

std::string runningProgramDir(const char* argv0) {
  char buf[PATH_MAX];
  // readlink adds no terminating NUL, so the string is built from the returned length. When the
  // link cannot be read, argv0 stands in.
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string path = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string(argv0 ? argv0 : "");
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // A program directly under the root gives "/", since cutting at slash 0 would leave an empty
  // string.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string chooseSoundFont(const std::vector<std::string>& named, const std::vector<std::string>& installed,
                            const std::function<bool(const std::string&)>& exists,
                            std::vector<std::string>& missing) {
  for (const std::string& font : named) {
    if (font.empty()) continue;
    if (font.find(':') != std::string::npos || exists(font)) return font;
    missing.push_back(font);
  }
  for (const std::string& font : installed)
    if (exists(font)) return font;
  return {};
}

bool makeDirectories(const std::string& dir) {
  if (dir.empty()) return false;
  std::string at;
  std::size_t pos = 0;
  while (pos != std::string::npos) {
    // Searching from pos + 1 steps over a leading slash: "/a/b" makes "/a", then "/a/b" once no
    // slash is left and pos becomes npos.
    pos = dir.find('/', pos + 1);
    at = dir.substr(0, pos);
    if (at.empty()) continue;
    if (::mkdir(at.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  // mkdir reports EEXIST for a plain file too, so only this check tells whether the path ended up
  // as a folder.
  struct stat st {};
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace lv
