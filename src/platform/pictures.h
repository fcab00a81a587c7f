// Picture files through SDL_image, as our 0x00RRGGBB surfaces.
#pragma once
#include <string>
#include <vector>

#include "core/surface.h"

namespace lv {

// Loads the picture at `path` into `into`, resized to it. On failure returns
// false with `error` naming the file.
bool loadPictureFile(const std::string& path, Surface& into, std::string& error);

// Writes `pixels` (width * height, 0x00RRGGBB) as a PNG.
bool savePng(const std::string& path, const std::vector<Pixel>& pixels, int width, int height,
             std::string& error);

}  // namespace lv
