#include "menus/item_list.h"

#include <array>
#include <string>

#include "menus/cursor.h"
#include "menus/windows.h"
#include "core/presentation_state.h"
#include "presentation/sound.h"
#include "presentation/text.h"

namespace lv {

namespace {
constexpr int kInventorySlots = 40;
constexpr int kItemIdLimit = 44;
constexpr int kRecoveryKind = 1;

void pageMove(GameState& g, int step) {
  const int next = g.itemPage + step;
  if (next < 0 || next > g.lastItemPage) return;
  Soundpl(g, Sound::Select);
  g.itemPage = next;
  drawItemList(g);
}
}  // namespace

void アイテムボックス整理(GameState& g, int slots, int idLimit) {
  std::array<int, 64> count{};
  for (int s = 0; s < slots; ++s) {
    const int id = g.inventory[s];
    if (id > 0 && id < idLimit) ++count[id];
  }
  int s = 0;
  for (int id = 1; id < idLimit; ++id)
    for (int n = 0; n < count[id]; ++n) g.inventory[s++] = id;
  while (s < slots) g.inventory[s++] = 0;
}

void drawItemList(GameState& g) {
  アイテムボックス整理(g, kInventorySlots, kItemIdLimit);
  g.itemListSide = g.menuScreen - 2;
  const bool battle = g.itemListSide == 0;
  clearWindow(battle ? g.Items : g.items2);
  const int slot = battle ? kItemsSlot : kItems2Slot;
  drawListRows(g, slot, g.rowsPerPage, g.rowsPerPage * g.itemPage, kInventorySlots, [&](int s) {
    const int id = g.inventory[s];
    return rowColour(battle && g.itemKind[id] > kRecoveryKind) + g.itemName[id];
  });
  cus(g);
}

void アイテムページ後退(GameState& g) { pageMove(g, -1); }
void アイテムページ前進(GameState& g) { pageMove(g, +1); }

}  // namespace lv
