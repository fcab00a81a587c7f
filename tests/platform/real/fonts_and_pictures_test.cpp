#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/headless_platform.h"
#include "platform/pictures.h"
#include "platform/system_fonts.h"
#include "temp_dir.h"

namespace lv {
namespace {

Surface blackCell(int w, int h) {
  Surface s;
  s.width = w;
  s.height = h;
  s.pixels.assign(static_cast<std::size_t>(w) * h, kBlack);
  return s;
}

int litPixels(const Surface& s) {
  int n = 0;
  for (Pixel p : s.pixels) n += p != kBlack;
  return n;
}

TEST(SystemFonts, BothFacesPrintAKanaWhiteOnBlack) {
  std::vector<std::string> notes;
  SystemFonts fonts([&](const std::string& line) { notes.push_back(line); });
  Surface gothic = blackCell(32, 32), mincho = blackCell(32, 32);
  fonts.drawChar(gothic, 0, 0, "あ", SystemFace::Gothic);
  fonts.drawChar(mincho, 0, 0, "あ", SystemFace::Mincho);
  EXPECT_GT(litPixels(gothic), 40);
  EXPECT_GT(litPixels(mincho), 40);
  EXPECT_NE(gothic.pixels, mincho.pixels);
  EXPECT_NE(fonts.fileOf(SystemFace::Gothic).find("ipagp"), std::string::npos) << fonts.fileOf(SystemFace::Gothic);
  EXPECT_NE(fonts.fileOf(SystemFace::Mincho).find("ipamp"), std::string::npos) << fonts.fileOf(SystemFace::Mincho);
  EXPECT_TRUE(notes.empty());
  // Grey levels are shades of white, and the glyph stays inside its 24-point cell.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const Pixel p = gothic.pixels[static_cast<std::size_t>(y) * 32 + x];
      EXPECT_TRUE((p & 0xFF) == ((p >> 8) & 0xFF) && (p & 0xFF) == (p >> 16)) << std::hex << p;
      if (x >= 26 || y >= 26) {
        EXPECT_EQ(p, kBlack) << x << "," << y;
      }
    }
  // Printing at the edge clips rather than writing outside.
  Surface small = blackCell(10, 10);
  fonts.drawChar(small, -5, -5, "漢", SystemFace::Mincho);
  fonts.drawChar(small, 8, 8, "漢", SystemFace::Gothic);
  EXPECT_GT(litPixels(small), 0);
}

TEST(Pictures, PngRoundTripAndCaseInsensitiveNames) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.path / "graphic" / "event");
  std::vector<Pixel> pixels(3 * 2);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = rgb(40 * static_cast<int>(i), 255, 7);
  std::string error;
  ASSERT_TRUE(savePng((dir.path / "graphic/event/title.png").string(), pixels, 3, 2, error)) << error;

  HeadlessPlatform platformFiles(dir.str());
  Surface s;
  ASSERT_TRUE(platformFiles.loadPicture("Graphic\\Event\\TITLE.", s, error)) << error;
  EXPECT_EQ(s.width, 3);
  EXPECT_EQ(s.height, 2);
  EXPECT_EQ(s.pixels, pixels);
}

TEST(Pictures, FailuresNameTheFile) {
  test::TempDir dir;
  dir.write("charact/magic/hp.png", "not a picture");
  HeadlessPlatform platformFiles(dir.str());
  Surface s;
  std::string error;
  EXPECT_FALSE(platformFiles.loadPicture("charact\\magic\\hp.", s, error));
  EXPECT_NE(error.find("charact/magic/hp.png"), std::string::npos) << error;
  EXPECT_FALSE(platformFiles.loadPicture("charact\\magic\\per.", s, error));
  EXPECT_NE(error.find("charact\\magic\\per."), std::string::npos) << error;
  EXPECT_FALSE(platformFiles.loadPicture("..\\per.", s, error));
}

}  // namespace
}  // namespace lv
