#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>

namespace lv {
namespace {

// Opens `path` and tries the lock; -1 when the file cannot be opened.
int tryLock(const std::string& path, bool& held, int* holder) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    held = errno == EWOULDBLOCK;
    if (held && holder) {
      char buf[24] = {};
      const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
      *holder = n > 0 ? std::atoi(buf) : 0;
    }
    ::close(fd);
    return held ? -2 : -1;
  }
  // Who holds it, so that a second start can bring this game's window forward.
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Without the number the lock still holds; a second start then only says so.
  [[maybe_unused]] const bool written =
      ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
  return fd;  // kept open on purpose: closing it would drop the lock
}

}  // namespace

InstanceLock acquireInstanceLock(const std::string& gameDir, int* holder) {
  bool held = false;
  if (holder) *holder = 0;
  int fd = tryLock(gameDir + "/.lorvendale.lock", held, holder);
  if (fd == -1) {  // a read-only game folder: lock by its name in the runtime folder
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    char real[PATH_MAX];
    if (runtime && *runtime && ::realpath(gameDir.c_str(), real)) {
      const std::size_t hash = std::hash<std::string>{}(real);
      fd = tryLock(std::string(runtime) + "/lorvendale-" + std::to_string(hash) + ".lock", held, holder);
    }
  }
  if (fd >= 0) return InstanceLock::Acquired;
  return held ? InstanceLock::HeldByAnother : InstanceLock::Unavailable;
}

}  // namespace lv
