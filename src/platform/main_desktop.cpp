// lorvendale: the game in its window. Its files are in the folder of the
// program (assets, settings and saves).
#include <unistd.h>

#include <chrono>
#include <climits>
#include <iostream>
#include <memory>
#include <string>

#include "app/startup.h"
#include "platform/desktop_platform.h"
#include "platform/instance_lock.h"

namespace {

std::string programFolder(const char* argv0) {
  char buf[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string path = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string(argv0);
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

int main(int, char** argv) {
  const std::string gameDir = programFolder(argv[0]);
  switch (lv::acquireInstanceLock(gameDir)) {
    case lv::InstanceLock::HeldByAnother: return 0;  // the game is already running
    case lv::InstanceLock::Unavailable:
      std::cerr << "lorvendale: cannot lock " << gameDir << "; a second copy would not be stopped\n";
      break;
    case lv::InstanceLock::Acquired: break;
  }

  lv::DesktopPlatform platform(gameDir);
  std::string error;
  if (!platform.start(error)) {
    std::cerr << "lorvendale: " << error << '\n';
    return 1;
  }
  auto g = std::make_unique<lv::GameState>();
  g->platform = &platform;
  const auto seed = static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
  try {
    lv::Form_Load(*g, seed);
  } catch (const lv::AssetError& e) {
    std::cerr << "lorvendale: cannot start: " << e.what() << "\n"
              << "lorvendale: the game's files are missing or damaged in " << gameDir << '\n';
    return 1;
  }
  // Whatever a tick throws (a damaged file met in play, memory running out)
  // ends the game with the error named, never with an abort.
  try {
    return platform.run(*g);
  } catch (const lv::AssetError& e) {
    std::cerr << "lorvendale: stopped: " << e.what() << "\n"
              << "lorvendale: the game's files are missing or damaged in " << gameDir << '\n';
  } catch (const std::exception& e) {
    std::cerr << "lorvendale: stopped: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "lorvendale: stopped by an unknown error\n";
  }
  return 1;
}
