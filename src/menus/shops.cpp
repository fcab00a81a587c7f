#include "menus/shops.h"

#include <algorithm>

#include "field/triggers.h"
#include "field/walking.h"
#include "core/mode_switch.h"
#include "field/key_wait.h"
#include "presentation/transitions.h"
#include "menus/cursor.h"
#include "menus/windows.h"
#include "presentation/screen_ops.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"
#include "presentation/text.h"
#include "data/text_tables.h"

namespace lv {

namespace {

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

struct Line {
  int page = -1, line = -1;  // -1: no such line
};

// A shop: its scenes, picture, music (empty: the map's music goes on) and
// lines (scenario page, line).
struct Shop {
  int entry, farewell;
  const char* picture;
  const char* music;
  Line greeting1, greeting2, noPurchase, thanks, noMoney, bagFull;
};

constexpr Shop kShops[] = {
    {1, 2, "graphic\\event\\generast.", "midi\\mytowng.mid", {1, 13}, {1, 14}, {1, 15}, {1, 17}, {1, 16}, {1, 18}},
    {3, 4, "graphic\\event\\weaponst.", "midi\\mytownwe.mid", {1, 8}, {1, 9}, {1, 10}, {1, 12}, {1, 11}, {1, 19}},
    {5, 6, "graphic\\event\\generast.", "", {5, 80}, {5, 81}, {5, 82}, {5, 84}, {5, 83}, {5, 86}},
    {7, 8, "graphic\\event\\weapons2.", "", {5, 75}, {5, 76}, {5, 77}, {5, 79}, {5, 78}, {5, 85}},
    {12, 13, "graphic\\event\\tpark6.", "", {6, 65}, {}, {6, 67}, {6, 68}, {6, 66}, {6, 70}},
    {10, 11, "graphic\\event\\tpark5.", "", {6, 61}, {}, {6, 63}, {6, 64}, {6, 62}, {6, 69}},
    // The first port's shop: its entry is the port's (scenes 14 and 16).
    {16, 15, "graphic\\event\\seahouse.", "midi\\beachh.mid", {}, {}, {7, 3}, {7, 7}, {7, 5}, {7, 10}},
    {25, 26, "graphic\\event\\weaponst.", "", {14, 24}, {14, 25}, {14, 26}, {14, 28}, {14, 27}, {14, 34}},
    {23, 24, "graphic\\event\\generast.", "", {14, 29}, {14, 30}, {14, 31}, {14, 33}, {14, 32}, {14, 35}},
};
constexpr int kShopCount = static_cast<int>(std::size(kShops));

// Exit codes 0..11 (shopNo): the start position and whether the map's music
// starts again. 9 is the second port, 10 the sky town's inn, 11 the first
// town's inn.
struct Exit {
  int start;
  bool music;
};
constexpr Exit kExits[] = {{2, true},  {1, true},  {4, false}, {3, false}, {3, false}, {4, false},
                           {1, true},  {5, false}, {3, false}, {0, true},  {2, true},  {1, true}};

// The farewell scene of exit codes 0..9.
constexpr int kFarewellOf[] = {2, 4, 6, 8, 13, 11, 15, 26, 24, 20};

const Shop& shopOfVisit(const GameState& g) { return kShops[at(std::clamp(g.shopNo, 0, kShopCount - 1))]; }

int shopOfEntry(int scene) {
  for (int s = 0; s < kShopCount; ++s)
    if (kShops[at(s)].entry == scene) return s;
  return 0;
}

void say(GameState& g, Line l) { Message(g, l.page, l.line); }

int priceOf(const GameState& g, int item) { return g.itemPrice[at(std::clamp(item, 0, 63))]; }
int stockItem(const GameState& g) {
  return g.stock[at(std::clamp(g.shopNo, 0, 15))][at(std::clamp(g.stockCursor, 0, 10))];
}
int sellSlot(const GameState& g) { return std::clamp(g.itemRow + 10 * g.itemPage, 0, 39); }

// Scenes 1, 3, 5, 7, 10, 12, 23, 25: a shop visit begins.
constexpr SceneStep kEntry[] = {
    [](GameState& g) {
      const Shop& s = kShops[at(shopOfEntry(g.serviceNo))];
      clearSurface(g.msgbx);
      if (*s.music) {
        Midistop(g);
        Midiplay(g, s.music, 1);
      }
      openPicture(g, s.picture);
    },
    [](GameState& g) { 画面エフェクト処理(g); },
    [](GameState& g) {
      g.msgbx.visible = true;
      say(g, kShops[at(shopOfEntry(g.serviceNo))].greeting1);
    },
    [](GameState& g) { kwtt(g); },
    [](GameState& g) {
      const Shop& s = kShops[at(shopOfEntry(g.serviceNo))];
      if (s.greeting2.page < 0) {
        g.sceneStep = 7;
        return;
      }
      say(g, s.greeting2);
    },
    [](GameState& g) { kwtt(g); },
    [](GameState& g) {
      g.msgbx.visible = false;
      g.boughtFlag = 0;
      買うか売るか準備(g, shopOfEntry(g.serviceNo));
    },
};

// The farewell scenes: no purchase or thanks, then back to the field.
constexpr SceneStep kFarewell[] = {
    [](GameState& g) {
      clearSurface(g.msgbx);
      g.msgbx.visible = true;
      if (g.boughtFlag != 0) {
        g.sceneStep = 4;
        return;
      }
      say(g, shopOfVisit(g).noPurchase);
    },
    [](GameState& g) { kwtt(g); },
    [](GameState& g) { g.sceneStep = 6; },
    [](GameState& g) { say(g, shopOfVisit(g).thanks); },
    [](GameState& g) { kwtt(g); },
    [](GameState& g) { closeScene(g); },
    [](GameState& g) { 画面エフェクト処理(g); },
    [](GameState& g) {
      総合(g, Mode::Idle);
      店を出る2(g);
    },
};

// 34 too little money, 35 a full bag: the goods list is active again after.
template <bool BagFull>
constexpr SceneStep kRefusal[] = {
    [](GameState& g) {
      Soundpl(g, Sound::Buzzer);
      clearSurface(g.msgbx);
      g.msgbx.visible = true;
      g.sceneStep += 1;
    },
    [](GameState& g) { say(g, BagFull ? shopOfVisit(g).bagFull : shopOfVisit(g).noMoney); },
    [](GameState& g) { kwtt(g); },
    [](GameState& g) {
      g.msgbx.visible = false;
      g.sceneStep = 5;
      総合(g, Mode::Menu);
    },
};

void sellPageMove(GameState& g, int step) {
  const int next = g.itemPage + step;
  if (next < 0 || next > g.lastItemPage) return;
  Soundpl(g, Sound::Select);
  g.itemPage = next;
  drawSellList(g);
}

}  // namespace

std::span<const SceneStep> shopScript(int n) {
  switch (n) {
    case 1: case 3: case 5: case 7: case 10: case 12: case 23: case 25: return kEntry;
    case 2: case 4: case 6: case 8: case 11: case 13: case 15: case 24: case 26: return kFarewell;
    case 34: return kRefusal<false>;
    case 35: return kRefusal<true>;
    default: return {};
  }
}

void openPicture(GameState& g, const std::string& picture) {
  clearSurface(g.msgbx);
  grpl(g, picture);
  画面エフェクト初期(g, 1);
}

void closeScene(GameState& g) {
  g.msgbx.visible = false;
  画面エフェクト初期(g, 2);
  g.sceneStep += 1;
}

void sayFresh(GameState& g, int page, int line) {
  clearSurface(g.msgbx);
  g.msgbx.visible = true;
  Message(g, page, line);
}

void 買うか売るか準備(GameState& g, int shop) {
  g.shopNo = shop;
  g.Choice.visible = true;
  g.buySellCursor = 0;
  g.menuScreen = 13;
  アイテム一覧(g);
  総合(g, Mode::Menu);
}

void 店を出る(GameState& g) {
  evttr2(g, kFarewellOf[at(std::clamp(g.shopNo, 0, 9))]);
}

void 店を出る2(GameState& g) {
  g.boatState = 0;
  const Exit e = kExits[at(std::clamp(g.shopNo, 0, 11))];
  if (e.music) f_bgm(g, g.mapNo);
  g.facing = Facing::Down;
  g.startIndex = e.start;
  mapdisp1(g);
}

void 選択3決定(GameState& g) {
  g.keyCode = Key::None;
  g.Choice.visible = false;
  if (g.buySellCursor == 0) {
    店準備(g);
  } else {
    売却開始(g);
  }
}

void 選択3取り消し(GameState& g) {
  g.keyCode = Key::None;
  g.Choice.visible = false;
  if (g.shopNo == 6) {
    g.menuScreen = 10;
    アイテム一覧(g);
    g.choice2.visible = true;
  } else {
    店を出る(g);
  }
}

void 店準備(GameState& g) {
  g.Chface1.visible = false;
  g.msgbx.visible = false;
  g.price1.visible = true;
  g.price2.visible = true;
  resizeSurface(g.Items, 421, 32 * g.stockCount[at(std::clamp(g.shopNo, 0, 15))]);
  g.Items.visible = true;
  clearWindow(g.Items);
  g.stockCursor = 0;
  g.menuScreen = 19;
  アイテム一覧(g);
  総合(g, Mode::Menu);
}

void drawGoods(GameState& g) {
  clearWindow(g.Items);
  const auto shop = at(std::clamp(g.shopNo, 0, 15));
  drawListRows(g, kItemsSlot, g.stockCount[shop], 0, 11,
               [&](int k) { return g.itemName[at(std::clamp(g.stock[shop][at(k)], 0, 63))]; });
  店カーソル(g);
}

void 店カーソル(GameState& g) {
  invertBox(g.Items, 0, 32 * g.stockCursor, 415, 32 * g.stockCursor + 31);
  clearWindow(g.price1);
  Fprces(g, 0, 0, fillIn(g.texts.shopPrice, {std::to_string(priceOf(g, stockItem(g)))}), kPrice1Slot);
  店所持金(g);
}

void 店上(GameState& g) { listCursorMove(g, g.stockCursor, g.stockCount[at(std::clamp(g.shopNo, 0, 15))] - 1, -1, 店カーソル); }
void 店下(GameState& g) { listCursorMove(g, g.stockCursor, g.stockCount[at(std::clamp(g.shopNo, 0, 15))] - 1, +1, 店カーソル); }

void 店決定(GameState& g) {
  g.keyCode = Key::None;
  const int item = stockItem(g);
  const int price = priceOf(g, item);
  if (g.gold < price) {
    evttr2(g, 34);
    return;
  }
  アイテム所有(g, item);
  if (g.freeSlot == -1) {
    evttr2(g, 35);
    return;
  }
  g.boughtFlag = 1;
  Soundpl(g, Sound::Register);
  g.gold -= price;
  店所持金(g);
}

void 店取消(GameState& g) {
  g.keyCode = Key::None;
  g.price1.visible = false;
  g.price2.visible = false;
  g.Items.visible = false;
  resizeSurface(g.Items, 421, 322);
  g.menuScreen = 13;
  アイテム一覧(g);
  g.Choice.visible = true;
}

void 売却開始(GameState& g) {
  g.Chface1.visible = false;
  g.msgbx.visible = false;
  g.Items.visible = true;
  g.price2.visible = true;
  g.price1.visible = false;
  resizeSurface(g.Items, 421, 320);
  clearWindow(g.Items);
  g.keyCode = Key::None;
  g.itemRow = 0;
  g.rowsPerPage = 10;
  g.listCursorCells = 20;
  g.menuScreen = 14;
  アイテム一覧(g);
  総合(g, Mode::Menu);
}

void drawSellList(GameState& g) {
  g.itemListSide = 0;
  clearWindow(g.Items);
  drawListRows(g, kItemsSlot, 10, 10 * g.itemPage, 40, [&](int s) {
    return rowColour(false) + g.itemName[at(std::clamp(g.inventory[at(s)], 0, 63))];
  });
  店所持金(g);
  売却カーソル(g);
}

void 売却カーソル(GameState& g) {
  cus(g);
  clearWindow(g.price1);
  const int item = g.inventory[at(sellSlot(g))];
  if (item == 0) {
    g.price1.visible = false;
    return;
  }
  g.price1.visible = true;
  Fprces(g, 0, 0, fillIn(g.texts.shopSellPrice, {std::to_string(priceOf(g, item) / 2)}), kPrice1Slot);
}

void 売却カーソル上(GameState& g) { listCursorMove(g, g.itemRow, 9, -1, 売却カーソル); }
void 売却カーソル下(GameState& g) { listCursorMove(g, g.itemRow, 9, +1, 売却カーソル); }
void 売却ページ後退(GameState& g) { sellPageMove(g, -1); }
void 売却ページ前進(GameState& g) { sellPageMove(g, +1); }

void 売却決定(GameState& g) {
  g.keyCode = Key::None;
  int& slot = g.inventory[at(sellSlot(g))];
  if (slot == 0) {
    Soundpl(g, Sound::Buzzer);
    return;
  }
  g.gold += priceOf(g, slot) / 2;
  slot = 0;
  店所持金(g);
  drawSellList(g);
}

void 売却取り消し(GameState& g) {
  g.keyCode = Key::None;
  g.Items.visible = false;
  g.price1.visible = false;
  g.price2.visible = false;
  g.menuScreen = 13;
  アイテム一覧(g);
  g.Choice.visible = true;
}

}  // namespace lv
