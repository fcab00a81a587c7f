#include "player.h"

#include <algorithm>

#include "party.h"
#include "runlog.h"
#include "shop.h"

namespace bot {

// Into a shop on this map when the purse has grown enough since the last
// visit (or to ask for a warp statue), and the walk to its door.
bool Player::goShopping() {
  if (shopping_) {
    if (!walkToSlot(shopSlot_, false)) shopping_ = false;
    return true;
  }
  if (route_[next_].map != g_.mapNo) return false;
  for (auto [map, slot] : shopDoors()) {
    if (map != g_.mapNo) continue;
    auto it = shopVisits_.find({map, slot});
    // Again once the purse has grown enough to buy something better.
    const bool forStatue = needStatue() && !statueTried_.count({map, slot});
    if (it != shopVisits_.end() && g_.gold < it->second + 400 && !forStatue) continue;
    if (forStatue) statueTried_.insert({map, slot});
    if (g_.gold < reserve(g_) + 80 && !forStatue) continue;
    shopVisits_[{map, slot}] = g_.gold;
    shopping_ = true;
    shopSlot_ = slot;
    shopPlanned_ = false;
    soldOut_ = false;
    event("shop", joined({{"slot", slot}}, partyJson(g_)));
    if (!walkToSlot(slot, false)) shopping_ = false;
    return true;
  }
  return false;
}

bool Player::wearFoundGear() {
  // Gear from a chest (or left over) that beats what someone wears: put on
  // by whom it helps most.
  for (int i = 0; i < 40; ++i) {
    const int id = g_.inventory[i];
    int who = -1, gain = 0;
    for (int m = 0; m < members(g_); ++m)
      if (gearGain(g_, id, m) > gain) gain = gearGain(g_, id, m), who = m;
    if (who >= 0 && ++wearTries_[id] <= 3) return useFromBag(id, who);  // (three tries: a refusal is no loop)
  }
  return false;
}

void Player::onShopGoods() {
  shopping_ = false;  // inside: the walk is over
  const int shop = std::clamp(g_.shopNo, 0, 15);
  if (!shopPlanned_) {
    shopPlanned_ = true;
    shoppingList_ = planPurchases(g_, shop);
  }
  if (shoppingList_.empty() && needStatue()) planStatue(g_, shop, shoppingList_);
  if (shoppingList_.empty()) {
    d_.press("Shift");
    return;
  }
  const auto [row, member] = shoppingList_.front();
  if (g_.stockCursor != row) {
    d_.press(g_.stockCursor > row ? "Up" : "Down");
    return;
  }
  const int id = std::clamp(g_.stock[shop][row], 0, 63);
  const int before = g_.gold;
  d_.press("Return");
  if (g_.gold < before) {
    event("buy", {{"item", g_.itemName[id]}, {"price", before - g_.gold}, {"member", member}});
    if (member >= 0) fromBag_.emplace_back(id, member);
  }
  shoppingList_.erase(shoppingList_.begin());
}

// The shop's first choice: sell the old gear, buy, once; then leave.
void Player::onShopMenu() {
  if (!shopPlanned_ && !soldOut_ && junkSlot(g_, fromBag_) >= 0) {
    moveCursor(g_.buySellCursor, 1, "Up", "Down");
  } else if (!shopPlanned_) {
    moveCursor(g_.buySellCursor, 0, "Up", "Down");
  } else {
    portDone_ = g_.shopNo == kPortShop;  // the port's shop leaves to the port's choice
    d_.press("Shift");
  }
}

// The sell list: every piece of old gear, then back.
void Player::onSellList() {
  const int at = junkSlot(g_, fromBag_);
  if (at < 0 || ++sellPresses_ > 400) {
    soldOut_ = true;
    sellPresses_ = 0;
    d_.press("Shift");
  } else if (g_.itemPage != at / 10) {
    d_.press(g_.itemPage > at / 10 ? "Left" : "Right");
  } else if (g_.itemRow != at % 10) {
    d_.press(g_.itemRow > at % 10 ? "Up" : "Down");
  } else {
    const int id = g_.inventory[at];
    const int before = g_.gold;
    d_.press("Return");
    if (g_.gold > before)
      event("sell", {{"item", g_.itemName[std::clamp(id, 0, 63)]}, {"price", g_.gold - before}});
  }
}

}  // namespace bot
