// One game per folder: a second start while the game runs ends at once.
// The lock is an flock, which the system drops when the process ends, so a
// crash never leaves it behind.
#pragma once
#include <string>

namespace lv {

enum class InstanceLock { Acquired, HeldByAnother, Unavailable };

// Takes the lock of `gameDir` for the life of the process (the descriptor is
// kept open) and writes the process id into it. Unavailable: neither the
// folder nor $XDG_RUNTIME_DIR could hold a lock file; the game then runs
// unguarded. HeldByAnother: `holder` is the running game's process id (0
// when it cannot be told).
InstanceLock acquireInstanceLock(const std::string& gameDir, int* holder = nullptr);

}  // namespace lv
