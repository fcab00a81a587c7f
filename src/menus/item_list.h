// The inventory lists (screens 2 in battle, 3 on the field): tidying, the
// page drawing and the page keys.
#pragma once
#include "core/game_state.h"

namespace lv {

// Sorts the `slots` inventory slots by item id, equal items side by side and
// empty slots last; ids outside 1..`idLimit` - 1 are dropped.
void アイテムボックス整理(GameState& g, int slots, int idLimit);

// Tidies the inventory and draws the page `itemPage` into `Items` (screen 2)
// or `items2` (screen 3) with the cursor box. In battle everything but the
// recovery items is greyed out.
void drawItemList(GameState& g);

// Left and Right: the page before or after, the whole list redrawn; nothing
// on the first or last page. The row is kept.
void アイテムページ後退(GameState& g);
// Right on an item list: the next page.
void アイテムページ前進(GameState& g);

}  // namespace lv
