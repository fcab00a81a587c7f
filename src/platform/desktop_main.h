// The desktop program from its command line to its exit status: options,
// where files live, preferences, the one-copy lock, the window and the game,
// and every error said on stderr and in a message box.
#pragma once

namespace lv {

// 0 when the game ends normally (or a second copy handed over to the first),
// 1 when it cannot start or go on, 2 for a wrong command line.
int runDesktopGame(int argc, char** argv);

}  // namespace lv
