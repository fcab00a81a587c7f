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
  // Files keep their own pixel format; the game draws on one.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) {
    error = "cannot convert picture " + path + ": " + SDL_GetError();
    return false;
  }
  into.width = rgb->w;
  into.height = rgb->h;
  into.pixels.assign(static_cast<std::size_t>(rgb->w) * rgb->h, kBlack);
  SDL_LockSurface(rgb);
  for (int y = 0; y < rgb->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(rgb->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * rgb->pitch);
    Pixel* dst = into.pixels.data() + static_cast<std::size_t>(y) * rgb->w;
    for (int x = 0; x < rgb->w; ++x) dst[x] = row[x] & 0xFFFFFFu;
  }
  SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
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
