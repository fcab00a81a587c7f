// The two settings files beside the program: "Speed." (the speed class, one
// line in the two-character number code) and "fontcfg.txt" (the font choice
// and the bitmap font's two offsets, seven labelled lines meant for editing
// by hand). Both are written when the setup completes and read at start-up;
// a reader that returns false sends start-up to the setup screens.
#pragma once
#include "core/game_state.h"

namespace lv {

// Reads the first line of "Speed." into speedClass, as データTO数値 gives it
// (start-up checks the range). False when the file is missing or empty.
bool readSpeedFile(GameState& g);
// Writes "Speed." anew with speedClass. False (and a log line) when the file
// cannot be written.
bool writeSpeedFile(GameState& g);

// Reads fontKind, fontOffsetX and fontOffsetY from "fontcfg.txt"; an offset
// outside -10..10 becomes 0. False when the file is missing or holds fewer
// than seven lines.
bool フォント設定読み込み(GameState& g);
// Writes "fontcfg.txt" anew. False (and a log line) when it cannot be written.
bool フォント設定書き込み(GameState& g);

}  // namespace lv
