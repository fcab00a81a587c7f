/*
 * Places and scales the fixed-size picture inside a window of another size, opens and adjusts that
 * window, and saves pictures as PNG files. The picture has two ways to the window: drawScaled
 * fills a surface on the CPU at the place pictureRect works out, while setUpScaling leaves placing
 * and filtering to an SDL renderer. Nothing is remembered between calls, so the caller keeps the
 * window, renderer, texture and scratch buffer. SDL's video must be initialised before
 * displayProblem runs, since it asks for the current driver.
 */
#include "platform/desktop_window.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/game_paths.h"
#include "platform/pictures.h"
#include "presentation/screen.h"

namespace lv {

// Integer division drops the remainder and the tighter direction decides: 1920 x 1040 gives min(2,
// 1) = 1. A display smaller than the picture would give 0, hence the floor of 1.
int largestScaleFitting(int usableWidth, int usableHeight) {
  return std::max(1, std::min(usableWidth / kScreenWidth, usableHeight / kScreenHeight));
}

SDL_Rect pictureRect(int w, int h, bool smooth) {
  SDL_Rect r{0, 0, kScreenWidth, kScreenHeight};
  // Comes to 0 when the drawable is smaller than the picture in either direction; the picture is
  // then shrunk to fit even without smooth.
  const int s = std::min(w / kScreenWidth, h / kScreenHeight);
  if (smooth || s < 1) {
    // As large as fits, aspect kept (w/736 against h/544, without rounding).
    if (static_cast<long>(w) * kScreenHeight <= static_cast<long>(h) * kScreenWidth) {
      r.w = w;
      r.h = static_cast<int>(static_cast<long>(w) * kScreenHeight / kScreenWidth);
    } else {
      // Height is the limit here: in 1000 x 600, 1000 * 544 exceeds 600 * 736, so the height is
      // 600 and the width 600 * 736 / 544 = 811, rounded down.
      r.h = h;
      r.w = static_cast<int>(static_cast<long>(h) * kScreenWidth / kScreenHeight);
    }
  } else {
    r.w = kScreenWidth * s;
    r.h = kScreenHeight * s;
  }
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

void drawScaled(SDL_Surface* out, const std::vector<std::uint32_t>& pixels, bool smooth,
                std::vector<std::uint32_t>& scratch) {
  SDL_Rect r = pictureRect(out->w, out->h, smooth);
  SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
  // A surface with 4 bytes per pixel gets the picture converted to its own format, so rows can be
  // copied straight in. For other depths the picture stays RGB888 and the blit below converts it.
  const Uint32 format =
      out->format->BytesPerPixel == 4 ? out->format->format : static_cast<Uint32>(SDL_PIXELFORMAT_RGB888);
  // `pixels` must hold a whole picture: the conversion reads kScreenWidth * kScreenHeight values
  // whatever its size.
  scratch.resize(pixels.size());
  SDL_ConvertPixels(kScreenWidth, kScreenHeight, SDL_PIXELFORMAT_RGB888, pixels.data(), kScreenWidth * 4, format,
                    scratch.data(), kScreenWidth * 4);
  // For a shrunken picture s is 0 and the width test below fails, which sends it to the scaled
  // blit.
  const int s = r.w / kScreenWidth;
  if (smooth || format != out->format->format || r.w != kScreenWidth * s) {
    // The surface only borrows scratch's memory, so freeing it leaves the buffer intact.
    SDL_Surface* in = SDL_CreateRGBSurfaceWithFormatFrom(scratch.data(), kScreenWidth, kScreenHeight, 32,
                                                         kScreenWidth * 4, format);
    if (!in) return;
    // SDL_SoftStretchLinear needs both surfaces in one format; SDL_BlitScaled converts as it
    // scales.
    if (smooth && format == out->format->format) SDL_SoftStretchLinear(in, nullptr, out, &r);
    else SDL_BlitScaled(in, nullptr, out, &r);
    SDL_FreeSurface(in);
    return;
  }
  // A whole multiple: each pixel s times across, each row s times down.
  if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) return;
  auto* base = static_cast<std::uint8_t*>(out->pixels);
  for (int y = 0; y < kScreenHeight; ++y) {
    // The pitch counts bytes and may exceed the visible width, so rows are found from a byte
    // pointer and r.x is added after the cast, in pixels. With s = 2, picture row 3 fills window
    // rows r.y + 6 and r.y + 7: the first pixel by pixel, the second copied from it.
    auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(r.y + y * s) * out->pitch) + r.x;
    const std::uint32_t* src = scratch.data() + static_cast<std::size_t>(y) * kScreenWidth;
    for (int x = 0; x < kScreenWidth; ++x)
      for (int k = 0; k < s; ++k) row[x * s + k] = src[x];
    for (int k = 1; k < s; ++k)
      std::memcpy(base + static_cast<std::ptrdiff_t>(r.y + y * s + k) * out->pitch + r.x * 4, row,
                  static_cast<std::size_t>(r.w) * 4);
  }
  if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
}

std::string displayProblem() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return "no display: SDL has no video driver";
  const std::string d = driver;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  // Without a display SDL falls back to drawing off screen, where nobody
  // would see the game: say so instead (unless that was asked for).
  if ((d == "offscreen" || d == "dummy") && !(asked && d == asked))
    return "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)";
  return {};
}

SDL_Window* openGameWindow(const char* caption, const WindowChoice& choice, std::string& error) {
  // Starts at the picture's own size, so the scale comes to 1 if neither query fills it in.
  SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const int scale = choice.scale > 0 ? choice.scale : largestScaleFitting(usable.w, usable.h);
  const int w = kScreenWidth * scale, h = kScreenHeight * scale;
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (choice.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  // Half size is below one whole multiple, where pictureRect shrinks the picture instead.
  SDL_SetWindowMinimumSize(window, kScreenWidth / 2, kScreenHeight / 2);
  return window;
}

void setUpScaling(SDL_Renderer* renderer, SDL_Texture* picture, bool smooth) {
  SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
  SDL_RenderSetIntegerScale(renderer, smooth ? SDL_FALSE : SDL_TRUE);
  SDL_SetTextureScaleMode(picture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
}

bool toggleFullscreen(SDL_Window* window) {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains the plain fullscreen bit as well, so the whole mask is
  // compared, not just tested for non-zero.
  const bool on = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window, on ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  return !on;
}

bool setWindowIconFromFile(SDL_Window* window, const std::string& path) {
  SDL_Surface* icon = IMG_Load(path.c_str());
  if (!icon) return false;
  SDL_SetWindowIcon(window, icon);
  // SDL keeps its own copy of the icon, so the surface can go at once.
  SDL_FreeSurface(icon);
  return true;
}

std::string screenshotName(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char buf[64];
  std::strftime(buf, sizeof buf, "Lorvendale_%Y-%m-%d_%H-%M-%S", &local);
  return std::string(buf) + ".png";
}

bool saveScreenshot(const std::string& dir, const std::vector<std::uint32_t>& pixels, std::string& path,
                    std::string& error) {
  // Also catches the empty picture that exists before anything was shown.
  if (pixels.size() != static_cast<std::size_t>(kScreenWidth) * kScreenHeight) {
    error = "there is no picture yet";
    return false;
  }
  if (!makeDirectories(dir)) {
    error = "cannot make the folder " + dir;
    return false;
  }
  const std::string first = screenshotName(std::time(nullptr));
  const std::string stem = first.substr(0, first.size() - 4);
  std::string name = first;
  struct stat st {};
  // The first free name wins: the plain one, then "-2", "-3"; the search stops at "-999" at the
  // latest.
  for (int n = 2; ::stat((dir + "/" + name).c_str(), &st) == 0 && n < 1000; ++n)
    name = stem + "-" + std::to_string(n) + ".png";
  path = dir + "/" + name;
  // Written beside and renamed, so that nobody (a picture viewer watching
  // the folder) ever sees half a picture.
  const std::string part = path + ".part";
  // The part file lies in the same folder, so the rename never has to cross file systems.
  if (!savePng(part, pixels, kScreenWidth, kScreenHeight, error)) return false;
  if (std::rename(part.c_str(), path.c_str()) != 0) {
    std::remove(part.c_str());
    error = "cannot write " + path;
    return false;
  }
  return true;
}

void reportError(const std::string& message, SDL_Window* parent) {
  std::cerr << "lorvendale: " << message << '\n';
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  // An empty variable counts as unset; a parent window is proof enough of a display.
  if ((x && *x) || (wl && *wl) || parent)
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Lorvendale", message.c_str(), parent);
}

}  // namespace lv
