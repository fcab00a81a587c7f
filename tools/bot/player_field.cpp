#include "player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "party.h"
#include "walk.h"

namespace bot {

void Player::finishWaypoint() {
  const Waypoint& w = route_[next_];
  acted_ = false;
  if (!visiblyDone(g_, w)) {
    if (++retries_ > 12) stopReason_ = "waypoint " + std::to_string(next_) + " has no effect";
    return;
  }
  retries_ = 0;
  if (w.milestone) {
    milestone(w.milestone);
    if (goal_ == w.milestone) goalReached_ = true;
  }
  ++next_;
  // A save before each boss, and after every milestone.
  if (w.milestone || (next_ < route_.size() && isBossStep(route_[next_]))) wantSave_ = true;
}

void Player::onField() {
  whoPresses_ = 0;
  if (next_ >= route_.size()) {
    stopReason_ = "route done but no ending";
    return;
  }
  learnDoor();
  if (pendingGrind_) trainAfterDefeat();
  if (acted_) {
    finishWaypoint();
    return;
  }
  // (Nowhere to rest was found from here with the doors known then; a while
  // later, after fights and reloads, it is looked for again.)
  const bool restKnown = restUnknownAt_ != doors_.size() + 1 || restUnknownMap_ != g_.mapNo ||
                         d_.ticks() - restUnknownTick_ > 60000;
  // Mended on the spot where the spells and the bag allow; before a boss up to nearly full.
  const bool bossAhead = isBossStep(route_[next_]) && route_[next_].map == g_.mapNo;
  if (intent_ == Intent::None && fromBag_.empty() && !returning_ &&
      (tryFieldCure() || (needsRest(g_) && tryFieldHeal()) || (bossAhead && tryFieldHeal(0.9))))
    return;
  // Below half with nothing to mend it here (the spells and the bag were
  // tried just now): to a bed, or every encounter would be run from.
  if (resting_ || ((needsTrip(g_) || needsRest(g_)) && restKnown)) {
    onRest();
    return;
  }
  if (intent_ != Intent::None) return;
  // Only nearly full, unless a bed is on this map: a save at half HP deep in
  // a dungeon can be a trap that every reload falls into again.
  if (wantSave_ && (nearlyFull(g_) || (restPlaceHere() && partyFit(g_)))) {
    intent_ = Intent::Save;
    saveSlot_ = chooseSaveSlot(saves_);
    d_.press("Shift");
    return;
  }
  if (train()) return;
  if (!fromBag_.empty()) {
    intent_ = Intent::Items;
    d_.press("Shift");
    return;
  }
  if (wearFoundGear()) return;
  if (goShopping()) return;
  const Waypoint& w = route_[next_];
  if (prepare(w)) return;
  if (g_.mapNo != w.map) {
    // Away from the route (training, a rest): back by the ways known.
    if (grindToLevel_ == 0) {
      if (goToward(w.map)) return;
    }
    // Something took us elsewhere (a scene's end, a reload): pick up the
    // route where it goes on from this map.
    for (std::size_t k = next_ + 1; k < std::min(route_.size(), next_ + 6); ++k) {
      if (route_[k].map == g_.mapNo) {
        event("skip", {{"from", next_}, {"to", k}});
        next_ = k;
        return;
      }
    }
    stopReason_ = "on map " + std::to_string(g_.mapNo) + " but waypoint " + std::to_string(next_) + " is on map " +
                  std::to_string(w.map);
    return;
  }
  approach(w);
}

// After a reload that was a defeat: train before trying again, above the
// level of the save that lost.
void Player::trainAfterDefeat() {
  pendingGrind_ = false;
  grindToLevel_ = std::max(grindToLevel_, g_.level[0] + (lastLostKind_ != 0 ? 2 : 1));
  lossStreak_ = g_.level[0] == lastLossLevel_ ? lossStreak_ + 1 : 1;
  lastLossLevel_ = g_.level[0];
  if (lossStreak_ % 3 == 0) retreatMap_ = 0;  // choose again, further back
  lastLostKind_ = 0;
}

// Training: to the map chosen to train on, then back and forth there
// until the hero reaches the level aimed at. True when it took the tick.
bool Player::train() {
  const bool encounters = hasEncounters(g_, g_.mapNo);
  // Training before the boss that beat us.
  if (grindToLevel_ > g_.level[0] && lossStreak_ >= 3 && lossStreak_ % 3 == 0 && retreatMap_ <= 0) {
    // Too strong here: train on a map before, where the foes are weaker;
    // one map further back for every three more losses. (Not where the
    // battles gave most: that is often where they are lost, and at the low
    // levels the trips to a bed cost more than the battles give.)
    int depth = lossStreak_ / 3;
    for (std::size_t k = next_; k-- > 0;) {
      const int m = route_[k].map;
      if (m != g_.mapNo && hasEncounters(g_, m) && hopsTo(m) >= 0 &&
          (k == 0 || route_[k - 1].map != m) && --depth <= 0) {
        retreatMap_ = m;
        grindWhy_ = "retreat, map back";
        event("retreat", joined(joined({{"to", m}}, yieldJson()), partyJson(g_)));
        break;
      }
    }
    if (retreatMap_ == 0) retreatMap_ = -1;
  }
  if (grindToLevel_ > g_.level[0] && retreatMap_ > 0 && g_.mapNo != retreatMap_) {
    if (goToward(retreatMap_)) return true;
    retreatMap_ = -1;
  }
  if (grindToLevel_ > g_.level[0] && encounters) {
    if (grindStartTick_ < 0) {
      grindStartTick_ = d_.ticks();
      grindStartClock_ = d_.clockSeconds();
      const lv::Json why = {{"target", grindToLevel_}, {"why", g_.mapNo == retreatMap_ ? grindWhy_ : "on the spot"}};
      event("grind start", joined(joined(why, yieldJson()), partyJson(g_)));
      grindSavedLevel_ = g_.level[0];
    }
    // Keep each level gained: a defeat later in the training (or on a rest
    // trip) would otherwise take the training back with it.
    if (g_.level[0] > grindSavedLevel_ && nearlyFull(g_)) {
      grindSavedLevel_ = g_.level[0];
      wantSave_ = true;
      return true;
    }
    grindStep();
    return true;
  }
  if (grindToLevel_ <= g_.level[0] && retreatMap_ != 0) {
    retreatMap_ = 0;
    lossStreak_ = 0;
  }
  if (grindStartTick_ >= 0) {
    event("grind end", joined({{"ticks", d_.ticks() - grindStartTick_}, {"seconds", clockSpan(grindStartClock_, d_.clockSeconds())}},
                              partyJson(g_)));
    grindStartTick_ = -1;
    grindToLevel_ = 0;
    wantSave_ = true;
    return true;
  }
  return false;
}

// A stretch with no rest or nothing to train on lies ahead of waypoint `w`:
// set the training the plan names, on the map before. True when it did.
bool Player::prepare(const Waypoint& w) {
  const int trainTo = trainingBefore(w, lastBossLevel_ > 0 ? lastBossLevel_ : g_.level[0]);
  if (trainTo > 0 && !prepared_.count(next_)) {
    // A stretch with no rest or nothing to train on lies ahead: train first,
    // on the map before, to the level the plan names.
    prepared_.insert(next_);
    const int target = trainTo;
    if (target > g_.level[0]) {
      grindToLevel_ = target;
      // Where the battles gave most a tick; without such a record, the map before.
      retreatMap_ = bestGround();
      grindWhy_ = "ahead, best yield";
      for (std::size_t k = next_; k-- > 0 && retreatMap_ <= 0;) {
        const int m = route_[k].map;
        if (hasEncounters(g_, m) && hopsTo(m) >= 0) {
          retreatMap_ = m;
          grindWhy_ = "ahead, map back";
        }
      }
      event("prepare", joined(joined({{"target", target}, {"on", retreatMap_}}, yieldJson()), partyJson(g_)));
      return true;
    }
  }
  return false;
}

int Player::bestGround() const {
  // (Maps the route has passed: the story needs no new step to get there.)
  std::set<int> passed;
  for (std::size_t k = 0; k < next_ && k < route_.size(); ++k) passed.insert(route_[k].map);
  const Yields late = lateYields();
  std::vector<int> maps;
  for (const auto& [m, y] : late)
    if (passed.count(m) && hasEncounters(g_, m) && (m == g_.mapNo || hopsTo(m) >= 0)) maps.push_back(m);
  return bestYield(late, maps);
}

Yields Player::lateYields() const {
  Yields late = earlierYields_;
  for (const auto& [m, y] : yields_) {
    late[m].ticks += y.ticks;
    late[m].exp += y.exp;
    late[m].wins += y.wins;
  }
  return late;
}

lv::Json Player::yieldJson() const {
  // The experience a thousand ticks gave on each map won on, as the choice saw it.
  lv::Json yields = lv::Json::object();
  for (const auto& [m, y] : lateYields())
    if (y.wins > 0) yields[std::to_string(m)] = {std::lround(y.perTick() * 1000), y.wins};
  return {{"yields", yields}};
}

void Player::approach(const Waypoint& w) {
  const int tx = g_.slotX[w.slot], ty = g_.slotY[w.slot];
  if (w.act == Act::Step) {
    int dir = firstMove({{tx, ty}}, false);
    if (dir < 0 && callBoat({{tx, ty}})) return;
    if (dir < 0 && breakWall(tx, ty)) return;
    if (dir < 0 || dir == 4) {
      if (++stuck_ > 50) stopReason_ = "no way to slot " + std::to_string(w.slot) + " of map " + std::to_string(w.map);
      d_.tick();
      return;
    }
    const int nx = g_.playerX + kDx[dir], ny = g_.playerY + kDy[dir];
    d_.press(kDirKey[dir]);
    if (nx == tx && ny == ty) {
      acted_ = true;
      lastStepMap_ = g_.mapNo;
      lastStepSlot_ = w.slot;
    }
    stuck_ = 0;
    return;
  }
  if (w.act == Act::Warp) {
    if (bagSlotOf(g_, kWarpStatue) < 0) {
      stopReason_ = "no warp statue in the bag";
      return;
    }
    intent_ = Intent::Warp;
    d_.press("Shift");
    return;
  }
  // Examine or art: stand next to the slot, face it, act.
  for (int dir = 0; dir < 4; ++dir) {
    if (g_.playerX + kDx[dir] == tx && g_.playerY + kDy[dir] == ty) {
      if (facing() != dir) {
        if (walkable(g_, tx, ty, false)) {
          // Turning would walk onto it: step back and come again.
          const int back = (dir + 2) % 4;
          if (walkable(g_, g_.playerX + kDx[back], g_.playerY + kDy[back], false)) {
            d_.press(kDirKey[back]);
            return;
          }
        }
        d_.press(kDirKey[dir]);
        return;
      }
      if (w.act == Act::Examine) {
        d_.press("Return");
      } else {
        intent_ = Intent::Art;
        intentMember_ = w.choice;
        d_.press("Shift");
      }
      acted_ = true;
      return;
    }
  }
  const std::vector<Cell> sides = sidesOf(g_, tx, ty);
  int dir = firstMove(sides, false);
  if (dir < 0 && callBoat(sides)) return;
  if (dir < 0 && breakWall(tx, ty)) return;
  if (dir < 0 || dir == 4) {
    if (++stuck_ > 50) stopReason_ = "no way to slot " + std::to_string(w.slot) + " of map " + std::to_string(w.map);
    d_.tick();
    return;
  }
  stuck_ = 0;
  d_.press(kDirKey[dir]);
}

void Player::learnDoor() {
  if (lastStepSlot_ < 0) return;
  bot::learnDoor(g_, doors_, lastStepMap_, lastStepSlot_);
  lastStepSlot_ = -1;
}

bool Player::goToward(int map) {
  const Way way = wayTo(g_, doors_, map);
  if (way.hops < 0 || way.firstDoor < 0) return false;
  if (way.floor < 0) return walkToSlot(way.firstDoor);
  // Call the car to the floor first (or swap the machine's target): face
  // the panel and press Enter.
  const Elevator& e = *elevatorOn(g_.mapNo);
  const int tx = g_.slotX[e.panel], ty = g_.slotY[e.panel];
  for (int dir = 0; dir < 4; ++dir) {
    if (g_.playerX + kDx[dir] != tx || g_.playerY + kDy[dir] != ty) continue;
    if (facing() != dir) {
      d_.press(kDirKey[dir]);
    } else {
      if (!e.swaps) elevatorFloor_ = way.floor;
      d_.press("Return");
    }
    return true;
  }
  const int dir = firstMove(sidesOf(g_, tx, ty), false);
  if (dir < 0 || dir == 4) return false;
  d_.press(kDirKey[dir]);
  return true;
}

bool Player::walkToSlot(int slot, bool door) {
  const int tx = g_.slotX[slot], ty = g_.slotY[slot];
  int dir = firstMove({{tx, ty}}, false);
  if (dir < 0 || dir == 4) return false;
  if (door && g_.playerX + kDx[dir] == tx && g_.playerY + kDy[dir] == ty) {
    lastStepMap_ = g_.mapNo;
    lastStepSlot_ = slot;
  }
  d_.press(kDirKey[dir]);
  return true;
}

bool Player::callBoat(const std::vector<Cell>& goals) {
  if (g_.artLearned[0] != 1 || g_.boatState != 0 || boatCalls_[g_.mapNo] > 20) return false;
  if (firstMove(goals, true) < 0) return false;
  ++boatCalls_[g_.mapNo];
  intent_ = Intent::Art;
  intentMember_ = 0;
  d_.press("Shift");
  return true;
}

bool Player::breakWall(int tx, int ty) {
  // (A member choice that failed counts as a try too: three before giving a slot up.)
  if (g_.artLearned[1] != 1 || g_.partySize < 2 || wallTries_[g_.mapNo] > 40) return false;
  int best = -1, bestDist = 1 << 30;
  bool bestCracked = false;
  for (int sl = 0; sl < lv::kSlotCount - 1; ++sl) {
    const int x = g_.slotX[sl], y = g_.slotY[sl];
    if ((x == 0 && y == 0) || walkable(g_, x, y, false) || (x == tx && y == ty)) continue;
    if (wallsTried_[{g_.mapNo, sl}] >= 3) continue;  // the art did nothing there: no wall
    const std::vector<Cell> sides = sidesOf(g_, x, y);
    if (sides.empty() || firstMove(sides, false) < 0) continue;
    const int dist = std::abs(x - tx) + std::abs(y - ty);
    const bool cracked = looksCracked(g_.tileMap[y][x]);
    if ((cracked && !bestCracked) || (cracked == bestCracked && dist < bestDist))
      bestDist = dist, best = sl, bestCracked = cracked;
  }
  if (best < 0) return false;
  ++wallTries_[g_.mapNo];
  const int x = g_.slotX[best], y = g_.slotY[best];
  for (int dir = 0; dir < 4; ++dir) {
    if (g_.playerX + kDx[dir] != x || g_.playerY + kDy[dir] != y) continue;
    if (facing() != dir) {
      d_.press(kDirKey[dir]);
      return true;
    }
    event("wall art", {{"slot", best}, {"map", g_.mapNo}});
    ++wallsTried_[{g_.mapNo, best}];
    intent_ = Intent::Art;
    intentMember_ = 1;
    d_.press("Shift");
    return true;
  }
  int dir = firstMove(sidesOf(g_, x, y), false);
  if (dir < 0 || dir == 4) return false;
  --wallTries_[g_.mapNo];
  d_.press(kDirKey[dir]);
  return true;
}

}  // namespace bot
