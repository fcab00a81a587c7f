// Shops and gear: what to buy on a visit, what to sell, and what a piece of
// gear adds to a member over what they wear.
#pragma once
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include "plan.h"

namespace lv {
struct GameState;
}

namespace bot {

constexpr int kPortShop = 6;  // the first port's shop, a choice at the port

// Items waiting in the bag to be put on or used: (item, member).
using BagQueue = std::deque<std::pair<int, int>>;
// Purchases: (stock row, member to put it on, -1 for the bag).
using ShoppingList = std::vector<std::pair<int, int>>;

// Gold kept for the park ticket and the boats, which come after the second
// boss (and a night at the dearest inn).
int reserve(const lv::GameState& g);
// A warp lies on the route ahead of waypoint `next` and the bag holds no statue.
bool needStatue(const lv::GameState& g, const std::vector<Waypoint>& route, std::size_t next);

// What gear `id` adds to member m over what m wears (attack, defence or
// ward rank); 0 or less: nothing.
int gearGain(const lv::GameState& g, int id, int m);
// A bag slot holding old gear: a weapon, armour or accessory that beats
// nothing anyone wears; never what waits to be put on. -1 none.
int junkSlot(const lv::GameState& g, const BagQueue& waiting);

// The purchases in shop `shop` with the purse less the reserve: weapons,
// then potions, cures and wards, then armour, then the dear cures.
ShoppingList planPurchases(const lv::GameState& g, int shop);
// The warp statue from shop `shop`, when it sells one and the purse allows it.
void planStatue(const lv::GameState& g, int shop, ShoppingList& list);

}  // namespace bot
