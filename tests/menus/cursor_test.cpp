#include "menus/cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_fixture.h"
#include "menus/windows.h"
#include "presentation/surface_ops.h"

namespace lv::test {
namespace {

constexpr Pixel kInverted = 0xFFFFFF;

// How each 32-pixel row band of `after` relates to `before`, over x < width:
// '=' unchanged, 'I' every pixel inverted, '?' anything else.
std::string rowBands(const Surface& before, const Surface& after, int width) {
  std::string out;
  for (int top = 0; top + 32 <= after.height; top += 32) {
    bool same = true, inverted = true;
    for (int y = top; y < top + 32; ++y)
      for (int x = 0; x < width; ++x) {
        const Pixel b = MenuFixture::at(before, x, y), a = MenuFixture::at(after, x, y);
        same = same && a == b;
        inverted = inverted && a == (b ^ kInverted);
      }
    out += same ? '=' : inverted ? 'I' : '?';
  }
  return out;
}

TEST(CursorBox, InvertingTwiceRestoresAndEdgesClip) {
  Surface s;
  resizeSurface(s, 160, 192);  // the command menu: its box is wider than the window
  for (std::size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = Pixel(i * 2654435761u) & 0xFFFFFF;
  const Surface original = s;
  invertBox(s, 0, 32, 319, 63);
  EXPECT_EQ(rowBands(original, s, 160), "=I====");
  EXPECT_EQ(s.drawMode, DrawMode::MaskPen);
  invertBox(s, 0, 32, 319, 63);
  EXPECT_EQ(s.pixels, original.pixels);
}

struct ListCase {
  const char* name;
  int screen;
  int GameState::*cursor;
  int last;
  Surface GameState::*window;
  int boxWidth;
};

// Up on the first row and Down on the last do nothing, silently; every move
// in between plays the move sound and carries the box from row to row.
TEST(ListCursor, MovesWithinItsRangeAndStopsSilentlyAtTheEnds) {
  const ListCase cases[] = {
      {"setup", 12, &GameState::setupCursor, 2, &GameState::ConfigrationS, 412},
      {"command menu", 1, &GameState::commandCursor, 5, &GameState::Cmw, 160},
      {"magic type", 4, &GameState::magicTypeCursor, 1, &GameState::Choice, 64},
      {"member choice", 8, &GameState::whoCursor, 2, &GameState::whto, 160},
      {"warp list", 11, &GameState::warpCursor, 2, &GameState::Warpch, 256},
      {"tower floors", 18, &GameState::floorCursor, 3, &GameState::floor, 64},
      {"item rows", 3, &GameState::itemRow, 9, &GameState::items2, 421},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFixture f;
    f.g.partySize = 3;
    f.g.warpCount = 3;
    f.g.floorCount = {4, 5};
    f.g.itemListSide = 1;
    // The openers size these to their row counts.
    resizeSurface(f.g.Warpch, 256, 32 * 3);
    resizeSurface(f.g.floor, 64, 32 * 4);
    f.g.menuScreen = c.screen;
    Surface& window = f.g.*c.window;
    int& cursor = f.g.*c.cursor;

    f.press(Key::Up);
    EXPECT_EQ(cursor, 0);
    EXPECT_TRUE(f.takeSounds().empty());
    for (int row = 1; row <= c.last; ++row) {
      const Surface before = window;
      f.press(Key::Down);
      EXPECT_EQ(cursor, row);
      EXPECT_EQ(f.takeSounds(), std::vector<std::string>{"select.wav"});
      std::string bands(static_cast<std::size_t>(window.height / 32), '=');
      bands[row - 1] = bands[row] = 'I';
      EXPECT_EQ(rowBands(before, window, c.boxWidth), bands);
    }
    const Surface atEnd = window;
    f.press(Key::Down);
    EXPECT_EQ(cursor, c.last);
    EXPECT_TRUE(f.takeSounds().empty());
    EXPECT_EQ(window.pixels, atEnd.pixels);
  }
}

// With nobody in the party the member list has no row to go to.
TEST(ListCursor, EmptyRangeNeverMoves) {
  MenuFixture f;
  f.g.partySize = 0;
  f.g.menuScreen = 9;
  f.press(Key::Down);
  f.press(Key::Up);
  EXPECT_EQ(f.g.whoCursor, 0);
  EXPECT_TRUE(f.takeSounds().empty());
}

// Which bars differ from the list as first drawn: 'I' inverted, '=' same.
std::string barStates(GameState& g, const std::vector<Surface>& drawn) {
  std::string out;
  for (int k = 0; k < 4; ++k) out += rowBands(drawn[k], answerBar(g, k), 717).substr(0, 1);
  return out;
}

struct FileListCase {
  int screen;
  int last;
};

// The file lists refuse a move beyond an end with the refusal sound; the
// title's reaches "スタート" (bar 4), the load and save lists stop at bar 3.
TEST(FileList, BarCursorMovesAndRefusesAtTheEnds) {
  for (const auto& c : {FileListCase{5, 3}, FileListCase{6, 2}, FileListCase{7, 2}}) {
    SCOPED_TRACE(c.screen);
    MenuFixture f;
    f.g.saveMap = {1024, 1024, 1024};
    f.g.menuScreen = c.screen;
    アイテム一覧(f.g);
    std::vector<Surface> drawn;
    for (int k = 0; k < 4; ++k) drawn.push_back(answerBar(f.g, k));
    EXPECT_EQ(f.g.fileCursor, 0);

    f.press(Key::Up);
    EXPECT_EQ(f.g.fileCursor, 0);
    EXPECT_EQ(f.takeSounds(), std::vector<std::string>{"Buzzer.wav"});
    EXPECT_EQ(barStates(f.g, drawn), "====");

    for (int k = 1; k <= c.last; ++k) f.press(Key::Down);
    f.takeSounds();
    f.press(Key::Down);
    EXPECT_EQ(f.g.fileCursor, c.last);
    EXPECT_EQ(f.takeSounds(), std::vector<std::string>{"Buzzer.wav"});
    std::string expected = "I===";  // bar 1 lost its cursor, the last bar has it
    expected[c.last] = 'I';
    EXPECT_EQ(barStates(f.g, drawn), expected);
    EXPECT_EQ(f.g.Answer4.visible, c.screen == 5);
  }
}

TEST(FileList, ShiftOnTheLoadListReturnsToTheCommandMenu) {
  MenuFixture f;
  f.g.saveMap = {1024, 1024, 1024};
  f.g.menuScreen = 6;
  f.g.commandCursor = 5;
  アイテム一覧(f.g);
  f.press(Key::Cancel);
  EXPECT_EQ(f.g.menuScreen, 1);
  EXPECT_TRUE(f.g.Cmw.visible);
  EXPECT_FALSE(f.g.Msgbx2.visible);
  EXPECT_FALSE(f.g.Answer1.visible);
  EXPECT_EQ(f.g.commandCursor, 5);
}

TEST(FileList, BarTextsFromTheSaveList) {
  MenuFixture f;
  f.g.placeName[0] = "港町";
  f.g.saveLevel = {12, 1024, 3};
  f.g.saveMap = {1, 1024, 9999};
  EXPECT_EQ(fileBarText(f.g, 0), "Level12 港町");
  EXPECT_EQ(fileBarText(f.g, 1), "Newファイル");
  EXPECT_EQ(fileBarText(f.g, 2), "Newファイル");
  f.g.saveMap[2] = 0;  // a list edited by hand: no such map
  EXPECT_EQ(fileBarText(f.g, 2), "Level3 ");
}

}  // namespace
}  // namespace lv::test
