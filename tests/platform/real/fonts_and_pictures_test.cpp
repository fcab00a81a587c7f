#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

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

// A file's transparency is no part of the game's picture: an indexed file
// with a transparent colour and a file with an alpha channel both give the
// colours as written, neither blended nor keyed out.
TEST(Pictures, TransparencyInAFileGivesTheRawColours) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.path / "charact" / "magic");
  const std::vector<Pixel> want = {rgb(200, 10, 30), rgb(0, 0, 255), rgb(12, 250, 99), rgb(255, 255, 255)};

  SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 8, SDL_PIXELFORMAT_INDEX8);
  ASSERT_NE(indexed, nullptr) << SDL_GetError();
  SDL_Color colours[4];
  for (int i = 0; i < 4; ++i)
    colours[i] = {static_cast<Uint8>(want[i] >> 16), static_cast<Uint8>(want[i] >> 8), static_cast<Uint8>(want[i]), 255};
  SDL_SetPaletteColors(indexed->format->palette, colours, 0, 4);
  for (int i = 0; i < 4; ++i) static_cast<Uint8*>(indexed->pixels)[(i / 2) * indexed->pitch + i % 2] = static_cast<Uint8>(i);
  SDL_SetColorKey(indexed, SDL_TRUE, 1);
  ASSERT_EQ(IMG_SavePNG(indexed, (dir.path / "charact/magic/per.png").c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(indexed);

  SDL_Surface* translucent = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(translucent, nullptr) << SDL_GetError();
  const Uint8 alphas[4] = {255, 0, 128, 1};
  for (int i = 0; i < 4; ++i) {
    auto* px = static_cast<Uint8*>(translucent->pixels) + (i / 2) * translucent->pitch + (i % 2) * 4;
    px[0] = colours[i].r, px[1] = colours[i].g, px[2] = colours[i].b, px[3] = alphas[i];
  }
  ASSERT_EQ(IMG_SavePNG(translucent, (dir.path / "charact/magic/hp.png").c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(translucent);

  HeadlessPlatform platformFiles(dir.str());
  for (const char* name : {"charact\\magic\\per.", "charact\\magic\\hp."}) {
    Surface s;
    std::string error;
    ASSERT_TRUE(platformFiles.loadPicture(name, s, error)) << error;
    EXPECT_EQ(s.width, 2) << name;
    EXPECT_EQ(s.pixels, want) << name;
  }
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
