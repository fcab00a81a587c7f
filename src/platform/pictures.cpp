#include "platform/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/game_files.h"

namespace lv {

bool loadPictureFile(const std::string& path, Surface& into, std::string& error) {
  // Read through the game's own reader, which takes only a regular file of
  // sane size, then decoded from memory.
  std::string bytes;
  if (!readWholeFile(path, bytes, error)) return false;
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!loaded) {
    error = "cannot load picture " + path + ": " + IMG_GetError();
    return false;
  }
  // Files keep their own pixel format; the game draws on one. The picture is
  // copied straight into the game's pixels (no converted copy in between:
  // at start-up the fresh pages, not the decoding, are most of the cost).
  // The copy is raw, as a conversion is: no blending, no colour key.
  const int w = loaded->w, h = loaded->h;
  std::vector<Pixel> pixels(static_cast<std::size_t>(w) * h);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGB888);
  const bool copied = target && SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE) == 0 &&
                      SDL_SetColorKey(loaded, SDL_FALSE, 0) == 0 && SDL_BlitSurface(loaded, nullptr, target, nullptr) == 0;
  if (target) SDL_FreeSurface(target);
  SDL_FreeSurface(loaded);
  if (!copied) {
    error = "cannot convert picture " + path + ": " + SDL_GetError();
    return false;
  }
  for (Pixel& p : pixels) p &= 0xFFFFFFu;
  into.width = w;
  into.height = h;
  into.pixels = std::move(pixels);
  return true;
}

bool savePng(const std::string& path, const std::vector<Pixel>& pixels, int width, int height,
             std::string& error) {
  if (pixels.size() != static_cast<std::size_t>(width) * height) {
    error = "picture for " + path + " has the wrong size";
    return false;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) {
    error = std::string("cannot make a picture: ") + SDL_GetError();
    return false;
  }
  for (int y = 0; y < height; ++y) {
    auto* row = static_cast<unsigned char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < width; ++x) {
      const Pixel p = pixels[static_cast<std::size_t>(y) * width + x];
      row[3 * x] = static_cast<unsigned char>(p >> 16);
      row[3 * x + 1] = static_cast<unsigned char>(p >> 8);
      row[3 * x + 2] = static_cast<unsigned char>(p);
    }
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) error = "cannot write " + path + ": " + IMG_GetError();
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace lv
