// The game's window on the desktop: its size and place, scaling of the
// 736x544 picture (whole multiples by default, smooth on request, black bars
// around it either way), desktop fullscreen, the icon, screenshots and the
// error message box.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace lv {

struct WindowChoice {
  int scale = 0;          // 0: the largest whole multiple that fits the usable display
  bool fullscreen = false;
  bool smooth = false;
};

// The largest whole multiple of the picture that fits within w x h, at least 1.
int largestScaleFitting(int usableWidth, int usableHeight);

// Where the picture goes in a drawable of w x h: centred, aspect kept; a
// whole multiple unless smooth (then as large as fits), and never larger
// than the drawable.
SDL_Rect pictureRect(int drawableWidth, int drawableHeight, bool smooth);

// Draws the picture (736x544, 0x00RRGGBB) into a window surface of another
// size at pictureRect, black around it; `scratch` is reused between calls.
void drawScaled(SDL_Surface* out, const std::vector<std::uint32_t>& pixels, bool smooth,
                std::vector<std::uint32_t>& scratch);

// Checks that SDL found a real display (not its offscreen stand-in, unless
// asked for); "" when it did, else the message.
std::string displayProblem();

// Opens the window centred on the display at the chosen scale (resizable).
SDL_Window* openGameWindow(const char* caption, const WindowChoice& choice, std::string& error);

// Makes the renderer draw the picture at its place, with the chosen filter.
void setUpScaling(SDL_Renderer* renderer, SDL_Texture* picture, bool smooth);

// Desktop fullscreen on or off; answers the new state.
bool toggleFullscreen(SDL_Window* window);

// Sets the window's icon from a PNG; false when there is none.
bool setWindowIconFromFile(SDL_Window* window, const std::string& path);

// "Lorvendale_2026-12-18_21-05-09.png" for the local time `when`.
std::string screenshotName(std::time_t when);

// Writes the picture (736x544, 0x00RRGGBB) as a PNG in `dir` (made if need
// be), named by the time; a second shot in the same second gets "-2" and so on.
bool saveScreenshot(const std::string& dir, const std::vector<std::uint32_t>& pixels, std::string& path,
                    std::string& error);

// Says `message` on stderr and, when a display is there, in a message box.
void reportError(const std::string& message, SDL_Window* parent);

}  // namespace lv
