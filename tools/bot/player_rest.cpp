#include "player.h"

#include <algorithm>

#include "party.h"
#include "policy.h"
#include "runlog.h"
#include "walk.h"

namespace bot {

bool Player::tryFieldHeal(double below) {
  // The most hurt member, healed by whoever has the biggest recovery spell
  // in reach; in a place with encounters, or before a boss, a potion when
  // nobody can.
  const auto [hurt, worst] = mostHurt(g_);
  if (hurt < 0 || worst >= below || d_.ticks() < healBlockedUntil_) return false;
  for (int c = 0; c < members(g_); ++c) {
    if (g_.ailment[c] > 1) continue;  // only the well and the poisoned may cast
    for (int spell : {7, 3, 2, 1}) {
      const int row = spellRow(g_, c, spell);
      if (row >= 0) return castOnField(c, row, hurt);
    }
  }
  const bool encounters = hasEncounters(g_, g_.mapNo);
  const int potion = potionFor(g_.inventory, g_.maxHp[hurt] - g_.hp[hurt]);
  if (!(encounters || below > 0.5) || potion < 0) return false;
  return useFromBag(g_.inventory[potion], hurt);
}

bool Player::castOnField(int caster, int row, int target) {
  intent_ = Intent::Heal;
  intentMember_ = caster;
  intentSpell_ = row;
  intentTarget_ = target;
  d_.press("Shift");
  return true;
}

bool Player::useFromBag(int id, int member) {
  fromBag_.emplace_back(id, member);
  intent_ = Intent::Items;
  d_.press("Shift");
  return true;
}

bool Player::tryFieldCure() {
  // Ailments stay after a battle: a cure spell where someone can cast it,
  // else the bag's cure.
  if (d_.ticks() < healBlockedUntil_) return false;
  for (int k = 0; k < members(g_); ++k) {
    const int a = g_.ailment[k];
    if (g_.maxHp[k] <= 0 || a < 1 || a > 6) continue;
    for (int c = 0; c < members(g_); ++c) {
      const int row = g_.ailment[c] <= 1 ? spellRow(g_, c, cureSpellFor(a)) : -1;
      if (row >= 0) return castOnField(c, row, k);
    }
    const int item = cureFor(g_.inventory, a);
    if (item >= 0) return useFromBag(g_.inventory[item], k);
  }
  return false;
}

void Player::grindStep() {
  // Back and forth between free cells: every step rolls for an encounter.
  for (int tries = 0; tries < 4; ++tries) {
    const int dir = (grindDir_ + tries) % 4;
    const int nx = g_.playerX + kDx[dir], ny = g_.playerY + kDy[dir];
    if (walkable(g_, nx, ny, false) && !isSlotCell(g_, nx, ny)) {
      d_.press(kDirKey[dir]);
      grindDir_ = (dir + 2) % 4;  // and back next time
      return;
    }
  }
  grindDir_ = (grindDir_ + 1) % 4;
  d_.tick();
}

bool Player::restPlaceHere() const {
  for (const RestPlace& p : restPlaces())
    if (p.map == g_.mapNo) return true;
  return false;
}

// A rest trip: to the nearest bed the purse allows by the ways already
// walked, then back to the training ground or to where the route goes on.
void Player::onRest() {
  if (resting_ && d_.ticks() - restStart_ > 30000) {
    // A trip that does not end (a door that leads elsewhere, a place that
    // does not heal): give it up until a new way is known.
    event("rest given up", partyJson(g_));
    resting_ = false;
    returning_ = false;
    restUnknownAt_ = doors_.size() + 1;
    restUnknownMap_ = g_.mapNo;
    restUnknownTick_ = d_.ticks();
    return;
  }
  if (!resting_) {
    resting_ = true;
    returning_ = false;
    restStart_ = d_.ticks();
    event("rest trip", partyJson(g_));
  }
  if (rested(g_)) returning_ = true;
  if (returning_) {
    // Back to the training ground while training, else to the route.
    const bool training = grindToLevel_ > g_.level[0] && retreatMap_ > 0;
    const int back = training ? retreatMap_ : route_[next_].map;
    if (g_.mapNo == back) {
      resting_ = false;
      returning_ = false;
      wantSave_ = true;  // keep what the training earned
      event("rested", partyJson(g_));
      return;
    }
    if (goToward(back)) return;
    // That map cannot be reached from here (a door that leads elsewhere now):
    // pick the route up at the next waypoint on a map the bot can get to.
    for (std::size_t k = next_ + 1; k < route_.size() && k < next_ + 12; ++k) {
      if (route_[k].map == g_.mapNo || hopsTo(route_[k].map) >= 0) {
        event("skip", {{"from", next_}, {"to", k}});
        next_ = k;
        return;
      }
    }
    stopReason_ = "no known way back to map " + std::to_string(back);
    return;
  }
  // The nearest rest place the purse allows, by doors to go through.
  int bestMap = -1, bestHops = 1 << 30;
  for (const RestPlace& p : restPlaces()) {
    if (g_.gold < p.pricePerMember * members(g_)) continue;
    if (g_.mapNo == p.map) {
      if (!walkToSlot(p.slot, false)) stopReason_ = "cannot reach the rest place on map " + std::to_string(p.map);
      return;
    }
    const int hops = hopsTo(p.map);
    // Not through the door of the boss ahead: the rest would start the battle.
    const Waypoint& ahead = route_[next_];
    const int door = doorToward(p.map);
    if (isBossStep(ahead) && ahead.map == g_.mapNo && ahead.slot == door) continue;
    if (hops >= 0 && hops < bestHops) bestHops = hops, bestMap = p.map;
  }
  // (A door out of reach, as the boat's landing is from the island, is no way.)
  if (bestMap >= 0 && goToward(bestMap)) return;
  // Nowhere known to rest: go on until a new way is found.
  resting_ = false;
  restUnknownAt_ = doors_.size() + 1;
  restUnknownMap_ = g_.mapNo;
  restUnknownTick_ = d_.ticks();
}

// The title's file list: the save chosen after a defeat, or a new game.
void Player::onLoadList() {
  if (loadSlot_ < 0) loadSlot_ = chooseLoadSlot(saves_);
  if (loadSlot_ >= 0) {
    if (g_.fileCursor == loadSlot_) {
      d_.press("Return");
      next_ = saves_[static_cast<std::size_t>(loadSlot_)].waypoint;
      loadedFrom_ = loadSlot_;
      wantSave_ = false;  // what was loaded is saved already
      ++saves_[static_cast<std::size_t>(loadSlot_)].losses;
      acted_ = false;
      resting_ = false;
      lastStepSlot_ = -1;
      shopping_ = false;
      if (titleDone_) {  // the first load of a resumed run is no defeat
        ++defeats_;
        pendingGrind_ = true;
      }
      // The save puts back every wall broken since: they may be tried again.
      wallsTried_.clear();
      wallTries_.clear();
      boatCalls_.clear();
      statueTried_.clear();  // an older save may hold no statue: the shops are asked again
      event("reload", {{"waypoint", next_}, {"slot", loadSlot_}});
      loadSlot_ = -1;
      titleDone_ = true;
    } else {
      d_.press(g_.fileCursor > loadSlot_ ? "Up" : "Down");
    }
  } else {
    titleDone_ = true;
    moveCursor(g_.fileCursor, 3, "Up", "Down");
  }
}

// The save list: the slot chosen, then the save remembered.
void Player::onSaveList() {
  if (intent_ == Intent::Save && g_.fileCursor == saveSlot_) {
    d_.press("Return");
    intent_ = Intent::None;
    SaveSlot& slot = saves_[static_cast<std::size_t>(saveSlot_)];
    slot = SaveSlot{next_, d_.ticks(), nearlyFull(g_), 0};
    // What was loaded led somewhere: its losses are forgiven.
    if (loadedFrom_ >= 0) saves_[static_cast<std::size_t>(loadedFrom_)].losses = 0;
    loadedFrom_ = -1;
    wantSave_ = false;
    event("save", joined({{"waypoint", next_}, {"slot", saveSlot_}, {"sound", slot.sound}}, partyJson(g_)));
  } else if (intent_ == Intent::Save) {
    d_.press(g_.fileCursor > saveSlot_ ? "Up" : "Down");
  } else {
    d_.press("Shift");
  }
}

}  // namespace bot
