#include "persistence/save_file.h"
#include "menus/windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/game_tables.h"
#include "field/map_files.h"
#include "core/number_code.h"
#include "persistence/file_text.h"
#include "persistence/save_list.h"
#include "core/persistence_state.h"
#include "support/fake_platform.h"

namespace lv {
namespace {

// A map file w cells wide and h high, every cell the tile "!!" (98).
std::string plainMap(int w, int h) {
  std::string map = 数値TOデータ(0) + 数値TOデータ(w) + 数値TOデータ(h) + "\r\n";
  for (int r = 0; r < h; ++r) map += std::string(2 * static_cast<std::size_t>(w), '!') + "\r\n";
  return map;
}

struct SaveFile : ::testing::Test {
  test::FakePlatform platform;
  std::unique_ptr<GameState> g = std::make_unique<GameState>();

  // A game under way, on `s`.
  void fill(GameState& s) {
    s.platform = &platform;
    s.savePlaceCheck = savePlaceProblem;
    s.spellName[32] = "スチールフィスト";
    s.spellText[32] = "敵1体に鋼鉄のパンチ";
    s.learnSpell[0][1] = 32;
    buildMemberSpellLists(s);
    s.memberName[0] = "レン";
    for (int m = 0; m <= 3; ++m) {
      s.hp[m] = 100 + m;
      s.maxHp[m] = 200 + m;
      s.level[m] = 10 + m;
      s.ailment[m] = m == 3 ? 7 : 0;
      s.spellCount[m] = m;
    }
    s.exp[0] = 123456;
    s.expToNext[3] = 999999;
    s.weaponId[1] = 11;
    s.armorId[1] = 9;
    s.accessoryId[2] = 5;
    s.gold = 84000;
    s.partySize = 3;
    s.mapNo = 55;
    s.playerX = 300;
    s.playerY = 17;
    s.storyFlag[9] = 2;
    s.artLearned[1] = 1;
    s.questFlag[3] = 1;
    s.boatTaken = 1;
    s.warpCount = 10;
    s.chestOpened[21] = 1;
    s.inventory[39] = 43;
    s.wallBroken[25] = 1;
  }

  void SetUp() override {
    fill(*g);
    // Map 55 as a strip 301 cells wide and 18 high, every cell tile 98.
    platform.files[mapDataPath("map55.")] = plainMap(kGridSize, 18);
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

// A file whose values are each in range but make no game loads nothing,
// and the game that tried stays as it was.
TEST_F(SaveFile, SavesThatMakeNoSenseLoadNothing) {
  constexpr int kTile = 98, kWall = 1, kWater = 3;
  platform.files[mapDataPath("st_pos55.")] = "1\r\n\"a\",7,3\r\n";
  struct Case {
    const char* what;
    std::function<void(GameState& saved, GameState& loader)> change;
    const char* log;  // nullptr: it loads
  };
  const Case cases[] = {
      {"a void below the map", [](GameState& s, GameState&) { s.playerY = 300; }, "(300, 300) is no place"},
      {"a wall", [](GameState&, GameState& l) { l.tileAttr[kTile] = kWall; }, "no place to stand"},
      {"water on foot", [](GameState&, GameState& l) { l.tileAttr[kTile] = kWater; }, "no place to stand"},
      {"water sailing", [](GameState& s, GameState& l) { s.boatState = 2; l.tileAttr[kTile] = kWater; }, nullptr},
      {"land sailing", [](GameState& s, GameState&) { s.boatState = 2; }, "(300, 17) is no place"},
      {"a start position on a wall",
       [](GameState& s, GameState& l) { s.playerX = 7, s.playerY = 3, l.tileAttr[kTile] = kWall; }, nullptr},
      {"a map without its file", [](GameState& s, GameState&) { s.mapNo = 54; }, "map54. cannot be read"},
      {"HP above the maximum", [](GameState& s, GameState&) { s.hp[0] = 9408, s.maxHp[0] = 32; },
       "member 1's HP 9408 is above the maximum 32"},
      {"no maximum HP", [](GameState& s, GameState&) { s.hp[2] = 0, s.maxHp[2] = 0; }, "member 3's maximum HP 0"},
      {"level 0", [](GameState& s, GameState&) { s.level[3] = 0; }, "member 4's level 0 is below 1"},
      {"nobody in the party", [](GameState& s, GameState&) { s.partySize = 0; }, "party size 0"},
      {"a nameless hero", [](GameState& s, GameState&) { s.memberName[0] = ""; }, "name is empty"},
      {"a 20 kB name", [](GameState& s, GameState&) { s.memberName[0] = std::string(20000, 'A'); },
       "name has 20000 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto saved = std::make_unique<GameState>();
    fill(*saved);
    auto loader = std::make_unique<GameState>();
    loader->platform = &platform;
    loader->savePlaceCheck = savePlaceProblem;
    loader->mapNo = 7;
    loader->hp[0] = 5;
    c.change(*saved, *loader);
    ASSERT_TRUE(filesave(*saved, "Save1"));
    platform.logLines.clear();
    EXPECT_EQ(fileload(*loader, "Save1"), c.log == nullptr);
    EXPECT_EQ(checkSaveFile(*loader, "Save1").has_value(), c.log == nullptr);
    if (c.log) {
      EXPECT_EQ(loader->mapNo, 7);
      EXPECT_EQ(loader->hp[0], 5);
      EXPECT_EQ(loader->memberName[0], "");
      ASSERT_FALSE(platform.logLines.empty());
      EXPECT_NE(platform.logLines[0].find(c.log), std::string::npos) << platform.logLines[0];
      EXPECT_NE(platform.logLines[0].find("Save1"), std::string::npos) << platform.logLines[0];
    }
  }
}

// Resuming slot 1: the saved map comes back around the saved position.
TEST_F(SaveFile, ResumeEntersTheSavedMap) {
  g->mapNo = 5;
  g->playerX = 3;
  g->playerY = 4;
  g->facing = Facing::Up;
  ASSERT_TRUE(filesave(*g, "Save2"));
  platform.files[mapDataPath("map5.")] = plainMap(8, 8);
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
  EXPECT_TRUE(g->msgbx.visible) << "the refusal is told in the message window";
}

// A list that cannot be read is made anew from the saves that still load;
// only the others are marked empty.
TEST_F(SaveFile, ADamagedListIsRebuiltFromTheSavesThatLoad) {
  ASSERT_TRUE(filesave(*g, "Save1"));
  platform.files["Save2"] = "";              // never saved
  platform.files["Save3"] = "a saved game";  // damaged
  platform.files["Savelist."] = "Ｌ";         // cut short
  auto fresh = std::make_unique<GameState>();
  fresh->platform = &platform;
  ensureSaveFiles(*fresh);
  EXPECT_EQ(fresh->saveLevel[0], 10);
  EXPECT_EQ(fresh->saveMap[0], 55);
  EXPECT_EQ(fresh->saveMap[1], kEmptySaveSlot);
  EXPECT_EQ(fresh->saveMap[2], kEmptySaveSlot);
  EXPECT_EQ(platform.files["Savelist."], saveListText(*fresh));
}

// A list that reads but disagrees with a save that loads (a crash between
// the save and its list entry, an entry edited out of range) takes the
// save's level and map; an entry whose file does not load is left alone.
TEST_F(SaveFile, ListEntriesThatDisagreeWithTheirSavesAreRebuilt) {
  ASSERT_TRUE(filesave(*g, "Save1"));
  ASSERT_TRUE(filesave(*g, "Save2"));
  platform.files["Save3"] = "";
  struct Case {
    const char* what;
    int level, map;  // slot 1's entry in the list
    bool rewritten;
  };
  const Case cases[] = {
      {"one save behind: the slot was empty", kEmptySaveSlot, kEmptySaveSlot, true},
      {"one save behind: an older level", 9, 55, true},
      {"a level out of range", -98, 55, true},
      {"a map out of range", 10, 56, true},
      {"in agreement", 10, 55, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto lister = std::make_unique<GameState>();
    lister->platform = &platform;
    lister->saveLevel = {c.level, 10, 7};
    lister->saveMap = {c.map, 55, 3};  // slot 3's file is empty: left alone
    platform.files["Savelist."] = saveListText(*lister);
    const std::string before = platform.files["Savelist."];
    auto g2 = std::make_unique<GameState>();
    g2->platform = &platform;
    ASSERT_TRUE(セーブ一覧読み込み(*g2));
    ASSERT_TRUE(rebuildSaveList(*g2, true));
    EXPECT_EQ(g2->saveLevel[0], 10);
    EXPECT_EQ(g2->saveMap[0], 55);
    EXPECT_EQ(g2->saveLevel[2], 7);
    EXPECT_EQ(g2->saveMap[2], 3);
    EXPECT_EQ(platform.files["Savelist."] != before, c.rewritten);
    EXPECT_EQ(platform.files["Savelist."], saveListText(*g2));
  }
}

// A save that cannot be written (or would not load again) keeps the save
// before it, and the list in memory stays as the list on disk; a save written whose list entry could
// not follow is found at the next start.
TEST_F(SaveFile, AFailedSaveChangesNothingTheListDoesNotHold) {
  g->saveLevel = {kEmptySaveSlot, kEmptySaveSlot, kEmptySaveSlot};
  g->saveMap = g->saveLevel;
  ASSERT_TRUE(saveGame(*g, 0));
  EXPECT_EQ(g->saveLevel[0], 10);
  const std::string oldSave = platform.files["Save1"], oldList = platform.files["Savelist."];
  g->level[0] = 11;
  g->gold = 1;

  platform.unwritable = {"Save1"};
  EXPECT_FALSE(saveGame(*g, 0));
  EXPECT_EQ(platform.files["Save1"], oldSave);
  EXPECT_EQ(platform.files["Savelist."], oldList);
  EXPECT_EQ(g->saveLevel[0], 10);

  g->hp[0] = 9408;  // a game gone wrong would not load again
  EXPECT_FALSE(saveGame(*g, 0));
  EXPECT_EQ(platform.files["Save1"], oldSave);
  g->hp[0] = 100;

  platform.unwritable = {"Savelist."};
  EXPECT_FALSE(saveGame(*g, 0));
  EXPECT_NE(platform.files["Save1"], oldSave);
  EXPECT_EQ(g->saveLevel[0], 10) << "the list on disk still says level 10";
  platform.unwritable.clear();
  auto next = std::make_unique<GameState>();
  next->platform = &platform;
  ASSERT_TRUE(セーブ一覧読み込み(*next));
  ASSERT_TRUE(rebuildSaveList(*next, true));
  EXPECT_EQ(next->saveLevel[0], 11);
}

}  // namespace
}  // namespace lv
