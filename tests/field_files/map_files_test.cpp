/*
 * Feeds map, event, start and attribute files to their readers and checks the grid, slot and
 * attribute arrays they fill. The reader tests pass the bytes in directly, while the loadMapSet
 * tests store files in the fake platform, from which the loader fetches them by path. Loading a
 * set also writes the lasting changes over the tiles just read, depending on flags in the same
 * game state. Bad or absent input must end in an AssetError whose text says where.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/map_files.h"
#include "core/number_code.h"
#include "core/game_state.h"
#include "support/fake_platform.h"

namespace lv {
namespace {

std::string code(int n) { return 数値TOデータ(n); }

// A map file of w x h whose cell (c, r) holds value(c, r).
template <class F>
std::string mapFile(int w, int h, F value) {
  // The header is three coded numbers: a zero, the width and the height. Each takes two
  // characters, as does every cell after it, so a row of w cells is 2 * w characters long.
  std::string s = code(0) + code(w) + code(h) + "\r\n";
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) s += code(value(c, r));
    s += "\r\n";
  }
  return s;
}

struct Field : ::testing::Test {
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  test::FakePlatform platform;
  void SetUp() override { g->platform = &platform; }
  // Stores the bytes under the full path the loader asks for; "map12." becomes "map\data\map12.".
  void put(const std::string& name, const std::string& bytes) { platform.files[mapDataPath(name)] = bytes; }
};

TEST_F(Field, MapFileFillsOnlyItsCellsAndShortLinesReadZero) {
  // Filled with 7 so that any cell the smaller map fails to clear shows up as non-zero; [29][39]
  // is the last cell of this one.
  readMapFile(*g, "big", mapFile(40, 30, [](int, int) { return 7; }));
  // Row 0 full, row 1 cut after one pair and one character, then a 3 x 2 map
  // replaces the larger one completely.
  std::string small = code(0) + code(3) + code(2) + "ignored\r\n" + code(1) + code(2) + code(3) +
                      "trailing\r\n" + code(4) + "!\r\n";
  readMapFile(*g, "small", small);
  EXPECT_EQ(g->tileMap[0][0], 1);
  EXPECT_EQ(g->tileMap[0][2], 3);
  EXPECT_EQ(g->tileMap[1][0], 4);
  EXPECT_EQ(g->tileMap[1][1], 98);  // one character: (33 - 32) * 98
  EXPECT_EQ(g->tileMap[1][2], 0);   // beyond the line's end
  EXPECT_EQ(g->tileMap[0][3], 0);   // the old map is gone
  EXPECT_EQ(g->tileMap[29][39], 0);
  // tileAt takes the column first, the reverse of tileMap[row][column], so (1, 0) is
  // tileMap[0][1]. Positions -1 and 301 read as 0.
  EXPECT_EQ(tileAt(*g, 1, 0), 2);
  EXPECT_EQ(tileAt(*g, -1, 0), 0);
  EXPECT_EQ(tileAt(*g, 0, 301), 0);
}

TEST_F(Field, EventAndStartFilesReadQuotedLabelsAndClearTheRest) {
  // Leftovers beyond the two slots and the one start read below; both readers must zero them.
  g->slotX[50] = 9;
  g->startY[20] = 9;
  // The first line gives the map number and the slot count, and the count is what comes back. The
  // comma inside the quotes belongs to the label, so 12 is still read as the column.
  const int slots = readEventFile(*g, "event12.", "7,2\r\n\"door, left\",12,5\r\n  \"ドア\",13,5\r\n");
  EXPECT_EQ(slots, 2);
  EXPECT_EQ(g->mapNo, 7);  // the file's own number, whatever its name
  EXPECT_EQ(g->slotX[0], 12);
  EXPECT_EQ(g->slotY[1], 5);
  EXPECT_EQ(g->slotX[50], 0);
  // Fields may also be split by line breaks alone; a last line needs no end.
  EXPECT_EQ(readStartFile(*g, "st_pos12.", "1\r\nhome\r\n20\r\n21"), 1);
  EXPECT_EQ(g->startX[0], 20);
  EXPECT_EQ(g->startY[0], 21);
  EXPECT_EQ(g->startY[20], 0);
}

TEST_F(Field, AttributeFileSetsOnlyItsEntries) {
  // Entry 200 lies past the file's three entries and must survive, unlike the slots and starts,
  // which are cleared.
  g->tileAttr[200] = 3;
  readAttrFile(*g, "map\\attr.", code(3) + "\r\n" + code(1) + "\r\n" + code(0) + "\r\n" + code(3) + "\r\n");
  EXPECT_EQ(g->tileAttr[0], 1);
  EXPECT_EQ(g->tileAttr[2], 3);
  EXPECT_EQ(g->tileAttr[200], 3);
}

TEST_F(Field, LoadMapSetReappliesLastingChanges) {
  put("map3.", mapFile(30, 30, [](int, int) { return 1; }));
  // The chest is the ninth record, slot 8 counted from 0. Its position (14, 12) is the cell
  // tileMap[12][14] checked below.
  put("event3.", "3,9\r\n"
                     "\"a\",1,1\r\n\"a\",1,1\r\n\"a\",1,1\r\n\"a\",1,1\r\n\"a\",1,1\r\n\"a\",1,1\r\n"
                     "\"a\",1,1\r\n\"a\",1,1\r\n\"chest\",14,12\r\n");
  put("st_pos3.", "1\r\n\"s\",2,2\r\n");
  loadMapSet(*g, 3);
  EXPECT_EQ(g->tileMap[12][14], 1);
  // The flag alone changes no tile. The next load reads 1 from the file again and then puts 80
  // over it.
  g->chestOpened[0] = 1;
  loadMapSet(*g, "map3.", "event3.", "st_pos3.");
  EXPECT_EQ(g->tileMap[12][14], 80);

  put("map11.", mapFile(30, 30, [](int, int) { return 2; }));
  put("event11.", "11,9\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n"
                  "\"\",0,0\r\n\"bridge\",20,15\r\n\"bridge\",21,15\r\n");
  put("st_pos11.", "0\r\n");
  // The switch at 2 leaves the file's tiles alone; at 1 the two bridge cells, slots 7 and 8,
  // become 84 and 88.
  for (int sw : {2, 1}) {
    g->mapSwitch[1] = sw;
    loadMapSet(*g, 11);
    EXPECT_EQ(g->tileMap[15][20], sw == 1 ? 84 : 2) << sw;
    EXPECT_EQ(g->tileMap[15][21], sw == 1 ? 88 : 2) << sw;
  }
}

// Every malformed file stops loading with a message naming the file and line.
TEST_F(Field, MalformedFilesAreRefusedWithFileAndLine) {
  struct Case {
    const char* what;
    std::string bytes;
    int (*read)(FieldState&, const std::string&, std::string_view);
    std::string expect;
  };
  // These wrappers return an int so that all four readers fit the one function pointer type in
  // Case; they capture nothing, which is what lets them convert to it.
  auto map = [](FieldState& f, const std::string& n, std::string_view b) { readMapFile(f, n, b); return 0; };
  auto attr = [](FieldState& f, const std::string& n, std::string_view b) { readAttrFile(f, n, b); return 0; };
  const Case cases[] = {
      {"too wide", code(0) + code(302) + code(1) + "\r\n\r\n", map, "f line 1: size 302 x 1"},
      {"too high", code(0) + code(1) + code(400) + "\r\n", map, "f line 1: size 1 x 400"},
      {"rows missing", code(0) + code(2) + code(3) + "\r\n" + code(1) + code(1) + "\r\n", map, "f line 3: ends before row 1"},
      {"tile above 512", code(0) + code(2) + code(1) + "\r\n" + code(1) + code(513) + "\r\n", map,
       "f line 2: tile value 513 at column 1"},
      {"one-character tile", code(0) + code(1) + code(1) + "\r\n" + "&\r\n", map, "f line 2: tile value 588"},
      {"too many slots", "1,102\r\n", readEventFile, "f line 1: slot count 102"},
      {"map number no number", "x1,0\r\n", readEventFile, "f line 1: the map number \"x1\" is no number"},
      {"column no number", "1,2\r\n\"a\",3,4\r\n\"b\",3.5,4\r\n", readEventFile, "f line 3: a column \"3.5\" is no number"},
      {"file ends", "1,2\r\n\"a\",3,4\r\n", readEventFile, "f line 3: ends before a label"},
      {"outside grid", "1,1\r\n\"a\",301,4\r\n", readEventFile, "f line 2: position (301, 4)"},
      {"negative", "1,1\r\n\"a\",3,-1\r\n", readEventFile, "f line 2: position (3, -1)"},
      {"too many starts", "34\r\n", readStartFile, "f line 1: start count 34"},
      {"unclosed quote", "1\r\n\"a,3,4\r\n", readStartFile, "f line 2: unclosed quote"},
      {"too many attributes", code(514) + "\r\n", attr, "f line 1: count 514"},
      {"attribute ends", code(3) + "\r\n" + code(1) + "\r\n", attr, "f line 3: ends before tile value 1"},
      {"attribute out of range", code(1) + "\r\n" + code(5) + "\r\n", attr, "f line 2: attribute 5"},
  };
  for (const Case& c : cases) {
    try {
      c.read(*g, "f", c.bytes);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const AssetError& e) {
      // rfind from position 0 can match only at the start, so the message may go on after the
      // expected text.
      EXPECT_EQ(std::string(e.what()).rfind(c.expect, 0), 0u) << c.what << ": " << e.what();
    }
  }
}

TEST_F(Field, MissingFileNamesThePath) {
  try {
    // Nothing was stored, so the map file is the first one missed. The message has no line number
    // because no line was read.
    loadMapSet(*g, 12);
    FAIL();
  } catch (const AssetError& e) {
    EXPECT_STREQ(e.what(), "map\\data\\map12.: cannot be read");
  }
}

}  // namespace
}  // namespace lv
