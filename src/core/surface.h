// An off-screen picture surface: a 32-bit image with the drawing state that
// the shape primitives use, and, for surfaces shown as framed windows, their
// place on the game screen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace lv {

// Pixels are 0x00RRGGBB; the top byte is unused and kept 0.
using Pixel = std::uint32_t;
constexpr Pixel kBlack = 0x000000;
constexpr Pixel kWhite = 0xFFFFFF;
constexpr Pixel rgb(int r, int g, int b) {
  return (Pixel(r & 255) << 16) | (Pixel(g & 255) << 8) | Pixel(b & 255);
}

// How a filled shape is combined with the pixels under it.
enum class DrawMode { CopyPen, MaskPen, XorPen, Invert };

struct Surface {
  std::string name;            // the design's name, e.g. "msgbx"
  // The drawing area; a framed window's outer size is 4 pixels larger (a
  // 2-pixel frame on every side), with its outer top left at (left, top).
  int width = 0, height = 0;
  std::vector<Pixel> pixels;   // width * height, row-major
  // Counts the drawing done on the pixels: whoever shows the surface can
  // tell a changed picture without comparing it.
  std::uint64_t changes = 0;
  // False in a run that shows no pictures (the runner's `pictures off`):
  // drawing then leaves the pixels alone. Nothing the game decides depends
  // on a pixel, so the game plays the same.
  bool painted = true;

  DrawMode drawMode = DrawMode::CopyPen;
  Pixel foreColour = kWhite;
  Pixel backColour = kBlack;
  Pixel fillColour = kBlack;
  bool fillSolid = false;      // fill style: solid or transparent
  bool persistent = true;      // keeps its image (the window itself does not)

  // Place on the game screen; only framed surfaces are ever shown.
  int left = 0, top = 0;
  bool framed = false;
  bool visible = false;
};

}  // namespace lv
