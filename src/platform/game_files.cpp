#include "platform/game_files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace lv {
namespace {

bool isDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool existsPath(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

// The entry of `dir` spelt like `name` apart from case; the exact spelling wins.
bool findInDirectory(const std::string& dir, const std::string& name, std::string& found) {
  if (existsPath(dir + "/" + name)) {
    found = name;
    return true;
  }
  DIR* d = ::opendir(dir.c_str());
  if (!d) return false;
  bool ok = false;
  while (dirent* e = ::readdir(d)) {
    const std::string entry = e->d_name;
    if (entry != "." && entry != ".." && sameIgnoringCase(entry, name)) {
      found = entry;
      ok = true;
      break;
    }
  }
  ::closedir(d);
  return ok;
}

}  // namespace

ResolvedName resolveGameName(const std::string& gameDir, const std::string& gameName,
                             GameFileKind kind) {
  ResolvedName r;
  if (gameName.find('\0') != std::string::npos) {
    r.error = "file name holds a NUL byte";
    return r;
  }
  std::string name = gameName;
  for (char& c : name)
    if (c == '\\') c = '/';
  if (name.empty() || name[0] == '/' || (name.size() >= 2 && name[1] == ':')) {
    r.error = "\"" + gameName + "\" is not a name inside the game folder";
    return r;
  }
  std::vector<std::string> parts;
  std::stringstream ss(name);
  for (std::string part; std::getline(ss, part, '/');) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      r.error = "\"" + gameName + "\" leaves the game folder";
      return r;
    }
    parts.push_back(part);
  }
  if (parts.empty()) {
    r.error = "\"" + gameName + "\" names no file";
    return r;
  }
  // A picture named "title." is our "title.png"; any other file keeps the
  // name as written ("Speed.", "map12.", "word_t."), so settings and saves
  // beside the program have exactly the names the game gives them.
  std::string& last = parts.back();
  if (kind == GameFileKind::Picture) {
    if (last.back() == '.') last.pop_back();
    if (!last.empty() && last.find('.') == std::string::npos) last += ".png";
  }
  if (last.empty() || last == ".") {
    r.error = "\"" + gameName + "\" names no file";
    return r;
  }

  std::string path = gameDir.empty() ? "." : gameDir;
  bool found = true;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string entry = parts[i];
    if (found) found = isDirectory(path) && findInDirectory(path, parts[i], entry);
    path += "/" + entry;
  }
  r.ok = true;
  r.exists = found;
  r.path = path;
  return r;
}

bool readWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in || isDirectory(path)) return false;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return false;
  bytes = s.str();
  return true;
}

bool writeWholeFile(const std::string& path, const std::string& bytes) {
  // Write beside and rename, so a crash never leaves half a save.
  const std::string temp = path + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace lv
