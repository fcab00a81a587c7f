#include "menus/name_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/menu_fixture.h"

namespace lv::test {
namespace {


// Name entry over a font table of 300 characters: page 0 full, page 1 with
// 80 cells, the rest blank. Cell 1 holds "＊", which cannot be chosen.
struct NameEntry : MenuFixture, ::testing::Test {
  NameEntry() {
    g.fontCols = 30;
    g.fontRows = 10;
    for (int k = 0; k < 300; ++k) g.fontChars[static_cast<std::size_t>(k)] = "字" + std::to_string(k);
    g.fontChars[1] = "＊";
    g.fontChars[3] = "ア";
    g.defaultHeroName = "レン";
    g.gold = 5;
    g.mapSwitch[20] = 1;
    g.bossBeaten[3] = 1;
    g.inventory[7] = 12;
    名前入力前(g);
    takeSounds();
  }
  // Whether the cursor's inversion shows on grid cell (col, row).
  bool cursorOn(int col, int row) { return at(g.Buffer1, 16 + 32 * col, 200 + 32 * row) == kWhite; }
  void keys(std::initializer_list<Key> ks) {
    for (Key k : ks) press(k);
  }
};

TEST_F(NameEntry, OpensWithTheDefaultNameOnCellZero) {
  EXPECT_EQ(g.gameMode, Mode::Menu);
  EXPECT_EQ(g.menuScreen, 16);
  EXPECT_EQ(g.heroName, "レン");
  EXPECT_EQ(g.nameLength, 2);
  EXPECT_EQ(g.nameMode, 0);
  EXPECT_TRUE(cursorOn(0, 0));
  EXPECT_FALSE(cursorOn(1, 0));
}

// The grid wraps round in both directions; the old cell loses the cursor.
TEST_F(NameEntry, CursorWrapsAround) {
  struct Move {
    Key key;
    int col, row;
  };
  const Move moves[] = {{Key::Left, 21, 0}, {Key::Up, 21, 9}, {Key::Right, 0, 9}, {Key::Down, 0, 0}, {Key::Down, 0, 1}};
  int col = 0, row = 0;
  for (const Move& m : moves) {
    press(m.key);
    EXPECT_EQ(g.gridCol[0], m.col);
    EXPECT_EQ(g.gridRow[0], m.row);
    EXPECT_TRUE(cursorOn(m.col, m.row));
    EXPECT_FALSE(cursorOn(col, row));
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"select.wav"});
    col = m.col;
    row = m.row;
  }
}

TEST_F(NameEntry, CharactersAreAddedUpToFour) {
  keys({Key::Right, Key::Right, Key::Right, Key::Enter});  // "ア"
  EXPECT_EQ(g.heroName, "レンア");
  keys({Key::Left, Key::Left, Key::Enter});  // "＊" is no character
  EXPECT_EQ(g.heroName, "レンア");
  EXPECT_EQ(takeSounds().back(), "Buzzer.wav");
  keys({Key::Left, Key::Enter, Key::Enter});  // the fifth is refused
  EXPECT_EQ(g.heroName, "レンア字0");
  EXPECT_EQ(g.nameLength, 4);
  EXPECT_EQ(takeSounds(), (std::vector<std::string>{"select.wav", "Decision.wav", "Buzzer.wav"}));
}

// The text renderer reads Ｃ ｃ (colour), Ｓ ｓ (sound) and Ｑ ｑ (sound cut)
// as markup, so those cells are blank and refused like "＊"; every other
// letter, Ｐ and ＠ included, can be chosen.
TEST_F(NameEntry, MarkupLettersCannotBeChosen) {
  struct Case { const char* letter; bool chosen; };
  const Case cases[] = {{"Ｃ", false}, {"ｃ", false}, {"Ｓ", false}, {"ｓ", false}, {"Ｑ", false},
                        {"ｑ", false}, {"Ｐ", true},  {"＠", true},  {"Ａ", true}};
  keys({Key::Cancel, Key::Left, Key::Left, Key::Cancel, Key::Right, Key::Right, Key::Right, Key::Right});  // an empty name, cell 4
  takeSounds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    g.fontChars[4] = c.letter;
    EXPECT_EQ(gridChar(g, 0, 4, 0), c.chosen ? c.letter : "");
    press(Key::Enter);
    EXPECT_EQ(g.heroName, c.chosen ? c.letter : "");
    EXPECT_EQ(takeSounds(), std::vector<std::string>{c.chosen ? "Decision.wav" : "Buzzer.wav"});
    if (c.chosen) keys({Key::Cancel, Key::Left, Key::Cancel});  // back to an empty name
    takeSounds();
  }
}

// Pages turn only in edit mode, wrap round over 0..10, and keep the cell;
// a cell past the font table is blank.
TEST_F(NameEntry, PagesTurnInEditModeOnly) {
  press(Key::Down);
  EXPECT_EQ(g.gridPage, 0);
  EXPECT_EQ(g.gridRow[0], 1);
  keys({Key::Cancel, Key::Up});
  EXPECT_EQ(g.nameMode, 1);
  EXPECT_EQ(g.gridPage, 10);
  EXPECT_TRUE(cursorOn(0, 1));
  keys({Key::Down, Key::Down});
  EXPECT_EQ(g.gridPage, 1);
  EXPECT_EQ(gridChar(g, 1, 0, 1), "字242");
  EXPECT_EQ(gridChar(g, 1, 0, 4), "");  // number 308: beyond the table
  EXPECT_EQ(gridChar(g, 0, 1, 0), "");  // "＊"
}

TEST_F(NameEntry, EditModeAddsBlanksAndDeletes) {
  keys({Key::Cancel, Key::Right, Key::Right, Key::Right});
  EXPECT_EQ(g.heroName, "レン  ");
  EXPECT_EQ(takeSounds(), (std::vector<std::string>{"select.wav", "select.wav", "select.wav", "Buzzer.wav"}));
  keys({Key::Left, Key::Left, Key::Left, Key::Left, Key::Left});
  EXPECT_EQ(g.heroName, "");
  EXPECT_EQ(g.nameLength, 0);
  EXPECT_EQ(takeSounds(), std::vector<std::string>{"Buzzer.wav"});
}

// In the confirm mode the arrows do nothing; a name of blanks only is
// refused; Shift goes back to choosing.
TEST_F(NameEntry, ConfirmModeIsSilentAndRefusesBlankNames) {
  keys({Key::Cancel, Key::Left, Key::Left, Key::Right, Key::Right, Key::Right, Key::Right, Key::Enter});
  EXPECT_EQ(g.nameMode, 2);
  takeSounds();
  keys({Key::Up, Key::Down, Key::Left, Key::Right});
  EXPECT_EQ(g.heroName, "    ");
  EXPECT_EQ(g.gridPage, 0);
  EXPECT_EQ(g.gridCol[0], 0);
  EXPECT_TRUE(takeSounds().empty());
  press(Key::Enter);
  EXPECT_EQ(takeSounds(), std::vector<std::string>{"Buzzer.wav"});
  EXPECT_EQ(g.gameMode, Mode::Menu);
  press(Key::Cancel);
  EXPECT_EQ(g.nameMode, 0);
}

// Two blanks and a letter make a name: the new game is set up and the
// opening starts.
TEST_F(NameEntry, ConfirmingStartsANewGameAndTheOpening) {
  keys({Key::Cancel, Key::Left, Key::Left, Key::Right, Key::Right, Key::Cancel, Key::Right, Key::Right, Key::Right, Key::Enter});
  EXPECT_EQ(g.heroName, "  ア");
  keys({Key::Cancel, Key::Enter});
  EXPECT_EQ(g.nameMode, 2);
  press(Key::Enter);
  EXPECT_EQ(g.gameMode, Mode::Scene);
  EXPECT_EQ(g.sceneNo, 2);
  EXPECT_EQ(g.sceneStep, 1);
  EXPECT_EQ(g.memberName[0], "  ア");
  EXPECT_EQ(g.nameTable[0], "  ア");
  EXPECT_EQ(g.gold, 128);
  EXPECT_EQ(g.partySize, 1);
  EXPECT_EQ(g.warpCount, 3);
  EXPECT_EQ(g.ailment, (Arr<int, 3>{0, 7, 7, 7}));
  EXPECT_EQ(g.level, (Arr<int, 3>{1, 1, 1, 1}));
  EXPECT_EQ(g.expToNext, (Arr<std::int32_t, 3>{50, 999999, 999999, 999999}));
  EXPECT_EQ(g.hp[0], 32);
  EXPECT_EQ(g.mp[0], 20);
  EXPECT_EQ(g.mapSwitch[20], 0);
  EXPECT_EQ(g.bossBeaten[3], 0);
  EXPECT_EQ(g.inventory[7], 0);
}

}  // namespace
}  // namespace lv::test
