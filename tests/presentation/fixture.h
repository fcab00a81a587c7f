// A laid-out game state on the recording platform, with helpers to paint
// and read pixels.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "frame/game_state.h"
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

}  // namespace lv::test
