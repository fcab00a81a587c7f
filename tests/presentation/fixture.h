// A laid-out game state on the recording platform, with helpers to paint
// and read pixels.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "presentation/surface_ops.h"
#include "presentation/surfaces.h"
#include "support/fake_platform.h"

namespace lv::test {

struct PresentationFixture : ::testing::Test {
  FakePlatform platform;
  std::unique_ptr<GameState> game = std::make_unique<GameState>();
  GameState& g = *game;

  PresentationFixture() {
    g.platform = &platform;
    layoutSurfaces(g);
    g.colourTable = {rgb(64, 64, 64),  rgb(0, 0, 255),   rgb(255, 0, 0),   rgb(255, 0, 255),
                     rgb(0, 255, 255), rgb(0, 255, 255), rgb(255, 255, 0), rgb(255, 255, 255)};
  }
};

inline Pixel px(const Surface& s, int x, int y) {
  return s.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width) + static_cast<std::size_t>(x)];
}

// A w x h surface filled with one colour.
inline Surface solid(int w, int h, Pixel colour) {
  Surface s;
  s.backColour = colour;
  resizeSurface(s, w, h);
  return s;
}

// Fills the box (x, y, w, h) of s with colour, plain.
inline void paint(Surface& s, int x, int y, int w, int h, Pixel colour) {
  const DrawMode keep = s.drawMode;
  s.drawMode = DrawMode::CopyPen;
  fillBox(s, x, y, x + w - 1, y + h - 1, colour);
  s.drawMode = keep;
}

// A one-row bitmap font of `chars`: cell k is white except its top left
// pixel, which holds (k + 1, k + 1, k + 1), so a drawn cell shows which
// character it is and, tinted, its colour.
inline void useFont(GameState& g, const std::vector<std::string>& chars) {
  g.fontRows = 1;
  g.fontCols = static_cast<int>(chars.size());
  g.fontChars.fill(std::string());
  for (std::size_t k = 0; k < chars.size(); ++k) g.fontChars[k] = chars[k];
  g.FTS = solid(32 * g.fontCols, 32, kWhite);
  for (int k = 0; k < g.fontCols; ++k) g.FTS.pixels[static_cast<std::size_t>(32 * k)] = rgb(k + 1, k + 1, k + 1);
}

// Which character of the font is drawn in the cell at (x, y), or -1 when the
// cell is not a glyph (blank or a red square); `colour` gets the cell's tint.
inline int glyphAt(const Surface& s, int x, int y, Pixel* colour = nullptr) {
  const Pixel tint = px(s, x + 5, y + 5);
  if (colour != nullptr) *colour = tint;
  if (tint == kBlack || tint == rgb(255, 0, 0)) return -1;
  for (int k = 0; k < 255; ++k)
    if (px(s, x, y) == (rgb(k + 1, k + 1, k + 1) & tint)) return k;
  return -1;
}

}  // namespace lv::test
