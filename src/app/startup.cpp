#include "app/startup.h"

#include "data/game_tables.h"
#include "field/field_tables.h"
#include "field/map_files.h"
#include "core/mode_switch.h"
#include "menus/setup.h"
#include "persistence/save_list.h"
#include "persistence/settings_files.h"
#include "presentation/surfaces.h"
#include "presentation/text.h"

namespace lv {

namespace {

void fillColourTable(GameState& g) {
  g.colourTable = {rgb(64, 64, 64),  rgb(0, 0, 255),   rgb(255, 0, 0),   rgb(255, 0, 255),
                   rgb(0, 255, 255), rgb(0, 255, 255), rgb(255, 255, 0), rgb(255, 255, 255)};
}

// The settings block: the speed file, the save list (made to agree with the
// save files) and the font settings. False when any of them is missing or
// unreadable.
bool readSettings(GameState& g) {
  if (!readSpeedFile(g)) return false;
  if (!セーブ一覧読み込み(g)) return false;
  rebuildSaveList(g, true);  // a save whose list entry was not written in time
  if (!フォント設定読み込み(g)) return false;
  return true;
}

}  // namespace

// The pace of every timed mode by speed class: the slow classes tick as fast
// as they can and move far per tick, class 2 ticks slower in small steps.
void fillSpeedTables(GameState& g) {
  g.walkTicks = {{{10, 2}, {10, 31}, {70, 31}}};
  g.rollTicks = {10, 10, 47};
  g.animTicks = {1, 1, 10};
  g.menuTicks = {10, 10, 50};
  g.effectTicks = {1, 1, 10};
  g.boxWipeStep = {7, 7, 1};
  g.irisWipeStep = {3, 3, 1};
  g.battleMoveStep = {3, 3, 1};
  g.bounceStep = {4, 4, 1};
  g.quizTimeStep = {1, 1, 5};
}

void Form_Load(GameState& g, unsigned seed) {
  // 1 (the single-instance check) and 3 (placing the window) are the desktop's.
  g.rng.seed(seed);                        // 2
  g.savePlaceCheck = savePlaceProblem;     // a save must put the hero where the field lets him
  fillColourTable(g);                      // 4
  loadStartupPictures(g);                  // 5
  layoutSurfaces(g);                       // 6, 7, 8, 10
  g.quoteGlyph = "”";                     // 9
  readFontTable(g);                        // 11
  setFixedNames(g);                        // 12: money suffix, ailments, names
  fieldWordsData(g);
  g.keyWaitNext = AfterKey::NextStep;
  g.floorCount = {4, 5};
  g.lastItemPage = 3;
  g.warpCount = 10;
  g.whoPurpose = 0;
  メインデータ展開(g);                    // 13
  buildMemberSpellLists(g);                // 14, 15
  g.paintSource = 0;                       // 16
  fillSpeedTables(g);
  g.dirDelta = {{{0, 1, 0, -1}, {-1, 0, 1, 0}}};  // up, right, down, left
  g.eventNo = 0;
  g.facing = Facing::Down;
  g.walkFrame = 0;
  g.viewCols = 25;
  g.viewRows = 19;
  マップ属性read(g);                        // 17
  g.heroCol = 12;                          // 18
  g.heroRow = 9;

  bool startTitle = false;
  if (!readSettings(g)) {                  // 19
    設定前(g);
  } else {
    if (g.speedClass < 0 || g.speedClass > 2) {
      設定前(g);
    } else {
      startTitle = true;                   // 21
    }
  }
  // A speed class out of range must not index the tables below.
  const int c = (g.speedClass >= 0 && g.speedClass <= 2) ? g.speedClass : 0;
  g.walkFrames = g.walkTicks[c][1];        // 22
  g.shopNo = 1;
  if (startTitle) evttr(g, 1);             // 23
}

}  // namespace lv
