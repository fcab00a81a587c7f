#include "platform/game_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

std::size_t fileSizeLimit(const std::string& path) {
  // Generous for the game's own files (a full 301 x 301 map is under 200 kB,
  // a save a few hundred bytes), small enough to refuse a mistake at once.
  constexpr std::size_t kMiB = 1024 * 1024;
  struct Limit {
    const char* ending;
    std::size_t bytes;
  };
  constexpr Limit kLimits[] = {
      {".png", 64 * kMiB}, {".wav", 64 * kMiB}, {".ogg", 64 * kMiB}, {".mid", 8 * kMiB}, {".ttf", 64 * kMiB},
  };
  for (const Limit& l : kLimits) {
    const std::size_t n = std::strlen(l.ending);
    if (path.size() >= n && sameIgnoringCase(path.substr(path.size() - n), l.ending)) return l.bytes;
  }
  return 16 * kMiB;
}

namespace {

std::string whatIsIt(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

bool regularOfSaneSize(const std::string& path, const struct stat& st, std::size_t limit, std::string& error) {
  if (!S_ISREG(st.st_mode)) {
    error = path + " is " + whatIsIt(st.st_mode) + ", not a file";
    return false;
  }
  if (static_cast<unsigned long long>(st.st_size) > limit) {
    error = path + " is too large (" + std::to_string(st.st_size) + " bytes; at most " +
            std::to_string(limit) + " are read)";
    return false;
  }
  return true;
}

}  // namespace

bool checkReadableFile(const std::string& path, std::size_t limit, std::string& error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {  // follows a symbolic link to what it names
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  return regularOfSaneSize(path, st, limit, error);
}

bool readWholeFile(const std::string& path, std::string& bytes, std::string& error) {
  // Opened without waiting, so a pipe put in a file's place cannot hang the
  // game; what was opened is then checked, not what the name said before.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) error = "cannot read " + path + ": " + std::strerror(errno);
  ok = ok && regularOfSaneSize(path, st, fileSizeLimit(path), error);
  std::string read;
  if (ok) {
    read.resize(static_cast<std::size_t>(st.st_size));
    std::size_t have = 0;
    // The size was checked; a file that grows meanwhile is read to that size.
    while (have < read.size()) {
      const ssize_t n = ::read(fd, read.data() + have, read.size() - have);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        ok = false;
        break;
      }
      if (n == 0) break;
      have += static_cast<std::size_t>(n);
    }
    read.resize(have);
  }
  ::close(fd);
  if (ok) bytes = std::move(read);
  return ok;
}

bool readWholeFile(const std::string& path, std::string& bytes) {
  std::string error;
  return readWholeFile(path, bytes, error);
}

namespace {

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes a rename inside `dir` last through a power cut.
bool syncFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string staleWriteOf(const std::string& path) { return path + ".new"; }

}  // namespace

bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
  // Written beside, made durable, then renamed over the old file, and the
  // rename made durable: at every moment one whole version is on disk.
  const std::string temp = staleWriteOf(path);
  auto fail = [&](const char* what) {
    error = std::string("cannot ") + what + " " + temp + ": " + std::strerror(errno);
    return false;
  };
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return fail("create");
  const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;  // some file systems report a lost write only here
  if (!written || !closed) {
    if (!written) errno = writeErrno;
    fail("write");
    ::unlink(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  if (!syncFolder(folderOf(path))) {
    error = "cannot make the new " + path + " durable: " + std::strerror(errno);
    return false;  // the new file is in place, but may not survive a power cut
  }
  return true;
}

bool writeWholeFile(const std::string& path, const std::string& bytes) {
  std::string error;
  return writeWholeFile(path, bytes, error);
}

void removeStaleWrite(const std::string& path) {
  // A write cut short leaves its beside-file; the file itself is the last
  // whole version.
  struct stat st {};
  const std::string temp = staleWriteOf(path);
  if (::lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(temp.c_str());
}

}  // namespace lv
