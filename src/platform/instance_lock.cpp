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
int tryLock(const std::string& path, bool& held) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    held = errno == EWOULDBLOCK;
    ::close(fd);
    return held ? -2 : -1;
  }
  return fd;  // kept open on purpose: closing it would drop the lock
}

}  // namespace

InstanceLock acquireInstanceLock(const std::string& gameDir) {
  bool held = false;
  int fd = tryLock(gameDir + "/.lorvendale.lock", held);
  if (fd == -1) {  // a read-only game folder: lock by its name in the runtime folder
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    char real[PATH_MAX];
    if (runtime && *runtime && ::realpath(gameDir.c_str(), real)) {
      const std::size_t hash = std::hash<std::string>{}(real);
      fd = tryLock(std::string(runtime) + "/lorvendale-" + std::to_string(hash) + ".lock", held);
    }
  }
  if (fd >= 0) return InstanceLock::Acquired;
  return held ? InstanceLock::HeldByAnother : InstanceLock::Unavailable;
}

}  // namespace lv
