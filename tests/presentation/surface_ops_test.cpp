#include "presentation/surface_ops.h"

#include "fixture.h"

namespace lv::test {
namespace {

// Each pixel holds its own coordinates, so a copied pixel shows where it came from.
Surface coordinates(int w, int h) {
  Surface s = solid(w, h, kBlack);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.pixels[static_cast<std::size_t>(y * w + x)] = rgb(x, y, 1);
  return s;
}

TEST(Copies, AreClippedAtEveryEdgeOfSourceAndDestination) {
  const Surface src = coordinates(8, 8);
  struct Case { int dx, dy, w, h, sx, sy; };
  const Case cases[] = {
      {-3, -2, 8, 8, 0, 0},    // destination off the top left
      {5, 6, 8, 8, 0, 0},      // destination off the bottom right
      {0, 0, 8, 8, -2, -3},    // source off the top left
      {1, 1, 20, 20, 4, 5},    // source off the bottom right
      {-100, 0, 8, 8, 0, 0},   // nothing left
      {0, 0, 800, 576, 0, 0},  // the usual full-screen copy of a smaller surface
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " " << c.sx << "," << c.sy);
    Surface dst = solid(10, 10, kWhite);
    bitBlt(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, Rop::Copy);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        const int fromX = x - c.dx + c.sx, fromY = y - c.dy + c.sy;
        const bool inside = x >= c.dx && x < c.dx + c.w && y >= c.dy && y < c.dy + c.h && fromX >= 0 &&
                            fromX < 8 && fromY >= 0 && fromY < 8;
        EXPECT_EQ(px(dst, x, y), inside ? rgb(fromX, fromY, 1) : kWhite) << x << "," << y;
      }
  }
}

TEST(Copies, AndXorAndMaskedPairs) {
  Surface dst = solid(4, 1, rgb(0x12, 0x34, 0x56));
  const Surface src = solid(4, 1, rgb(0xF0, 0x0F, 0xFF));
  bitBlt(dst, 0, 0, 2, 1, src, 0, 0, Rop::And);
  bitBlt(dst, 2, 0, 2, 1, src, 0, 0, Rop::Xor);
  EXPECT_EQ(px(dst, 0, 0), rgb(0x10, 0x04, 0x56));
  EXPECT_EQ(px(dst, 3, 0), rgb(0xE2, 0x3B, 0xA9));

  // Mask white where the background shows, black on the figure; picture black outside.
  Surface mask = solid(2, 1, kWhite), picture = solid(2, 1, kBlack);
  mask.pixels[1] = kBlack;
  picture.pixels[1] = rgb(9, 8, 7);
  Surface scene = solid(2, 1, rgb(1, 2, 3));
  maskedDraw(scene, 0, 0, 2, 1, mask, picture, 0, 0);
  EXPECT_EQ(px(scene, 0, 0), rgb(1, 2, 3));
  EXPECT_EQ(px(scene, 1, 0), rgb(9, 8, 7));
}

TEST(Copies, OntoTheSameSurfaceReadBeforeTheyWrite) {
  // Scrolling up by one row, as the staff roll does, and down and sideways.
  struct Case { int dx, dy, sx, sy; };
  for (const Case c : {Case{0, 0, 0, 1}, Case{0, 1, 0, 0}, Case{1, 0, 0, 0}, Case{0, 0, 1, 0}}) {
    for (Rop rop : {Rop::Copy, Rop::Xor}) {
      Surface s = coordinates(6, 6);
      const Surface before = s;
      bitBlt(s, c.dx, c.dy, 6, 6, s, c.sx, c.sy, rop);
      Surface expected = before;
      bitBlt(expected, c.dx, c.dy, 6, 6, before, c.sx, c.sy, rop);
      EXPECT_EQ(s.pixels, expected.pixels) << c.dx << c.dy << c.sx << c.sy;
    }
  }
}

TEST(Shapes, DrawModesCombineTheColourWithThePixels) {
  const Pixel under = rgb(0x12, 0x34, 0x56), colour = rgb(0xF0, 0x0F, 0xFF);
  struct Case { DrawMode mode; Pixel result; };
  const Case cases[] = {
      {DrawMode::CopyPen, colour},
      {DrawMode::MaskPen, rgb(0x10, 0x04, 0x56)},
      {DrawMode::XorPen, rgb(0xE2, 0x3B, 0xA9)},
      {DrawMode::Invert, rgb(0xED, 0xCB, 0xA9)},
  };
  for (const Case& c : cases) {
    Surface s = solid(6, 6, under);
    s.drawMode = c.mode;
    fillBox(s, 4, 3, 1, 1, colour);  // corners in any order, both included
    EXPECT_EQ(px(s, 1, 1), c.result);
    EXPECT_EQ(px(s, 4, 3), c.result);
    EXPECT_EQ(px(s, 5, 3), under);
    EXPECT_EQ(px(s, 4, 4), under);
    EXPECT_EQ(px(s, 0, 0), under);
    s.foreColour = colour;
    fillBoxF(s, -50, -50, 50, 50);  // clipped to the surface
    EXPECT_EQ(px(s, 5, 5), c.result);
  }
}

TEST(Shapes, CirclesUseTheFillColourWhenSolidAndClearingUsesTheBackColour) {
  Surface s = solid(21, 21, kBlack);
  s.fillColour = kWhite;
  fillCircle(s, 10, 10, 5);  // transparent fill style: nothing
  EXPECT_EQ(px(s, 10, 10), kBlack);
  s.fillSolid = true;
  fillCircle(s, 10, 10, 5);
  EXPECT_EQ(px(s, 10, 10), kWhite);
  EXPECT_EQ(px(s, 15, 10), kWhite);
  EXPECT_EQ(px(s, 16, 10), kBlack);
  EXPECT_EQ(px(s, 14, 14), kBlack);  // outside the radius on the diagonal
  fillCircle(s, 0, 0, 1000);         // far larger than the surface
  EXPECT_EQ(px(s, 20, 20), kWhite);
  s.backColour = rgb(1, 2, 3);
  s.drawMode = DrawMode::Invert;
  clearSurface(s);
  EXPECT_EQ(px(s, 10, 10), rgb(1, 2, 3));
}

}  // namespace
}  // namespace lv::test
