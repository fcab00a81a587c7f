// lorvendale: the game in its window (see platform/desktop_main.h).
#include "platform/desktop_main.h"

int main(int argc, char** argv) { return lv::runDesktopGame(argc, argv); }
