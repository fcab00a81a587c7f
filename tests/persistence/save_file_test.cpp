#include "persistence/save_file.h"
#include "menus/windows.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/game_tables.h"
#include "field/map_files.h"
#include "core/number_code.h"
#include "persistence/file_text.h"
#include "persistence/save_list.h"
#include "support/fake_platform.h"

namespace lv {
namespace {

struct SaveFile : ::testing::Test {
  test::FakePlatform platform;
  std::unique_ptr<GameState> g = std::make_unique<GameState>();

  void SetUp() override {
    g->platform = &platform;
    g->spellName[32] = "スチールフィスト";
    g->spellText[32] = "敵1体に鋼鉄のパンチ";
    g->learnSpell[0][1] = 32;
    buildMemberSpellLists(*g);
    // A game under way.
    g->memberName[0] = "レン";
    for (int m = 0; m <= 3; ++m) {
      g->hp[m] = 100 + m;
      g->maxHp[m] = 200 + m;
      g->level[m] = 10 + m;
      g->ailment[m] = m == 3 ? 7 : 0;
      g->spellCount[m] = m;
    }
    g->exp[0] = 123456;
    g->expToNext[3] = 999999;
    g->weaponId[1] = 11;
    g->armorId[1] = 9;
    g->accessoryId[2] = 5;
    g->gold = 84000;
    g->partySize = 3;
    g->mapNo = 55;
    g->playerX = 300;
    g->playerY = 17;
    g->storyFlag[9] = 2;
    g->artLearned[1] = 1;
    g->questFlag[3] = 1;
    g->boatTaken = 1;
    g->warpCount = 10;
    g->chestOpened[21] = 1;
    g->inventory[39] = 43;
    g->wallBroken[25] = 1;
  }
};

TEST_F(SaveFile, LayoutOfTheLines) {
  ASSERT_TRUE(filesave(*g, saveFileName(2)));
  ASSERT_TRUE(platform.files.count("Save3"));
  const std::string& bytes = platform.files["Save3"];
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  const auto lines = splitLines(bytes);
  ASSERT_EQ(lines.size(), 206u);
  EXPECT_EQ(lines[0], "\x83\x8C\x83\x93");  // レン in Shift-JIS
  EXPECT_EQ(lines[1], 数値TOデータ(100));    // hp of the hero
  EXPECT_EQ(lines[10], 数値TOデータ(13));    // exp 123456 = 13 * 9000 + 6456
  EXPECT_EQ(lines[11], 数値TOデータ(6456));
  EXPECT_EQ(lines[18], 数値TOデータ(101));   // member 1 starts on line 19
  EXPECT_EQ(lines[69], 数値TOデータ(9));     // gold 84000 = 9 * 9000 + 3000
  EXPECT_EQ(lines[70], 数値TOデータ(3000));
  EXPECT_EQ(lines[74], 数値TOデータ(55));    // mapNo
  EXPECT_EQ(lines[86], 数値TOデータ(1));     // the 10th story value: artLearned(1)
  EXPECT_EQ(lines[87], 数値TOデータ(1));     // boatTaken
  EXPECT_EQ(lines[116], 数値TOデータ(2));    // the last: storyFlag(9)
  EXPECT_EQ(lines[117], 数値TOデータ(10));   // warpCount
  EXPECT_EQ(lines[139], 数値TOデータ(1));    // chestOpened(21)
  EXPECT_EQ(lines[179], 数値TOデータ(43));   // inventory(39)
  EXPECT_EQ(lines[205], 数値TOデータ(1));    // wallBroken(25)
  EXPECT_EQ(lines[3], "  ");                // mp 0 is two blanks
}

TEST_F(SaveFile, RoundTripRestoresTheGame) {
  ASSERT_TRUE(filesave(*g, "Save1"));
  auto loaded = std::make_unique<GameState>();
  loaded->platform = &platform;
  loaded->spellName[32] = "スチールフィスト";
  loaded->texts.secretArtName = "？？？？？？？";  // the stand-in from the word files
  loaded->learnSpell[0][1] = 32;
  buildMemberSpellLists(*loaded);
  loaded->storyFlag[20] = 5;  // entries the save does not hold stay as they are
  ASSERT_TRUE(fileload(*loaded, "Save1"));
  EXPECT_EQ(loaded->memberName[0], "レン");
  EXPECT_EQ(loaded->nameTable[0], "レン");  // for Ｐ00 in the scenario lines
  EXPECT_EQ(loaded->exp[0], 123456);
  EXPECT_EQ(loaded->expToNext[3], 999999);
  EXPECT_EQ(loaded->gold, 84000);
  for (int m = 0; m <= 3; ++m) {
    EXPECT_EQ(loaded->hp[m], g->hp[m]);
    EXPECT_EQ(loaded->level[m], g->level[m]);
    EXPECT_EQ(loaded->ailment[m], g->ailment[m]);
    EXPECT_EQ(loaded->spellCount[m], g->spellCount[m]);
  }
  EXPECT_EQ(loaded->weaponId[1], 11);
  EXPECT_EQ(loaded->armorId[1], 9);
  EXPECT_EQ(loaded->accessoryId[2], 5);
  EXPECT_EQ(loaded->partySize, 3);
  EXPECT_EQ(loaded->mapNo, 55);
  EXPECT_EQ(loaded->playerX, 300);
  EXPECT_EQ(loaded->playerY, 17);
  EXPECT_EQ(loaded->storyFlag[9], 2);
  EXPECT_EQ(loaded->storyFlag[20], 5);
  EXPECT_EQ(loaded->questFlag[3], 1);
  EXPECT_EQ(loaded->boatTaken, 1);
  EXPECT_EQ(loaded->warpCount, 10);
  EXPECT_EQ(loaded->chestOpened[21], 1);
  EXPECT_EQ(loaded->inventory[39], 43);
  EXPECT_EQ(loaded->wallBroken[25], 1);
  // The art is learned: companion 1's first spell shows its name.
  EXPECT_EQ(loaded->memberSpellName[1][0], "スチールフィスト");
  // Loading a game from before the art hides it again.
  g->artLearned[1] = 0;
  ASSERT_TRUE(filesave(*g, "Save2"));
  ASSERT_TRUE(fileload(*loaded, "Save2"));
  EXPECT_EQ(loaded->memberSpellName[1][0], "？？？？？？？");
}

TEST_F(SaveFile, ValueLinesTrimmedToNothingReadAsZero) {
  ASSERT_TRUE(filesave(*g, "Save1"));
  auto lines = splitLines(platform.files["Save1"]);
  lines[1] = "";  // the hero's hp, trimmed by an editor
  std::string bytes;
  for (const auto& l : lines) appendLine(bytes, l);
  platform.files["Save1"] = bytes;
  ASSERT_TRUE(fileload(*g, "Save1"));
  EXPECT_EQ(g->hp[0], 0);
}

// A file that does not hold a whole game loads nothing.
TEST_F(SaveFile, BrokenFilesLoadNothing) {
  ASSERT_TRUE(filesave(*g, "Save1"));
  const auto good = splitLines(platform.files["Save1"]);
  struct Case {
    std::size_t line;  // 1-based; 0 = cut the file after line 100
    std::string text;
    const char* log;
  };
  const Case cases[] = {
      {0, "", "cannot load Save1 line 101: the file ends early"},
      {75, 数値TOデータ(56), "cannot load Save1 line 75: value 56 out of range"},  // no map 56
      {141 + 5, 数値TOデータ(44), "line 146: value 44 out of range"},           // no item 44
      {15, 数値TOデータ(12), "line 15: value 12 out of range"},                 // weapon 12
      {8, "\x1F\x20", "line 8: value -97 out of range"},
      {1, "\x80", "line 1: the hero's name is not Shift-JIS text"},
  };
  for (const Case& c : cases) {
    auto lines = good;
    if (c.line == 0)
      lines.resize(100);
    else
      lines[c.line - 1] = c.text;
    std::string bytes;
    for (const auto& l : lines) appendLine(bytes, l);
    platform.files["Save1"] = bytes;
    auto fresh = std::make_unique<GameState>();
    fresh->platform = &platform;
    fresh->mapNo = 7;
    platform.logLines.clear();
    EXPECT_FALSE(fileload(*fresh, "Save1")) << c.log;
    EXPECT_EQ(fresh->mapNo, 7);
    EXPECT_EQ(fresh->memberName[0], "");
    ASSERT_EQ(platform.logLines.size(), 1u);
    EXPECT_NE(platform.logLines[0].find(c.log), std::string::npos) << platform.logLines[0];
  }
  platform.files.erase("Save1");
  EXPECT_FALSE(fileload(*g, "Save1"));
}

// Resuming slot 1: the saved map comes back around the saved position.
TEST_F(SaveFile, ResumeEntersTheSavedMap) {
  g->mapNo = 5;
  g->playerX = 3;
  g->playerY = 4;
  g->facing = Facing::Up;
  ASSERT_TRUE(filesave(*g, "Save2"));
  std::string map = 数値TOデータ(0) + 数値TOデータ(8) + 数値TOデータ(8) + "\r\n";
  for (int r = 0; r < 8; ++r) map += std::string(16, '!') + "\r\n";
  platform.files[mapDataPath("map5.")] = map;
  platform.files[mapDataPath("event5.")] = "5,1\r\n\"a\",1,1\r\n";
  platform.files[mapDataPath("st_pos5.")] = "1\r\n\"a\",2,2\r\n";
  auto resumed = std::make_unique<GameState>();
  resumed->platform = &platform;
  resumed->fileCursor = 1;
  resumed->facing = Facing::Left;
  セーブファイル展開(*resumed);
  EXPECT_EQ(resumed->mapNo, 5);
  EXPECT_EQ(resumed->playerX, 3);  // the saved place, not a start position
  EXPECT_EQ(resumed->playerY, 4);
  EXPECT_EQ(resumed->facing, Facing::Down);
  EXPECT_EQ(resumed->tileMap[7][7], 98);  // "!!": the map was read
  EXPECT_EQ(resumed->gameMode, Mode::Transition);                // the field opens with a transition
  EXPECT_EQ(resumed->bgmFile, "midi\\ruin.mid");
}

TEST_F(SaveFile, ResumingAFileThatDoesNotLoadIsRefused) {
  platform.files["Save1"] = "";  // created empty by the setup
  g->seFile[2] = "Buzzer.wav";
  g->fileCursor = 0;
  g->fileScreenKind = 0;  // the title's list
  g->mapNo = 9;
  セーブファイル展開(*g);
  EXPECT_EQ(platform.calls.back(), "effectPlay se\\Buzzer.wav");
  EXPECT_EQ(g->mapNo, 9);
  EXPECT_EQ(g->gameMode, Mode::Menu);
  EXPECT_EQ(g->menuScreen, 5);
}

}  // namespace
}  // namespace lv
