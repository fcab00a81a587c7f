#include <gtest/gtest.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include "platform/instance_lock.h"
#include "temp_dir.h"

namespace lv {
namespace {

// What a second start of the game would see, from another process.
InstanceLock lockInChild(const std::string& dir, bool crashAfterwards) {
  const pid_t pid = fork();
  if (pid == 0) {
    const InstanceLock r = acquireInstanceLock(dir);
    if (crashAfterwards) kill(getpid(), SIGKILL);  // dies holding it, as in a crash
    _exit(static_cast<int>(r));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? static_cast<InstanceLock>(WEXITSTATUS(status)) : InstanceLock::Acquired;
}

TEST(InstanceLock, ASecondGameInTheFolderIsTurnedAwayAndACrashFreesTheLock) {
  test::TempDir dir, other;
  lockInChild(dir.str(), true);  // a game that took the lock and crashed
  ASSERT_EQ(acquireInstanceLock(dir.str()), InstanceLock::Acquired);
  EXPECT_EQ(lockInChild(dir.str(), false), InstanceLock::HeldByAnother);
  EXPECT_EQ(lockInChild(other.str(), false), InstanceLock::Acquired);  // another folder is another game
}

}  // namespace
}  // namespace lv
