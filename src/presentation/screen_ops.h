// The screen pipeline: buffer2 (the background) -> Buffer1 (the frame being
// composed) -> the window's front image, the event-picture loaders, the
// repaint and the battle compositor.
#pragma once
#include <string>

#include "core/game_state.h"

namespace lv {

// Copies the w x h block at (0, 0) of src to the window's front image and
// tells the platform; every copy to the window goes through here.
void copyToWindow(GameState& g, const Surface& src, int w, int h);

// Buffer1 (800 x 576) to the window.
void 画面描き換え(GameState& g);
// buffer2 (800 x 576) to Buffer1.
void 背景転送(GameState& g);
// The picture into buffer2; sceneStep + 1.
void grpl(GameState& g, const std::string& path);
// The picture into buffer2, then buffer2 (800 x 544) to the window and to
// Buffer1; sceneStep + 1.
void grpl2(GameState& g, const std::string& path);
// The window's repaint, by paintSource.
void Form_Paint(GameState& g);
// Composes the battle scene on Buffer1 from the sprite slots and shows it
// (unless holdPresent asks to skip one showing).
void スプライト(GameState& g);

// Draws the hero on sprite at (352, 256) and toggles the walking pose.
void ptchr(GameState& g);

}  // namespace lv
