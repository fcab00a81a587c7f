/*
 * Decides what a step or a look at the cell ahead sets off. evtprc judges the tile just entered,
 * may undo the step, and turns a matching trigger row into eventNo for later dispatch. signread
 * looks up the cell in front of the hero and opens a chest, starts a scene, shows an elevator's
 * floor list or puts up a message. Both find places through the event slots and mapNo, so a map
 * set must be loaded first, and both can set map switches that later rows and visits depend on.
 */
#include "field/triggers.h"

#include <algorithm>

#include "field/field_tables.h"
#include "battle/timed_wait.h"
#include "field/map_files.h"
#include "core/mode_switch.h"
#include "menus/windows.h"
#include "core/platform.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"
#include "presentation/text.h"

namespace lv {

// Undoes the step, so prevX and prevY must still hold the cell the hero came from.
void mpNg(GameState& g) {
  g.playerX = g.prevX;
  g.playerY = g.prevY;
}

void 味方ダメージ3(GameState& g, double fraction) {
  bool flashed = false;
  for (int m = 0; m <= 3; ++m) {
    if (g.ailment[m] != 1) continue;
    // A red flash that the scroll of the step then covers: a picture of its
    // own, shown before the step's pictures.
    if (!flashed) {
      const DrawMode keep = g.window.drawMode;
      g.window.drawMode = DrawMode::CopyPen;  // red whatever the window held
      fillBox(g.window, 0, 0, 731, 544, g.colourTable[2]);
      g.window.drawMode = keep;
      if (g.platform != nullptr) g.platform->windowFlashed(g);
      flashed = true;
    }
    // The fraction is a percentage and the result is cut down: with 0.5, a maximum of 300 gives
    // 1.5 and costs 1 point, while a maximum below 200 costs nothing.
    const int damage = static_cast<int>(g.maxHp[m] * fraction / 100);
    g.hp[m] -= damage;
    if (g.hp[m] <= 0) {
      g.hp[m] = 0;
      // Replaces ailment 1, so a member brought to 0 is passed over by this loop on later steps.
      g.ailment[m] = 6;
    }
  }
}

namespace {

bool slotAt(const GameState& g, int slot, int x, int y) {
  return slot >= 0 && slot < kSlotCount && g.slotX[static_cast<std::size_t>(slot)] == x &&
         g.slotY[static_cast<std::size_t>(slot)] == y;
}

// Gives the event number for a row that matched. Returning g.eventNo means that nothing new is
// raised.
int raise(GameState& g, const TriggerRow& row) {
  auto raiseWarpCount = [&](int to) {
    // The count only ever rises, so walking through an earlier passage again takes no warp
    // destination away.
    if (g.warpCount <= to - 1) g.warpCount = to;
  };
  switch (row.setter) {
    case Setter::Plain: return row.event;
    case Setter::遊園地前へ: raiseWarpCount(4); return 13;
    case Setter::海岸へ1: raiseWarpCount(5); return 18;
    case Setter::氷の洞窟へ: raiseWarpCount(8); return 105;
    case Setter::スカイタウンへ: raiseWarpCount(9); return 113;
    case Setter::最後の城前へ: raiseWarpCount(10); return 135;
    case Setter::ワープした: return g.mapSwitch[kWarpTarget] == 0 ? 111 : 112;
    case Setter::エレベーター使った: {
      const int f = g.mapSwitch[kTowerElevatorFloor];
      // The floor picks one of four events in a row: floor 2 gives 126.
      return f >= 0 && f <= 3 ? 124 + f : g.eventNo;  // any other floor raises nothing
    }
    case Setter::エレベーター2使った: {
      const int f = g.mapSwitch[kCastleElevatorFloor];
      // Five floors here, from 141 to 145.
      return f >= 0 && f <= 4 ? 141 + f : g.eventNo;
    }
  }
  return g.eventNo;
}

// A sign row's words; every key of the sign table is loaded at start-up.
const std::string& signWords(const GameState& g, const char* key) {
  // The function returns a reference, so the empty answer for an unknown key has to outlive the
  // call.
  static const std::string none;
  const auto it = g.texts.signs.find(key);
  return it == g.texts.signs.end() ? none : it->second;
}

}  // namespace

void evtprc(GameState& g) {
  const int a = g.tileAttr[static_cast<std::size_t>(std::clamp(tileAt(g, g.playerX, g.playerY), 0, kMaxTileValue))];
  if (a != 1) 味方ダメージ3(g, 0.5);
  switch (a) {
    case 0:
      // Stepping from water onto this kind of tile ends the sailing, and the music is chosen again
      // for the new state.
      if (g.boatState == 2) {
        g.boatState = 0;
        f_bgm(g, g.mapNo);
      }
      break;
    case 1:
      mpNg(g);
      return;  // a wall looks up no trigger
    case 3:
      // Water turns back a hero with boat state 0, state 1 changes to 2, which is sailing, and
      // state 2 simply goes on.
      if (g.boatState == 0) {
        mpNg(g);
      } else if (g.boatState == 1) {
        g.boatState = 2;
        f_bgm(g, g.mapNo);
      }
      break;
    default:
      break;
  }
  // The loop does not stop at a match. If several rows fit, the last one decides eventNo, and each
  // condition is tested after earlier rows have set their switches.
  for (const TriggerRow& row : triggerTable()) {
    if (row.map != g.mapNo || !holds(row.cond, g)) continue;
    bool here = false;
    for (int s = row.firstSlot; s <= row.lastSlot; ++s) here = here || slotAt(g, s, g.playerX, g.playerY);
    if (!here) continue;
    if (row.setSwitch >= 0) g.mapSwitch[static_cast<std::size_t>(row.setSwitch)] = row.setValue;
    g.eventNo = raise(g, row);
  }
}

void アイテム所有(GameState& g, int itemId) {
  // Stays -1 when all 40 places are taken, which is how the caller learns that nothing was stored.
  // An entry of 0 is a free place.
  g.freeSlot = -1;
  for (int i = 0; i <= 39; ++i) {
    if (g.inventory[static_cast<std::size_t>(i)] == 0) {
      g.inventory[static_cast<std::size_t>(i)] = itemId;
      g.freeSlot = i;
      return;
    }
  }
}

void 宝物入手(GameState& g, int n) {
  if (n < 1 || n > 22) return;
  const auto i = static_cast<std::size_t>(n - 1);
  g.chestResult = 0;
  switch (n) {
    case 1: case 5: case 6: case 7: case 8: case 11: case 12: case 13: case 14: case 19: case 20: {
      const int item = g.chestItem[i];
      アイテム所有(g, item);
      // With a full inventory the chest stays unopened and chestResult stays 0, so it can be tried
      // again later.
      if (g.freeSlot >= 0) {
        g.chestResult = 1;
        g.chestFindName = g.itemName[static_cast<std::size_t>(item)];
        g.chestOpened[i] = 1;
      }
      break;
    }
    case 18: case 21: case 22: {
      // Chest 18 fills crystal place 0, chest 21 place 1 and chest 22 place 3.
      const int crystal = n == 18 ? 0 : n == 21 ? 1 : 3;
      g.chestOpened[i] = 1;
      g.crystalHeld[static_cast<std::size_t>(crystal)] = 1;
      g.chestResult = 2;
      g.chestFindName = n == 18 ? g.texts.waterCrystal : n == 21 ? g.texts.thunderCrystal : g.texts.fireCrystal;
      break;
    }
    default:  // the golden statues
      g.chestOpened[i] = 1;
      g.chestResult = 2;
      g.goldStatues += 1;
      g.chestFindName = g.texts.goldStatue;
      break;
  }
  総合(g, Mode::Idle);
  evttr2(g, 32);
}

// Builds the floor list for elevator e. Its column is cleared first, then elevator 0 opens four
// floors at once, while elevator 1 opens two and makes the other three depend on two keys and a
// beaten boss.
void 階数選択準備(GameState& g, int e) {
  g.elevatorNo = e;
  for (int f = 0; f <= 4; ++f) g.floorOpen[static_cast<std::size_t>(f)][static_cast<std::size_t>(e)] = 0;
  if (e == 0) {
    for (int f = 0; f <= 3; ++f) g.floorOpen[static_cast<std::size_t>(f)][0] = 1;
  } else {
    g.floorOpen[0][1] = 1;
    g.floorOpen[1][1] = 1;
    g.floorOpen[2][1] = g.questFlag[kFloor3Key] == 1;
    g.floorOpen[3][1] = g.questFlag[kFloor4Key] == 1;
    g.floorOpen[4][1] = g.bossBeaten[7] == 1;
  }
  g.floorCursor = e == 0 ? g.mapSwitch[kTowerElevatorFloor] : g.mapSwitch[kCastleElevatorFloor];
  const int rows = g.floorCount[static_cast<std::size_t>(e)];
  // Each floor takes a row 32 high, so a count of 4 gives a surface of 64 by 128.
  resizeSurface(g.floor, 64, 32 * rows);
  clearSurface(g.floor);
  g.menuScreen = 18;
  アイテム一覧(g);
  g.floor.visible = true;
  総合(g, Mode::Menu);
}

void 階数決定(GameState& g) {
  g.keyCode = Key::None;
  const auto floor = static_cast<std::size_t>(std::clamp(g.floorCursor, 0, 4));
  const auto e = static_cast<std::size_t>(g.elevatorNo == 0 ? 0 : 1);
  const int current = e == 0 ? g.mapSwitch[kTowerElevatorFloor] : g.mapSwitch[kCastleElevatorFloor];
  // A closed floor starts a scene, the floor the hero is on only buzzes and leaves the list open,
  // and any other hides the list and starts the timed wait.
  if (g.floorOpen[floor][e] == 0) {
    evttr2(g, 40);
  } else if (g.floorCursor == current) {
    Soundpl(g, Sound::Buzzer);
  } else {
    g.floor.visible = false;
    Soundpl(g, Sound::DoorsClose);
    タイマー待機初期(g, 1.5, Step::ElevatorMoves);  // the doors close; the ride follows
  }
}

void signread(GameState& g) {
  g.signText.clear();
  // The mask keeps the direction index within 0 to 3.
  g.frontX = g.playerX + g.dirDelta[0][static_cast<std::size_t>(toInt(g.facing) & 3)];
  g.frontY = g.playerY + g.dirDelta[1][static_cast<std::size_t>(toInt(g.facing) & 3)];
  for (const SignRow& row : signTable()) {
    // As with the triggers, rows after a match are still tried and may replace signText; only the
    // cases that return end the search, and they skip the message below.
    if (row.map != g.mapNo || !slotAt(g, row.slot, g.frontX, g.frontY) || !holds(row.cond, g)) continue;
    if (row.setSwitch >= 0) g.mapSwitch[static_cast<std::size_t>(row.setSwitch)] = row.setValue;
    switch (row.kind) {
      case SignKind::Chest:
        // Chest numbers start at 1 and the array at 0. An opened chest does nothing more.
        if (g.chestOpened[static_cast<std::size_t>(row.number - 1)] == 0) 宝物入手(g, row.number);
        break;
      case SignKind::Text: g.signText = signWords(g, row.text); break;
      case SignKind::TextBySwitch:
        g.signText = signWords(g, g.mapSwitch[static_cast<std::size_t>(row.number)] == 0 ? row.text : row.text2);
        break;
      case SignKind::ScenarioLine:
        g.signText = g.scenarioText[static_cast<std::size_t>(row.line)][static_cast<std::size_t>(row.number)];
        break;
      case SignKind::ServiceScene: evttr2(g, row.number); return;
      case SignKind::StoryScene: evttr(g, row.number); return;
      case SignKind::WarpMachine:
        if (g.storyFlag[kWarpMachineState] != 2) {
          evttr(g, 29);
          return;
        }
        // Each use flips the target between sky and ice, and raise reads this switch to choose
        // event 111 or 112.
        if (g.mapSwitch[kWarpTarget] == 0) {
          g.mapSwitch[kWarpTarget] = 1;
          g.signText = g.texts.warpToSky;
        } else {
          g.mapSwitch[kWarpTarget] = 0;
          g.signText = g.texts.warpToIce;
        }
        g.signText += g.texts.warpStart;
        break;
      case SignKind::TowerPanel:
        if (g.mapSwitch[kTowerPower] == 0) {
          g.signText = g.scenarioText[static_cast<std::size_t>(row.line)][static_cast<std::size_t>(row.number)];
          break;  // the panel has no power: shown like a sign
        }
        階数選択準備(g, 0);
        return;
      case SignKind::CastlePanel: 階数選択準備(g, 1); return;
      case SignKind::NamePlate: g.signText = row.number == 53 ? g.namePlate53 : g.namePlate54; break;
    }
  }
  // Tested after the table, so the bare wall's words replace those of a sign found on the same
  // cell.
  if (tileAt(g, g.frontX, g.frontY) == kBareWallTile) g.signText = g.texts.bareWall;
  if (!g.signText.empty()) {
    g.msgbx.visible = true;
    clearSurface(g.msgbx);
    int x = 0, y = 0;
    Fprces(g, x, y, "Ｃ7" + g.signText + "Ｃ4↓", 0);
    // Set before the key wait begins, so that the next key makes kwtt put the message away and
    // return to walking.
    g.keyWaitNext = AfterKey::ToMap;
    総合(g, Mode::KeyWait);
  }
}

}  // namespace lv
