#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "platform/headless_platform.h"
#include "core/encoding.h"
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
  // Grey levels are shades of white (the glyph's place in its cell is checked
  // for the whole font table below).
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const Pixel p = gothic.pixels[static_cast<std::size_t>(y) * 32 + x];
      EXPECT_TRUE((p & 0xFF) == ((p >> 8) & 0xFF) && (p & 0xFF) == (p >> 16)) << std::hex << p;
    }
  // Printing at the edge clips rather than writing outside.
  Surface small = blackCell(10, 10);
  fonts.drawChar(small, -5, -5, "漢", SystemFace::Mincho);
  fonts.drawChar(small, 8, 8, "漢", SystemFace::Gothic);
  EXPECT_GT(litPixels(small), 0);
}

// Every character of the font table, in both faces, stays inside its 32 x 32
// cell at 32 pixels (a 24-point face on a 96-dpi screen): nothing the game
// draws with a system font is cut off. Printed at (0, 0) of a larger cell,
// no ink may fall right of or below the 32-pixel cell.
TEST(SystemFonts, EveryCharacterOfTheTableFitsItsCell) {
  std::ifstream in(std::string(LV_ASSET_DIR) + "/font/word_t.", std::ios::binary);
  ASSERT_TRUE(in) << "font table";
  std::string header, line, table;
  std::getline(in, header);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    table += line;
  }
  const std::optional<std::string> text = cp932ToUtf8(table);
  ASSERT_TRUE(text.has_value());
  const std::vector<std::string> chars = utf8Chars(*text);
  ASSERT_GT(chars.size(), 1000u);
  SystemFonts fonts([](const std::string&) {});
  int widestInk = 0, deepestInk = 0;
  for (SystemFace face : {SystemFace::Gothic, SystemFace::Mincho})
    for (const std::string& ch : chars) {
      Surface big = blackCell(64, 64);
      fonts.drawChar(big, 0, 0, ch, face);
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
          if (big.pixels[static_cast<std::size_t>(y) * 64 + x] == kBlack) continue;
          ASSERT_TRUE(x < 32 && y < 32) << ch << " reaches " << x << "," << y;
          widestInk = std::max(widestInk, x);
          deepestInk = std::max(deepestInk, y);
        }
    }
  // The glyphs fill the cell as the bitmap font does, not three quarters of it.
  EXPECT_GE(widestInk, 29);
  EXPECT_GE(deepestInk, 29);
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
