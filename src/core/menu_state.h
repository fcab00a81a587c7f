// The menu screens, their cursors and pages, the services and the quiz.
#pragma once
#include "core/state_types.h"

namespace lv {

struct MenuState {
  int menuScreen = 0;     // the sub-screen on show, 1..23
  int commandCursor = 0;  // field command menu row

  // Inventory and spell lists.
  int itemRow = 0, itemPage = 0;
  int rowsPerPage = 10;      // always 10
  int whoPurpose = 0;  // why the member choice is open
  int shopNo = 0;      // the shop whose goods are listed
  int lastItemPage = 3;      // 40 slots
  int listCursorCells = 20;  // list cursor width in cells, plus one
  int itemListSide = 0;      // 0 the battle list `Items`, 1 the field list `items2`
  int spellListSide = 0;

  // Cursors of the small lists.
  int magicTypeCursor = 0, buySellCursor = 0, serviceCursor = 0, warpCursor = 0;
  int setupCursor = 0, floorCursor = 0, stockCursor = 0, spellCursor = 0;
  int answerCursor = 0;

  // File lists: the cursor, the bar drawn last, and "nothing drawn yet".
  int fileCursor = 0, fileCursorPrev = 0, fileCursorFresh = 0;
  int fileScreenKind = 0;  // 0 title, 1 load, 2 save

  // Member choice.
  int whoWindow = 0;  // 0 `whto`, 1 `wht2`
  int whoCursor = 0;

  // Battle command cross and target.
  int battleCommand = 0;
  int targetSide = 0, targetCursor = 0;
  Arr<int, 4> targetBlocked{};

  // Setup: 0 choosing the speed class, 1 choosing the font.
  int setupStep = 0;

  // Name entry: the name being built, its length in characters (at most
  // nameMax), the mode (0 choose, 1 edit, 2 confirm), the grid cursor ([0]
  // the cell under it, [1] the cell it moves to) and the grid page.
  std::string heroName;
  int nameLength = 0;
  int nameMax = 4;
  int nameMode = 0;
  Arr<int, 1> gridCol{}, gridRow{};
  int gridPage = 0;
  int gridCursorFresh = 0;  // 1: the cursor is not drawn yet

  // Quiz data [question 0..200][set 0..1] (text\quiz.txt); answer 0 is correct.
  Arr<int, 1> questionCount{};
  Arr2<std::string, 200, 1> questionText{};
  Arr<Arr2<std::string, 200, 1>, 3> answerText{};  // [answer][question][set]

  template <class V>
  void members(V& v) {
    LV_MEMBER(menuScreen); LV_MEMBER(commandCursor);
    LV_MEMBER(itemRow); LV_MEMBER(itemPage); LV_MEMBER(rowsPerPage);
    LV_MEMBER(lastItemPage); LV_MEMBER(whoPurpose); LV_MEMBER(shopNo); LV_MEMBER(listCursorCells); LV_MEMBER(itemListSide);
    LV_MEMBER(spellListSide);
    LV_MEMBER(magicTypeCursor); LV_MEMBER(buySellCursor); LV_MEMBER(serviceCursor);
    LV_MEMBER(warpCursor); LV_MEMBER(setupCursor); LV_MEMBER(floorCursor);
    LV_MEMBER(stockCursor); LV_MEMBER(spellCursor); LV_MEMBER(answerCursor);
    LV_MEMBER(fileCursor); LV_MEMBER(fileCursorPrev); LV_MEMBER(fileCursorFresh);
    LV_MEMBER(fileScreenKind);
    LV_MEMBER(whoWindow); LV_MEMBER(whoCursor);
    LV_MEMBER(battleCommand); LV_MEMBER(targetSide); LV_MEMBER(targetCursor);
    LV_MEMBER(targetBlocked);
    LV_MEMBER(setupStep);
    LV_MEMBER(heroName); LV_MEMBER(nameLength); LV_MEMBER(nameMax); LV_MEMBER(nameMode);
    LV_MEMBER(gridCol); LV_MEMBER(gridRow); LV_MEMBER(gridPage); LV_MEMBER(gridCursorFresh);
    LV_MEMBER(questionCount); LV_MEMBER(questionText); LV_MEMBER(answerText);
  }
};

}  // namespace lv
