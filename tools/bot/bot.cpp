// lorvendale-bot --game-dir DIR --out DIR [--seed N] [--max-ticks N] [--goal MILESTONE] [--pictures off]
//                [--dev-resume WAYPOINT]
// Plays the game from a first start with key presses alone, following the
// story route, and writes what happened (run.json), the keys it pressed
// (keys.lvs, a runner script) and a screenshot per milestone into --out.
// Exit 0 when the staff roll ran and the program closed itself (or the goal
// milestone was reached), 3 when the run stopped short (run.json says where),
// 1 or 2 for set-up errors.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "driver.h"
#include "core/field_state.h"
#include "field/field_tables.h"
#include "app/startup.h"
#include "plan.h"
#include "policy.h"
#include "platform/json_text.h"

namespace fs = std::filesystem;

namespace bot {
namespace {

using lv::GameState;

constexpr int kWarpStatue = 43;
constexpr int kPortShop = 6;
constexpr int kDx[4] = {0, 1, 0, -1};
constexpr int kDy[4] = {-1, 0, 1, 0};
const char* const kDirKey[4] = {"Up", "Right", "Down", "Left"};

std::string jsonText(const std::string& s) {
  std::string out;
  lv::appendJsonString(out, s);
  return out;
}

bool standing(int ailment) { return ailment >= 0 && ailment <= 4; }

// The quiz answers as a player who has read the question book remembers
// them: question text -> the right answer.
std::map<std::string, std::string> readQuizBook(const fs::path& gameDir) {
  std::map<std::string, std::string> book;
  std::ifstream in(gameDir / "text" / "quiz.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cols;
    std::stringstream ss(line);
    std::string c;
    while (std::getline(ss, c, '\t')) cols.push_back(c);
    if (cols.size() >= 3) book[cols[1]] = cols[2];
  }
  return book;
}

struct Battle {
  long startTick = 0;
  double startClock = 0;
  int kind = 0;  // 0 random, k scripted battle k
  int map = 0;
  int turns = 0;
  std::string foes;
};

class Player {
 public:
  Player(Driver& d, fs::path out, std::map<std::string, std::string> quiz)
      : d_(d), g_(d.state()), out_(std::move(out)), quiz_(std::move(quiz)), route_(storyRoute()) {
    // The route says where its doors lead; what the bot walks through later
    // overrides it.
    for (std::size_t k = 0; k + 1 < route_.size(); ++k)
      if (route_[k].act == Act::Step && route_[k + 1].map != route_[k].map)
        doors_.emplace(std::make_pair(route_[k].map, route_[k].slot), route_[k + 1].map);
  }

  int play(long maxTicks, unsigned seed, const std::string& goal);
  // Development only: the game folder holds the saves of an earlier honest
  // run; the title loads save 1 and the route goes on at `waypoint`.
  void resumeAt(std::size_t waypoint) {
    saves_[0] = SaveSlot{waypoint, 0, true, 0};
    resumed_ = true;
    wantSave_ = false;
  }

  // The mode and the facing as numbers, as the dump shows them.
  int mode() const { return static_cast<int>(g_.gameMode); }
  int facing() const { return static_cast<int>(g_.facing); }

 private:
  // --- bookkeeping --------------------------------------------------------
  void event(const std::string& kind, const std::string& fields);
  std::string partyJson() const;
  void milestone(const std::string& name);
  void watchBattle();

  // --- what to do now ------------------------------------------------------
  void step();
  void onMenu();
  void onField();
  void onBattleCommand();
  void onTarget();
  void onSpellList();
  void onBattleItems();
  // The bag: the first slot holding `id`; the potions in it; the potion
  // that suits `member`; the item that cures `ailment` (all -1 when none).
  int bagSlotOf(int id) const;
  int potionCount() const;
  int healingPotion(int member) const;
  int cureItem(int ailment) const;
  // The row of `spell` in member m's list when m can cast it now, else -1.
  int spellRow(int m, int spell) const;
  void onQuiz();
  void moveCursor(int current, int wanted, const char* less, const char* more);

  // --- the field -------------------------------------------------------------
  bool walkable(int x, int y, bool water) const;
  bool isSlotCell(int x, int y) const;
  // The first key of a shortest walk to one of `goals`; -1 if none.
  int firstMove(const std::vector<std::pair<int, int>>& goals, bool water) const;
  void approach(const Waypoint& w);
  void grindStep();
  bool needsRest() const;
  bool tryFieldHeal(double below = 0.5);
  bool tryFieldCure();
  bool useFromBag(int id, int member);
  bool castOnField(int caster, int row, int target);
  void finishWaypoint();

  Driver& d_;
  const GameState& g_;
  fs::path out_;
  std::map<std::string, std::string> quiz_;
  const std::vector<Waypoint>& route_;
  std::ofstream events_;

  std::size_t next_ = 0;   // the waypoint being worked on
  bool acted_ = false;     // its key has been pressed
  int retries_ = 0;
  // The three save slots as the bot remembers them (policy.h).
  std::array<SaveSlot, 3> saves_{};
  int saveSlot_ = 0;    // the slot the open save list writes
  int loadSlot_ = -1;   // the slot the title's file list loads; -1 none
  int loadedFrom_ = -1;  // the slot the play goes on from, until the next save
  bool nearlyFull() const;
  bool wantSave_ = true;  // right after the opening, so that a defeat never means a new game
  int defeats_ = 0;
  int grindToLevel_ = 0;   // grind until the hero reaches this level
  int grindSavedLevel_ = 0;  // the hero's level at the last save while training
  long grindStartTick_ = -1;
  double grindStartClock_ = 0;
  int grindDir_ = 0;
  int stuck_ = 0;
  mutable std::vector<int> dist_;        // the search's distances, kept between searches
  mutable std::vector<char> slotCell_;   // cells that hold a slot
  std::map<int, int> boatCalls_;  // calls of the boat by map

  // The ways between maps the bot has walked: (map, slot) -> the map it led to.
  std::map<std::pair<int, int>, int> doors_;
  int lastStepMap_ = 0, lastStepSlot_ = -1;
  bool resting_ = false;
  bool returning_ = false;  // rested: on the way back to the route
  long restStart_ = 0;
  struct Way {
    int hops = -1;       // doors to go through; -1: no known way
    int firstDoor = -1;  // the slot to step on first
    int floor = -1;      // on an elevator: the panel's row to choose first, -1 none
  };
  // One step on the way to `map` by the ways known (riding an elevator
  // where it is one); false if there is none.
  bool goToward(int map);
  int elevatorFloor_ = -1;  // the row the open floor panel is to take, -1: the waypoint's
  Way wayTo(int map) const;
  int hopsTo(int map) const { return wayTo(map).hops; }
  // Someone has fallen or is nearly down, and no spell can mend it.
  bool needsTrip() const;
  // The standing member with the smallest share of HP, and that share (-1, 1 if none).
  std::pair<int, double> mostHurt() const {
    int hurt = -1;
    double worst = 1.0;
    for (int k = 0; k < std::max(1, g_.partySize); ++k) {
      if (!standing(g_.ailment[k]) || g_.maxHp[k] <= 0) continue;
      const double r = static_cast<double>(g_.hp[k]) / g_.maxHp[k];
      if (r < worst) worst = r, hurt = k;
    }
    return {hurt, worst};
  }
  // Everyone standing and above half: a state worth saving.
  bool partyFit() const;
  int restTrips_ = 0;
  void learnDoor();
  std::size_t restUnknownAt_ = 0;  // doors known when no rest place could be found, +1
  int restUnknownMap_ = 0;         // and the map it was looked for from (a warp leads elsewhere)
  long restUnknownTick_ = 0;       // and when
  // The slot to step on next to get to `map`, by the ways walked so far; -1 if unknown.
  int doorToward(int map) const { return wayTo(map).firstDoor; }
  // One step toward a slot; `door`: the slot leads to another map (learn where).
  bool walkToSlot(int slot, bool door = true);
  void onRest();
  struct RestPlace {
    int map, slot, pricePerMember;
  };
  static const RestPlace kRestPlaces[];
  bool restPlaceHere() const;
  // The way lies over water: call the boat with the hero's art.
  bool callBoat(const std::vector<std::pair<int, int>>& goals);
  // The way is shut: the reachable standing slot cell that shows a cracked
  // wall nearest the goal (failing that, any standing slot cell) is taken for
  // a wall, and the second member's art is used on it.
  bool breakWall(int tx, int ty);
  std::map<int, int> wallTries_;  // uses of the art by map (the tower alone has fourteen walls)
  std::map<std::pair<int, int>, int> wallsTried_;  // times the art was used on (map, slot)

  // The open menu's purpose.
  enum class Intent { None, Save, Art, Warp, Heal, Bag } intent_ = Intent::None;
  // Items to take from the bag for a member: equipment bought and not yet
  // worn, cures and potions to use on the field: (item, member).
  std::deque<std::pair<int, int>> fromBag_;
  int bagPresses_ = 0;  // keys pressed on the bag's list for its first item
  // Shops: the gold held at the last visit, by (map, slot).
  std::map<std::pair<int, int>, int> shopVisits_;
  std::set<std::pair<int, int>> statueTried_;
  std::vector<std::pair<int, int>> shoppingList_;  // (stock row, member) still to buy in the open shop
  bool shopPlanned_ = false;
  bool portDone_ = false;
  bool soldOut_ = false;  // the old gear is sold on this visit
  int sellPresses_ = 0;
  // A bag slot holding old gear: a weapon, armour or accessory that beats
  // nothing anyone wears; never what waits to be put on. -1 none.
  int junkSlot() const;
  // What gear `id` adds to member m over what m wears (attack, defence or
  // ward rank); 0 or less: nothing.
  int gearGain(int id, int m) const;
  bool wearFoundGear();
  std::map<int, int> wearTries_;  // by item  // left the port's shop: leave the port too
  bool shopping_ = false;
  int shopSlot_ = -1;
  void onShopGoods();
  // Potions, cures and wards to buy in shop `shop` from `budget` (kept
  // down by what is planned).
  void planSupplies(int shop, int& budget, bool dear);
  void planEquipment(int shop, int kind, int& budget);
  bool goShopping();
  // Gold kept for the park ticket and the boats, which come after the second boss.
  // A warp lies ahead on the route and the bag holds no statue.
  bool needStatue() const {
    bool warpAhead = false;
    for (std::size_t k = next_; k < route_.size() && k < next_ + 30; ++k) warpAhead = warpAhead || route_[k].act == Act::Warp;
    if (!warpAhead) return false;
    for (int i = 0; i < 40; ++i)
      if (g_.inventory[i] == kWarpStatue) return false;
    return true;
  }
  // (and a night at the dearest inn).
  int reserve() const { return g_.bossBeaten[1] == 1 ? 610 * std::max(1, g_.partySize) + 160 : 0; }
  int intentMember_ = 0, intentSpell_ = 0, intentTarget_ = 0;
  int nameKeys_ = 0;
  int whoPresses_ = 0;          // keys pressed in the member choice for one intent
  long healBlockedUntil_ = 0;   // no field healing tried before this tick
  int setupDowns_ = 0;
  bool titleDone_ = false;
  bool resumed_ = false;     // a development run started from saves, not a first start
  bool endingSeen_ = false;  // the staff roll has begun
  bool pendingGrind_ = false;
  int lossStreak_ = 0, lastLossLevel_ = 0;
  int retreatMap_ = 0;
  std::set<std::size_t> prepared_;  // waypoints trained for (see trainingBefore)
  int lastBossLevel_ = 0;   // the hero's level at the last boss won  // map to train on when the current one is too hard; -1 none
  int lastLostKind_ = 0;

  // The battle in progress.
  bool inBattle_ = false;
  bool battleLost_ = false;
  Battle battle_;
  int battleTarget_ = 0;   // slot the target pointer should rest on
  int battleSpell_ = -1;   // row of the spell list, -1 none
  bool spellRefused_ = false;
  int battleItem_ = -1;    // bag slot of the item to use, -1 none
  bool itemRefused_ = false;
  int battles_ = 0;

  // Progress watch: ticks without any visible change.
  long idle_ = 0;
  std::array<int, 6> lastLook_{};
  std::string stopReason_;
  std::string goal_;
  bool goalReached_ = false;
};

void Player::event(const std::string& kind, const std::string& fields) {
  events_ << "{\"event\":" << jsonText(kind) << ",\"tick\":" << d_.ticks() << ",\"clock\":" << d_.clockSeconds()
          << (fields.empty() ? "" : ",") << fields << "}\n";
  events_.flush();
}

std::string Player::partyJson() const {
  std::ostringstream o;
  o << "\"map\":" << g_.mapNo << ",\"gold\":" << g_.gold << ",\"partySize\":" << g_.partySize << ",\"levels\":[";
  for (int m = 0; m < std::max(1, g_.partySize); ++m) o << (m ? "," : "") << g_.level[m];
  o << "],\"hp\":[";
  for (int m = 0; m < std::max(1, g_.partySize); ++m) o << (m ? "," : "") << g_.hp[m];
  o << "],\"maxHp\":[";
  for (int m = 0; m < std::max(1, g_.partySize); ++m) o << (m ? "," : "") << g_.maxHp[m];
  o << "],\"items\":[";
  bool first = true;
  for (int i = 0; i < 40; ++i) {
    const int id = g_.inventory[i];
    if (id <= 0 || id > 64) continue;
    o << (first ? "" : ",") << jsonText(g_.itemName[id]);
    first = false;
  }
  o << "],\"statues\":" << g_.goldStatues;
  return o.str();
}

void Player::milestone(const std::string& name) {
  char file[32];
  std::snprintf(file, sizeof file, "m%03zu.png", next_);
  const bool shot = d_.shot((out_ / file).string());
  event("milestone", "\"name\":" + jsonText(name) + ",\"shot\":" + jsonText(shot ? file : "") + "," + partyJson());
}

void Player::watchBattle() {
  const bool commandScreens =
      mode() == 3 && (g_.menuScreen == 15 || g_.menuScreen == 17 || g_.menuScreen == 21 || g_.menuScreen == 2);
  if (!inBattle_ && commandScreens) {
    inBattle_ = true;
    battle_ = Battle{d_.ticks(), d_.clockSeconds(), g_.battleNo, g_.mapNo, 0, ""};
    for (int e = 0; e < 5; ++e)
      if (!g_.foeName[e].empty() && g_.foeMaxHp[e] > 0)
        battle_.foes += (battle_.foes.empty() ? "" : ", ") + g_.foeName[e];
  }
  if (!inBattle_) return;
  if (g_.battleOutcome == 2) battleLost_ = true;
  const bool backOnField = mode() == 5;
  const bool atTitle = (mode() == 3 && g_.menuScreen == 5) || battleLost_;
  const bool ending = mode() == 7 || g_.quitRequested;
  if (!backOnField && !atTitle && !ending) return;
  inBattle_ = false;
  ++battles_;
  const bool lost = battleLost_ || atTitle;
  battleLost_ = false;
  if (!lost && !atTitle && battle_.kind != 0 && (backOnField || ending) && g_.battleOutcome == 1)
    lastBossLevel_ = g_.level[0];
  const char* result = lost ? "lost" : ending ? "won" : g_.battleOutcome == 1 ? "won" : "escaped";
  std::ostringstream f;
  f << "\"kind\":" << battle_.kind << ",\"battleMap\":" << battle_.map << ",\"foes\":" << jsonText(battle_.foes)
    << ",\"turns\":" << battle_.turns << ",\"ticks\":" << d_.ticks() - battle_.startTick
    << ",\"seconds\":" << d_.clockSeconds() - battle_.startClock << ",\"result\":\"" << result << "\","
    << partyJson();
  event("battle", f.str());
  if (lost) {
    lastLostKind_ = battle_.kind;
    event("defeat", "\"kind\":" + std::to_string(battle_.kind) + ",\"waypoint\":" + std::to_string(next_));
  }
}

int Player::play(long maxTicks, unsigned seed, const std::string& goal) {
  events_.open(out_ / "run.json", std::ios::trunc);
  event("start", "\"seed\":" + std::to_string(seed) + ",\"goal\":" + jsonText(goal) +
                     (resumed_ ? ",\"development\":\"resumed from saves at waypoint " + std::to_string(saves_[0].waypoint) + "\"" : "") +
                     "," + partyJson());
  goal_ = goal;
  while (!g_.quitRequested && !goalReached_) {
    if (d_.ticks() >= maxTicks) {
      stopReason_ = "tick budget spent";
      break;
    }
    const std::array<int, 6> look{mode(), g_.sceneNo, g_.sceneStep, g_.serviceNo, g_.menuScreen,
                                  g_.playerX * 1000 + g_.playerY + g_.mapNo * 1000000};
    if (look == lastLook_) ++idle_;
    else idle_ = 0;
    lastLook_ = look;
    if (idle_ > 20000) {
      stopReason_ = "nothing changed for 20000 ticks";
      break;
    }
    if (!stopReason_.empty()) break;
    watchBattle();
    step();
    // The last victory goes on to the ending and the staff roll without a
    // field step to finish its waypoint: the staff roll's start marks it won,
    // the program's own exit marks the staff roll done.
    if (mode() == 7 && !endingSeen_) {
      endingSeen_ = true;
      next_ = route_.size() - 1;
      milestone(route_.back().milestone);
    }
  }
  if (g_.quitRequested) milestone("staff roll");
  const bool finished = g_.quitRequested || goalReached_;
  std::ostringstream f;
  f << "\"finished\":" << (finished ? "true" : "false") << ",\"reason\":" << jsonText(stopReason_)
    << ",\"waypoint\":" << next_ << ",\"waypoints\":" << route_.size() << ",\"defeats\":" << defeats_ 
    << ",\"battles\":" << battles_ << ",\"keys\":" << d_.keyPresses() << ",\"mode\":" << mode()
    << ",\"menu\":" << g_.menuScreen << ",\"scene\":" << g_.sceneNo << ",\"service\":" << g_.serviceNo
    << ",\"sceneStep\":" << g_.sceneStep << ",\"x\":" << g_.playerX << ",\"y\":" << g_.playerY << ","
    << partyJson();
  event("end", f.str());
  // What a replay of keys.lvs must arrive at, as runner expectations.
  std::ofstream check(out_ / "final.lvs", std::ios::trunc);
  check << "expect quitRequested == " << (g_.quitRequested ? "true" : "false") << "\n"
        << "expect gameMode == " << mode() << "\nexpect mapNo == " << g_.mapNo << "\n"
        << "expect playerX == " << g_.playerX << "\nexpect playerY == " << g_.playerY << "\n"
        << "expect gold == " << g_.gold << "\nexpect level[0] == " << g_.level[0] << "\n"
        << "expect exp[0] == " << g_.exp[0] << "\nexpect goldStatues == " << g_.goldStatues << "\n";
  return finished ? 0 : 3;
}

void Player::step() {
  switch (mode()) {
    case 2: d_.press("Return"); return;
    case 3: onMenu(); return;
    case 5: onField(); return;
    case 4:
    case 6:
      // Scenes run on their own; one that waits for a key gets Enter.
      if (idle_ > 0 && idle_ % 40 == 0) d_.press("Return");
      else d_.tick();
      return;
    default: d_.tick(); return;  // transitions, timed waits, animations, the staff roll
  }
}

void Player::moveCursor(int current, int wanted, const char* less, const char* more) {
  if (current == wanted) d_.press("Return");
  else d_.press(current > wanted ? less : more);
}

void Player::onMenu() {
  switch (g_.menuScreen) {
    case 12:  // machine speed: the faster class, as the first start offers
      if (setupDowns_++ == 0) d_.press("Down");
      else d_.press("Return");
      return;
    case 23: d_.press("Return"); return;
    case 5:  // the title's file list: the last save, or a new game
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
          event("reload", "\"waypoint\":" + std::to_string(next_) + ",\"slot\":" + std::to_string(loadSlot_));
          loadSlot_ = -1;
          titleDone_ = true;
        } else {
          d_.press(g_.fileCursor > loadSlot_ ? "Up" : "Down");
        }
      } else {
        titleDone_ = true;
        moveCursor(g_.fileCursor, 3, "Up", "Down");
      }
      return;
    case 16: {  // name entry: one letter, then accept
      static const char* const keys[] = {"Right", "Return", "Shift", "Left", "Return"};
      if (g_.nameMode == 2) d_.press("Return");
      else d_.press(keys[nameKeys_++ % 5]);
      return;
    }
    case 15: onBattleCommand(); return;
    case 17: onTarget(); return;
    case 21: onSpellList(); return;
    case 2: onBattleItems(); return;
    case 13:  // the shop: sell the old gear, buy, once; then leave
      if (!shopPlanned_ && !soldOut_ && junkSlot() >= 0) {
        moveCursor(g_.buySellCursor, 1, "Up", "Down");
      } else if (!shopPlanned_) {
        moveCursor(g_.buySellCursor, 0, "Up", "Down");
      } else {
        portDone_ = g_.shopNo == kPortShop;  // the port's shop leaves to the port's choice
        d_.press("Shift");
      }
      return;
    case 19: onShopGoods(); return;
    case 14: {  // the sell list: every piece of old gear, then back
      const int at = junkSlot();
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
          event("sell", "\"item\":" + jsonText(g_.itemName[std::clamp(id, 0, 63)]) + ",\"price\":" +
                            std::to_string(g_.gold - before));
      }
      return;
    }
    case 11: {  // the warp statue's destinations
      const Waypoint& w = route_[std::min(next_, route_.size() - 1)];
      if (g_.warpCursor == w.choice) {
        intent_ = Intent::None;
        acted_ = true;
      }
      moveCursor(g_.warpCursor, w.choice, "Up", "Down");
      return;
    }
    case 3:
      if ((intent_ == Intent::Bag && !fromBag_.empty()) || intent_ == Intent::Warp) {
        const int wanted = intent_ == Intent::Warp ? kWarpStatue : fromBag_.front().first;
        const int at = bagSlotOf(wanted);
        if (at >= 0 && intent_ == Intent::Bag && ++bagPresses_ > 60) {  // refused: nobody needs it
          bagPresses_ = 0;
          fromBag_.pop_front();
          return;
        }
        if (at < 0 && intent_ == Intent::Warp) {
          intent_ = Intent::None;
          d_.press("Shift");
          return;
        }
        if (at < 0) {  // not in the bag (any more): forget it
          fromBag_.pop_front();
          return;
        }
        if (g_.itemPage != at / 10) d_.press(g_.itemPage > at / 10 ? "Left" : "Right");
        else moveCursor(g_.itemRow, at % 10, "Up", "Down");
      } else {
        intent_ = Intent::None;
        d_.press("Shift");
      }
      return;
    case 20: onQuiz(); return;
    case 10: {
      // A port: at the first one shopping, the boat, lodging; at the second the boat, lodging.
      const int first = g_.serviceSet == 0 ? 1 : 0;
      if (portDone_) {  // back from the port's shop
        portDone_ = false;
        d_.press("Shift");
      } else if (resting_ && !returning_) {
        moveCursor(g_.serviceCursor, first + 1, "Up", "Down");
      } else if (shopping_) {
        moveCursor(g_.serviceCursor, 0, "Up", "Down");
      } else {
        moveCursor(g_.serviceCursor, first, "Up", "Down");
      }
      return;
    }
    case 18: {  // an elevator's floors: the row a trip chose, else the waypoint's
      const Waypoint& w = route_[std::min(next_, route_.size() - 1)];
      const int row = elevatorFloor_ >= 0 ? elevatorFloor_ : w.choice >= 0 ? w.choice : g_.floorCursor;
      if (g_.floorCursor == row) elevatorFloor_ = -1;
      moveCursor(g_.floorCursor, row, "Up", "Down");
      return;
    }
    case 1:
      switch (intent_) {
        case Intent::Save: moveCursor(g_.commandCursor, 4, "Up", "Down"); return;
        case Intent::Art:
        case Intent::Heal: moveCursor(g_.commandCursor, 1, "Up", "Down"); return;
        case Intent::Warp:
        case Intent::Bag: moveCursor(g_.commandCursor, 0, "Up", "Down"); return;
        case Intent::None: d_.press("Shift"); return;
      }
      return;
    case 4:
      if (intent_ == Intent::Art) moveCursor(g_.magicTypeCursor, 1, "Up", "Down");
      else if (intent_ == Intent::Heal) moveCursor(g_.magicTypeCursor, 0, "Up", "Down");
      else d_.press("Shift");
      return;
    case 8:
    case 9:
      if (intent_ == Intent::Bag && !fromBag_.empty()) {
        const int who = fromBag_.front().second;
        if (g_.whoCursor == who) {
          d_.press("Return");
          const int id = std::clamp(fromBag_.front().first, 0, 63);
          event(g_.itemKind[id] >= 3 ? "equip" : "use", "\"item\":" + jsonText(g_.itemName[id]) + ",\"member\":" +
                             std::to_string(who));
          fromBag_.pop_front();
          bagPresses_ = 0;
          if (fromBag_.empty()) intent_ = Intent::None;
        } else {
          d_.press(g_.whoCursor > who ? "Up" : "Down");
        }
        return;
      }
      if ((intent_ == Intent::Art || intent_ == Intent::Heal) && ++whoPresses_ > 12) {
        // The member cannot be chosen (fallen, silenced, out of MP): give up.
        intent_ = Intent::None;
        healBlockedUntil_ = d_.ticks() + 3000;
        d_.press("Shift");
        return;
      }
      if (intent_ == Intent::Art || intent_ == Intent::Heal) {
        const int who = (intent_ == Intent::Heal && g_.menuScreen == 8) ? intentTarget_ : intentMember_;
        const bool last = g_.whoCursor == who && (intent_ == Intent::Art || g_.menuScreen == 8);
        moveCursor(g_.whoCursor, who, "Up", "Down");
        if (last) intent_ = Intent::None;
      } else {
        d_.press("Shift");
      }
      return;
    case 22:
      if (intent_ == Intent::Heal) moveCursor(g_.spellCursor, intentSpell_, "Up", "Down");
      else d_.press("Shift");
      return;
    case 7:
      if (intent_ == Intent::Save && g_.fileCursor == saveSlot_) {
        d_.press("Return");
        intent_ = Intent::None;
        SaveSlot& slot = saves_[static_cast<std::size_t>(saveSlot_)];
        slot = SaveSlot{next_, d_.ticks(), nearlyFull(), 0};
        // What was loaded led somewhere: its losses are forgiven.
        if (loadedFrom_ >= 0) saves_[static_cast<std::size_t>(loadedFrom_)].losses = 0;
        loadedFrom_ = -1;
        wantSave_ = false;
        event("save", "\"waypoint\":" + std::to_string(next_) + ",\"slot\":" + std::to_string(saveSlot_) +
                          ",\"sound\":" + (slot.sound ? "true" : "false") + "," + partyJson());
      } else if (intent_ == Intent::Save) {
        d_.press(g_.fileCursor > saveSlot_ ? "Up" : "Down");
      } else {
        d_.press("Shift");
      }
      return;
    default:
      d_.press("Shift");  // a list the bot has no use for: close it
      return;
  }
}


int Player::bagSlotOf(int id) const {
  for (int i = 0; i < 40; ++i)
    if (g_.inventory[i] == id) return i;
  return -1;
}

int Player::potionCount() const {
  int n = 0;
  for (int i = 0; i < 40; ++i) n += itemHeals(g_.inventory[i]) > 0 ? 1 : 0;
  return n;
}

int Player::healingPotion(int member) const { return potionFor(g_.inventory, g_.maxHp[member] - g_.hp[member]); }

int Player::cureItem(int ailment) const { return cureFor(g_.inventory, ailment); }

int Player::spellRow(int m, int spell) const {
  if (g_.ailment[m] == 2) return -1;  // silenced
  for (int k = 0; k < g_.spellCount[m] && k < 9; ++k)
    if (g_.memberSpellId[m][k] == spell && g_.memberSpellCost[m][k] <= g_.mp[m]) return k;
  return -1;
}

void Player::onBattleCommand() {
  const int m = std::clamp(g_.actor - 1, 0, 3);
  ++battle_.turns;
  const bool boss = g_.battleNo != 0;
  // Who is hurt most, and what the actor can cast.
  const auto [hurt, worst] = mostHurt();
  int foe = -1;
  for (int e = 0; e < 5; ++e)
    if (standing(g_.foeAilment[e]) && g_.foeHp[e] > 0 && (foe < 0 || g_.foeHp[e] < g_.foeHp[foe])) foe = e;
  int heal = -1, strike = -1;
  for (int k = 0; k < g_.spellCount[m] && k < 9; ++k) {
    const int id = g_.memberSpellId[m][k];
    const int cost = g_.memberSpellCost[m][k];
    if (cost > g_.mp[m]) continue;
    if (((id >= 1 && id <= 8)) && (heal < 0 || cost > g_.memberSpellCost[m][heal])) heal = k;
    const bool damage = id == 15 || id == 16 || id == 17 || id == 18 || id == 19 || id == 20 || id == 21 ||
                        id == 22 || (id == 32 && g_.artLearned[1] == 1);
    if (damage && (strike < 0 || cost > g_.memberSpellCost[m][strike])) strike = k;
  }
  const bool silenced = g_.ailment[m] == 2;
  if (silenced) heal = strike = -1;
  battleSpell_ = -1;
  battleItem_ = -1;
  // A member who cannot act (asleep, paralysed, stone, fallen) or who is
  // poisoned, the worst first: fallen, stone, paralysis, sleep, poison, silence.
  int sick = -1, sickAilment = 0;
  static const int order[] = {6, 5, 3, 4, 1, 2};
  for (int a : order) {
    for (int k = 0; k < std::max(1, g_.partySize) && sick < 0; ++k)
      if (g_.maxHp[k] > 0 && g_.ailment[k] == a && (a != 2 || g_.spellCount[k] > 0)) sick = k, sickAilment = a;
    if (sick >= 0) break;
  }
  // Items are for boss battles, and for random ones while the bag holds
  // more than one potion a member.
  const bool items = !itemRefused_ && (boss || potionCount() > std::max(1, g_.partySize));
  const int cureSpell = sick >= 0 ? spellRow(m, cureSpellFor(sickAilment)) : -1;
  const int cureBag = sick >= 0 && items && (boss || sickAilment != 1) ? cureItem(sickAilment) : -1;
  const double low = boss ? 0.5 : 0.4;
  if (!spellRefused_ && hurt >= 0 && worst < low && heal >= 0) {
    battleSpell_ = heal;
    battleTarget_ = hurt;
  } else if (sick >= 0 && sickAilment == 6 && boss && !spellRefused_ && cureSpell >= 0) {
    battleSpell_ = cureSpell;
    battleTarget_ = sick;
  } else if (sick >= 0 && sickAilment == 6 && boss && cureBag >= 0) {
    battleItem_ = cureBag;
    battleTarget_ = sick;
  } else if (hurt >= 0 && worst < low && items && healingPotion(hurt) >= 0) {
    battleItem_ = healingPotion(hurt);
    battleTarget_ = hurt;
  } else if (sick >= 0 && sickAilment != 6 && !spellRefused_ && cureSpell >= 0) {
    battleSpell_ = cureSpell;
    battleTarget_ = sick;
  } else if (sick >= 0 && sickAilment != 6 && cureBag >= 0) {
    battleItem_ = cureBag;
    battleTarget_ = sick;
  } else if (!spellRefused_ && boss && strike >= 0 && foe >= 0) {
    battleSpell_ = strike;
    battleTarget_ = foe;
  }
  spellRefused_ = false;
  itemRefused_ = false;
  // Losing a random battle: the hero nearly down and nobody able to heal.
  // Not while training with no bed in reach: running from every battle
  // would train nothing, and a defeat loads a save made nearly full.
  const bool stranded = grindToLevel_ > g_.level[0] && restUnknownAt_ == doors_.size() + 1;
  const bool losing = !boss && worst < 0.4 && heal < 0 && battleItem_ < 0 && !stranded;
  const bool acting = battleSpell_ >= 0 || battleItem_ >= 0;
  if (!acting && !losing) battleTarget_ = std::max(foe, 0);
  const int wanted = battleItem_ >= 0 ? 1 : battleSpell_ >= 0 ? 4 : losing ? 3 : 2;
  static const char* const keyOf[] = {"", "Up", "Right", "Down", "Left"};
  if (g_.battleCommand != wanted) d_.press(keyOf[wanted]);
  if (g_.menuScreen == 15) d_.press("Return");
}

void Player::onBattleItems() {
  if (battleItem_ < 0) {
    d_.press("Shift");
    return;
  }
  if (g_.itemPage != battleItem_ / 10) {
    d_.press(g_.itemPage > battleItem_ / 10 ? "Left" : "Right");
    return;
  }
  if (g_.itemRow != battleItem_ % 10) {
    d_.press(g_.itemRow > battleItem_ % 10 ? "Up" : "Down");
    return;
  }
  d_.press("Return");
  if (mode() == 3 && g_.menuScreen == 2) {  // refused: back to the cross
    itemRefused_ = true;
    battleItem_ = -1;
    d_.press("Shift");
  }
}

void Player::onTarget() {
  if (g_.targetCursor == battleTarget_) {
    d_.press("Return");
    return;
  }
  const int before = g_.targetCursor;
  d_.press(g_.targetCursor > battleTarget_ ? "Left" : "Right");
  if (g_.targetCursor == before) d_.press("Return");  // that one cannot be chosen: take this one
}

void Player::onSpellList() {
  if (battleSpell_ < 0) {
    d_.press("Shift");
    return;
  }
  if (g_.spellCursor != battleSpell_) {
    d_.press(g_.spellCursor > battleSpell_ ? "Up" : "Down");
    return;
  }
  d_.press("Return");
  if (mode() == 3 && g_.menuScreen == 21) {  // refused: back to the cross and fight
    spellRefused_ = true;
    battleSpell_ = -1;
    d_.press("Shift");
  }
}

void Player::onQuiz() {
  const int set = std::clamp(g_.quizSet, 0, 1);
  const int q = std::clamp(g_.questionIndex, 0, 199);
  const auto it = quiz_.find(g_.questionText[q][set]);
  int want = 0;
  if (it != quiz_.end()) {
    for (int i = 0; i < 4; ++i)
      if (g_.answerText[std::clamp(g_.answerOrder[i][0], 0, 3)][q][set] == it->second) want = i;
  }
  moveCursor(g_.answerCursor, want, "Up", "Down");
}

// --- the field ----------------------------------------------------------------

bool Player::walkable(int x, int y, bool water) const {
  if (x < 0 || y < 0 || x >= lv::kGridSize - 1 || y >= lv::kGridSize - 1) return false;
  const int tile = std::clamp(g_.tileMap[y][x], 0, lv::kMaxTileValue - 1);
  const int a = g_.tileAttr[tile];
  if (a == 1) return false;
  if (a == 3) return water || g_.boatState >= 1;
  return true;
}

bool Player::isSlotCell(int x, int y) const {
  for (int s = 0; s < lv::kSlotCount - 1; ++s)
    if (g_.slotX[s] == x && g_.slotY[s] == y && (x != 0 || y != 0)) return true;
  return false;
}

int Player::firstMove(const std::vector<std::pair<int, int>>& goals, bool water) const {
  // Shortest walk from the goals back to the hero, so the answer is the
  // hero's first step. A slot cell on the way (a door, a shop, a scene)
  // costs more than any detour: the walk crosses one only where there is no
  // other way, and then as few as it can.
  constexpr int kSlotCost = 100000;
  const int n = lv::kGridSize - 1;
  const auto at = [n](int x, int y) { return static_cast<std::size_t>(y * n + x); };
  std::vector<int>& dist = dist_;
  dist.assign(static_cast<std::size_t>(n * n), -1);
  using Entry = std::pair<int, std::size_t>;  // (cost, cell)
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  for (auto [x, y] : goals) {
    if (x < 0 || y < 0 || x >= n || y >= n) continue;
    dist[at(x, y)] = 0;
    open.emplace(0, at(x, y));
  }
  std::vector<char>& slotCell = slotCell_;
  slotCell.assign(static_cast<std::size_t>(n * n), 0);
  for (int s = 0; s < lv::kSlotCount - 1; ++s) {
    const int x = g_.slotX[s], y = g_.slotY[s];
    if ((x != 0 || y != 0) && x >= 0 && y >= 0 && x < n && y < n) slotCell[at(x, y)] = 1;
  }
  const int hx = g_.playerX, hy = g_.playerY;
  while (!open.empty()) {
    const auto [d, cell] = open.top();
    open.pop();
    if (d != dist[cell]) continue;  // reached more cheaply since
    const int x = static_cast<int>(cell % static_cast<std::size_t>(n)), y = static_cast<int>(cell / static_cast<std::size_t>(n));
    if (x == hx && y == hy) break;
    for (int dir = 0; dir < 4; ++dir) {
      const int px = x - kDx[dir], py = y - kDy[dir];  // a cell that steps into (x, y) going dir
      if (px < 0 || py < 0 || px >= n || py >= n) continue;
      const bool hero = px == hx && py == hy;
      if (!hero && !walkable(px, py, water)) continue;
      const int cost = d + 1 + (!hero && slotCell[at(px, py)] ? kSlotCost : 0);
      int& dp = dist[at(px, py)];
      if (dp >= 0 && dp <= cost) continue;
      dp = cost;
      open.emplace(cost, at(px, py));
    }
  }
  const int here = dist[at(hx, hy)];
  if (here <= 0) return here == 0 ? 4 : -1;  // 4: already there
  for (int dir = 0; dir < 4; ++dir) {
    const int nx = hx + kDx[dir], ny = hy + kDy[dir];
    if (nx < 0 || ny < 0 || nx >= n || ny >= n) continue;
    const int dn = dist[at(nx, ny)];
    if (dn >= 0 && dn + 1 == here) return dir;
  }
  return -1;
}

bool Player::needsRest() const {
  for (int m = 0; m < std::max(1, g_.partySize); ++m)
    if (g_.maxHp[m] > 0 && standing(g_.ailment[m]) && g_.hp[m] * 2 < g_.maxHp[m]) return true;
  return false;
}

bool Player::tryFieldHeal(double below) {
  // The most hurt member, healed by whoever has the biggest recovery spell
  // in reach; in a place with encounters, or before a boss, a potion when
  // nobody can.
  const auto [hurt, worst] = mostHurt();
  if (hurt < 0 || worst >= below || d_.ticks() < healBlockedUntil_) return false;
  for (int c = 0; c < std::max(1, g_.partySize); ++c) {
    if (g_.ailment[c] > 1) continue;  // only the well and the poisoned may cast
    for (int spell : {7, 3, 2, 1}) {
      const int row = spellRow(c, spell);
      if (row >= 0) return castOnField(c, row, hurt);
    }
  }
  const bool encounters = g_.mapNo >= 1 && g_.mapNo <= 55 && g_.mapEncounterGroup[g_.mapNo - 1] != -1;
  const int potion = healingPotion(hurt);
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
  intent_ = Intent::Bag;
  d_.press("Shift");
  return true;
}

bool Player::tryFieldCure() {
  // Ailments stay after a battle: a cure spell where someone can cast it,
  // else the bag's cure.
  if (d_.ticks() < healBlockedUntil_) return false;
  for (int k = 0; k < std::max(1, g_.partySize); ++k) {
    const int a = g_.ailment[k];
    if (g_.maxHp[k] <= 0 || a < 1 || a > 6) continue;
    for (int c = 0; c < std::max(1, g_.partySize); ++c) {
      const int row = g_.ailment[c] <= 1 ? spellRow(c, cureSpellFor(a)) : -1;
      if (row >= 0) return castOnField(c, row, k);
    }
    const int item = cureItem(a);
    if (item >= 0) return useFromBag(g_.inventory[item], k);
  }
  return false;
}

void Player::grindStep() {
  // Back and forth between free cells: every step rolls for an encounter.
  for (int tries = 0; tries < 4; ++tries) {
    const int dir = (grindDir_ + tries) % 4;
    const int nx = g_.playerX + kDx[dir], ny = g_.playerY + kDy[dir];
    if (walkable(nx, ny, false) && !isSlotCell(nx, ny)) {
      d_.press(kDirKey[dir]);
      grindDir_ = (dir + 2) % 4;  // and back next time
      return;
    }
  }
  grindDir_ = (grindDir_ + 1) % 4;
  d_.tick();
}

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
  if (pendingGrind_) {
    // Train before trying again: above the level of the save that lost.
    pendingGrind_ = false;
    grindToLevel_ = std::max(grindToLevel_, g_.level[0] + (lastLostKind_ != 0 ? 2 : 1));
    lossStreak_ = g_.level[0] == lastLossLevel_ ? lossStreak_ + 1 : 1;
    lastLossLevel_ = g_.level[0];
    if (lossStreak_ % 3 == 0) retreatMap_ = 0;  // choose again, further back
    lastLostKind_ = 0;
  }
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
      (tryFieldCure() || (needsRest() && tryFieldHeal()) || (bossAhead && tryFieldHeal(0.9))))
    return;
  // Below half with nothing to mend it here (the spells and the bag were
  // tried just now): to a bed, or every encounter would be run from.
  if (resting_ || ((needsTrip() || needsRest()) && restKnown)) {
    onRest();
    return;
  }
  if (intent_ != Intent::None) return;
  const bool encounters = g_.mapNo >= 1 && g_.mapNo <= 55 && g_.mapEncounterGroup[g_.mapNo - 1] != -1;
  // Only nearly full, unless a bed is on this map: a save at half HP deep in
  // a dungeon can be a trap that every reload falls into again.
  if (wantSave_ && (nearlyFull() || (restPlaceHere() && partyFit()))) {
    intent_ = Intent::Save;
    saveSlot_ = chooseSaveSlot(saves_);
    d_.press("Shift");
    return;
  }
  // Training before the boss that beat us.
  if (grindToLevel_ > g_.level[0] && lossStreak_ >= 3 && lossStreak_ % 3 == 0 && retreatMap_ <= 0) {
    // Too strong here: train on a map before, where the foes are weaker;
    // one map further back for every three more losses.
    int depth = lossStreak_ / 3;
    for (std::size_t k = next_; k-- > 0;) {
      const int m = route_[k].map;
      if (m != g_.mapNo && m >= 1 && m <= 55 && g_.mapEncounterGroup[m - 1] != -1 && hopsTo(m) >= 0 &&
          (k == 0 || route_[k - 1].map != m) && --depth <= 0) {
        retreatMap_ = m;
        event("retreat", "\"to\":" + std::to_string(m) + "," + partyJson());
        break;
      }
    }
    if (retreatMap_ == 0) retreatMap_ = -1;
  }
  if (grindToLevel_ > g_.level[0] && retreatMap_ > 0 && g_.mapNo != retreatMap_) {
    if (goToward(retreatMap_)) return;
    retreatMap_ = -1;
  }
  if (grindToLevel_ > g_.level[0] && encounters) {
    if (grindStartTick_ < 0) {
      grindStartTick_ = d_.ticks();
      grindStartClock_ = d_.clockSeconds();
      event("grind start", "\"target\":" + std::to_string(grindToLevel_) + "," + partyJson());
      grindSavedLevel_ = g_.level[0];
    }
    // Keep each level gained: a defeat later in the training (or on a rest
    // trip) would otherwise take the training back with it.
    if (g_.level[0] > grindSavedLevel_ && nearlyFull()) {
      grindSavedLevel_ = g_.level[0];
      wantSave_ = true;
      return;
    }
    grindStep();
    return;
  }
  if (grindToLevel_ <= g_.level[0] && retreatMap_ != 0) {
    retreatMap_ = 0;
    lossStreak_ = 0;
  }
  if (grindStartTick_ >= 0) {
    std::ostringstream f;
    f << "\"ticks\":" << d_.ticks() - grindStartTick_ << ",\"seconds\":" << d_.clockSeconds() - grindStartClock_
      << "," << partyJson();
    event("grind end", f.str());
    grindStartTick_ = -1;
    grindToLevel_ = 0;
    wantSave_ = true;
    return;
  }
  if (!fromBag_.empty()) {
    intent_ = Intent::Bag;
    d_.press("Shift");
    return;
  }
  if (wearFoundGear()) return;
  if (goShopping()) return;
  const Waypoint& w = route_[next_];
  const int trainTo = trainingBefore(w, lastBossLevel_ > 0 ? lastBossLevel_ : g_.level[0]);
  if (trainTo > 0 && !prepared_.count(next_)) {
    // A stretch with no rest or nothing to train on lies ahead: train first,
    // on the map before, to the level the plan names.
    prepared_.insert(next_);
    const int target = trainTo;
    if (target > g_.level[0]) {
      grindToLevel_ = target;
      for (std::size_t k = next_; k-- > 0;) {
        const int m = route_[k].map;
        if (m >= 1 && m <= 55 && g_.mapEncounterGroup[m - 1] != -1 && hopsTo(m) >= 0) {
          retreatMap_ = m;
          break;
        }
      }
      event("prepare", "\"target\":" + std::to_string(target) + ",\"on\":" + std::to_string(retreatMap_) + "," +
                           partyJson());
      return;
    }
  }
  if (g_.mapNo != w.map) {
    // Away from the route (training, a rest): back by the ways known.
    if (grindToLevel_ == 0) {
      if (goToward(w.map)) return;
    }
    // Something took us elsewhere (a scene's end, a reload): pick up the
    // route where it goes on from this map.
    for (std::size_t k = next_ + 1; k < std::min(route_.size(), next_ + 6); ++k) {
      if (route_[k].map == g_.mapNo) {
        event("skip", "\"from\":" + std::to_string(next_) + ",\"to\":" + std::to_string(k));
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
    bool have = false;
    for (int i = 0; i < 40; ++i) have = have || g_.inventory[i] == kWarpStatue;
    if (!have) {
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
        if (walkable(tx, ty, false)) {
          // Turning would walk onto it: step back and come again.
          const int back = (dir + 2) % 4;
          if (walkable(g_.playerX + kDx[back], g_.playerY + kDy[back], false)) {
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
  std::vector<std::pair<int, int>> sides;
  for (int dir = 0; dir < 4; ++dir) {
    const int sx = tx - kDx[dir], sy = ty - kDy[dir];
    if (walkable(sx, sy, false)) sides.emplace_back(sx, sy);
  }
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
  if (g_.mapNo == lastStepMap_) {  // a scene or a shop, not a door (or a door that is shut yet)
    doors_.erase({lastStepMap_, lastStepSlot_});
    lastStepSlot_ = -1;
    return;
  }
  doors_[{lastStepMap_, lastStepSlot_}] = g_.mapNo;
  // The way back is the door the hero arrived beside.
  int best = -1, bestDist = 3;
  for (int s = 0; s < lv::kSlotCount - 1; ++s) {
    if (g_.slotX[s] == 0 && g_.slotY[s] == 0) continue;
    const int dist = std::abs(g_.slotX[s] - g_.playerX) + std::abs(g_.slotY[s] - g_.playerY);
    if (dist < bestDist) bestDist = dist, best = s;
  }
  if (best >= 0 && !doors_.count({g_.mapNo, best})) doors_[{g_.mapNo, best}] = lastStepMap_;
  lastStepSlot_ = -1;
}

Player::Way Player::wayTo(int map) const {
  // Breadth-first over the maps, remembering the first door taken. An
  // elevator's door leads to every floor its panel takes now, whatever the
  // door led to when it was last walked through.
  std::map<int, Way> ways{{g_.mapNo, Way{0, -1, -1}}};
  std::deque<int> open{g_.mapNo};
  const auto reach = [&](int m, int to, int door, int floor) {
    if (ways.count(to)) return;
    const Way& at = ways[m];
    ways[to] = m == g_.mapNo ? Way{1, door, floor} : Way{at.hops + 1, at.firstDoor, at.floor};
    open.push_back(to);
  };
  while (!open.empty()) {
    const int m = open.front();
    open.pop_front();
    if (m == map) return ways[m];
    if (const Elevator* e = elevatorOn(m)) {
      for (int row = 0; row < 5; ++row)
        if (floorOpen(g_, *e, row) || (row == floorAt(g_, *e) && e->floors[row] != 0))
          reach(m, e->floors[row], e->door, row == floorAt(g_, *e) ? -1 : row);
      continue;
    }
    for (const auto& [from, to] : doors_)
      if (from.first == m) reach(m, to, from.second, -1);
  }
  return Way{};
}

bool Player::goToward(int map) {
  const Way way = wayTo(map);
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
  std::vector<std::pair<int, int>> sides;
  for (int dir = 0; dir < 4; ++dir)
    if (walkable(tx - kDx[dir], ty - kDy[dir], false)) sides.emplace_back(tx - kDx[dir], ty - kDy[dir]);
  const int dir = firstMove(sides, false);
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

// (The ports' lodgings are a choice at the port: the island's is its only bed.)
const Player::RestPlace Player::kRestPlaces[] = {{5, 1, 0},    {1, 0, 0},    {12, 2, 128}, {48, 1, 0},
                                                 {24, 0, 256}, {23, 2, 256}, {38, 3, 450}};

bool Player::restPlaceHere() const {
  for (const RestPlace& p : kRestPlaces)
    if (p.map == g_.mapNo) return true;
  return false;
}

// Back to a place that heals (the bed at home, the tents, the inn of the
// second town) by the ways already walked, then back to where the route goes on.
void Player::onRest() {
  if (resting_ && d_.ticks() - restStart_ > 30000) {
    // A trip that does not end (a door that leads elsewhere, a place that
    // does not heal): give it up until a new way is known.
    event("rest given up", partyJson());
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
    ++restTrips_;
    event("rest trip", partyJson());
  }
  bool full = true;
  for (int m = 0; m < std::max(1, g_.partySize); ++m)
    if (g_.maxHp[m] > 0 && g_.hp[m] * 10 < g_.maxHp[m] * 9) full = false;
  if (full) returning_ = true;
  if (returning_) {
    // Back to the training ground while training, else to the route.
    const bool training = grindToLevel_ > g_.level[0] && retreatMap_ > 0;
    const int back = training ? retreatMap_ : route_[next_].map;
    if (g_.mapNo == back) {
      resting_ = false;
      returning_ = false;
      wantSave_ = true;  // keep what the training earned
      event("rested", partyJson());
      return;
    }
    if (goToward(back)) return;
    // That map cannot be reached from here (a door that leads elsewhere now):
    // pick the route up at the next waypoint on a map the bot can get to.
    for (std::size_t k = next_ + 1; k < route_.size() && k < next_ + 12; ++k) {
      if (route_[k].map == g_.mapNo || hopsTo(route_[k].map) >= 0) {
        event("skip", "\"from\":" + std::to_string(next_) + ",\"to\":" + std::to_string(k));
        next_ = k;
        return;
      }
    }
    stopReason_ = "no known way back to map " + std::to_string(back);
    return;
  }
  // The nearest rest place the purse allows, by doors to go through.
  int bestMap = -1, bestHops = 1 << 30;
  for (const RestPlace& p : kRestPlaces) {
    if (g_.gold < p.pricePerMember * std::max(1, g_.partySize)) continue;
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

bool Player::nearlyFull() const {
  for (int m = 0; m < std::max(1, g_.partySize); ++m)
    if (g_.maxHp[m] > 0 && (!standing(g_.ailment[m]) || g_.hp[m] * 10 < g_.maxHp[m] * 9)) return false;
  return true;
}



bool Player::partyFit() const {
  for (int m = 0; m < std::max(1, g_.partySize); ++m)
    if (g_.maxHp[m] > 0 && (!standing(g_.ailment[m]) || g_.hp[m] * 2 < g_.maxHp[m])) return false;
  return true;
}

bool Player::needsTrip() const {
  for (int m = 0; m < std::max(1, g_.partySize); ++m) {
    if (g_.maxHp[m] <= 0) continue;
    if (!standing(g_.ailment[m]) || g_.hp[m] * 100 < g_.maxHp[m] * 35) return true;
  }
  return false;
}

bool Player::callBoat(const std::vector<std::pair<int, int>>& goals) {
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
    if ((x == 0 && y == 0) || walkable(x, y, false) || (x == tx && y == ty)) continue;
    if (wallsTried_[{g_.mapNo, sl}] >= 3) continue;  // the art did nothing there: no wall
    std::vector<std::pair<int, int>> sides;
    for (int dir = 0; dir < 4; ++dir)
      if (walkable(x - kDx[dir], y - kDy[dir], false)) sides.emplace_back(x - kDx[dir], y - kDy[dir]);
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
    event("wall art", "\"slot\":" + std::to_string(best) + ",\"map\":" + std::to_string(g_.mapNo));
    ++wallsTried_[{g_.mapNo, best}];
    intent_ = Intent::Art;
    intentMember_ = 1;
    d_.press("Shift");
    return true;
  }
  std::vector<std::pair<int, int>> sides;
  for (int dir = 0; dir < 4; ++dir)
    if (walkable(x - kDx[dir], y - kDy[dir], false)) sides.emplace_back(x - kDx[dir], y - kDy[dir]);
  int dir = firstMove(sides, false);
  if (dir < 0 || dir == 4) return false;
  --wallTries_[g_.mapNo];
  d_.press(kDirKey[dir]);
  return true;
}

// The shops the route passes: (map, slot to step on).
bool Player::goShopping() {
  static const std::pair<int, int> shops[] = {{3, 2}, {12, 4}, {38, 9}, {3, 4}, {12, 5}, {38, 5}, {23, 2}};
  if (shopping_) {
    if (!walkToSlot(shopSlot_, false)) shopping_ = false;
    return true;
  }
  if (route_[next_].map != g_.mapNo) return false;
  for (auto [map, slot] : shops) {
    if (map != g_.mapNo) continue;
    auto it = shopVisits_.find({map, slot});
    // Again once the purse has grown enough to buy something better.
    const bool forStatue = needStatue() && !statueTried_.count({map, slot});
    if (it != shopVisits_.end() && g_.gold < it->second + 400 && !forStatue) continue;
    if (forStatue) statueTried_.insert({map, slot});
    if (g_.gold < reserve() + 80 && !forStatue) continue;
    shopVisits_[{map, slot}] = g_.gold;
    shopping_ = true;
    shopSlot_ = slot;
    shopPlanned_ = false;
    soldOut_ = false;
    event("shop", "\"slot\":" + std::to_string(slot) + "," + partyJson());
    if (!walkToSlot(slot, false)) shopping_ = false;
    return true;
  }
  return false;
}


void Player::planSupplies(int shop, int& budget, bool dear) {
  // The row of an item in this shop's list, -1 if it has none.
  const auto rowOf = [&](int id) {
    for (int k = 0; k < g_.stockCount[shop] && k <= 10; ++k)
      if (g_.stock[shop][k] == id) return k;
    return -1;
  };
  int free = 0;
  for (int i = 0; i < 40; ++i) free += g_.inventory[i] == 0 ? 1 : 0;
  free -= 4 + static_cast<int>(shoppingList_.size());  // room for the chests ahead and what is planned
  const auto countOf = [&](int id) {
    int n = 0;
    for (int i = 0; i < 40; ++i) n += g_.inventory[i] == id ? 1 : 0;
    return n;
  };
  const auto buy = [&](int id, int want) {
    const int row = rowOf(id);
    if (row < 0) return;
    for (int have = countOf(id); have < want && free > 0 && g_.itemPrice[id] <= budget; ++have, --free) {
      budget -= g_.itemPrice[id];
      shoppingList_.emplace_back(row, -1);
    }
  };
  if (dear) {  // the cures of stone, of every ailment and of the fallen, for the late bosses
    if (budget > 30000) {
      buy(10, 2);
      buy(11, 2);
      buy(12, 2);
    }
    return;
  }
  const int party = std::max(1, g_.partySize);
  // Potions: the strongest on sale whose heal the party's HP is worth, three a member.
  int biggestHp = 0;
  for (int m = 0; m < party; ++m) biggestHp = std::max(biggestHp, g_.maxHp[m]);
  for (int id : {3, 2, 1}) {
    if (rowOf(id) < 0 || (id == 3 && biggestHp < 250) || (id == 2 && biggestHp < 80 && rowOf(1) >= 0)) continue;
    int stronger = 0;
    for (int i = 0; i < 40; ++i) stronger += itemHeals(g_.inventory[i]) >= itemHeals(id) ? 1 : 0;
    buy(id, countOf(id) + 3 * party - stronger);
    break;
  }
  // Cures of the ailments that foes give from the island on.
  buy(7, 2);
  buy(8, 2);
  buy(9, 1);
  // Wards: for each member the accessory that wards off most, when it beats theirs.
  for (int m = 0; m < party; ++m) {
    const int have = wardRank(g_.accessoryItem[std::clamp(g_.accessoryId[m], 0, 32)]);
    int bestRow = -1;
    for (int k = 0; k < g_.stockCount[shop] && k <= 10; ++k) {
      const int id = std::clamp(g_.stock[shop][k], 0, 63);
      if (g_.itemKind[id] == 5 && wardRank(id) > have && g_.itemPrice[id] <= budget &&
          (bestRow < 0 || wardRank(id) > wardRank(g_.stock[shop][bestRow])))
        bestRow = k;
    }
    if (bestRow >= 0 && free > 0) {
      budget -= g_.itemPrice[std::clamp(g_.stock[shop][bestRow], 0, 63)];
      --free;
      shoppingList_.emplace_back(bestRow, m);
    }
  }
}

int Player::gearGain(int id, int m) const {
  id = std::clamp(id, 0, 63);
  const int kind = g_.itemKind[id];
  for (int n = 1; n <= 32; ++n) {
    if (kind == 3 && g_.weaponItem[n] == id) return g_.weaponAttack[n] - g_.weaponAttack[std::clamp(g_.weaponId[m], 0, 32)];
    if (kind == 4 && g_.armorItem[n] == id)
      return g_.armorAllowed[m][n] == 1 ? g_.armorDefense[n] - g_.armorDefense[std::clamp(g_.armorId[m], 0, 32)] : 0;
  }
  if (kind == 5) return wardRank(id) - wardRank(g_.accessoryItem[std::clamp(g_.accessoryId[m], 0, 32)]);
  return 0;
}

bool Player::wearFoundGear() {
  // Gear from a chest (or left over) that beats what someone wears: put on
  // by whom it helps most.
  for (int i = 0; i < 40; ++i) {
    const int id = g_.inventory[i];
    int who = -1, gain = 0;
    for (int m = 0; m < std::max(1, g_.partySize); ++m)
      if (gearGain(id, m) > gain) gain = gearGain(id, m), who = m;
    if (who >= 0 && ++wearTries_[id] <= 3) return useFromBag(id, who);  // (three tries: a refusal is no loop)
  }
  return false;
}

int Player::junkSlot() const {
  for (int i = 0; i < 40; ++i) {
    const int id = std::clamp(g_.inventory[i], 0, 63);
    const int kind = g_.itemKind[id];
    bool helps = false;
    for (int m = 0; m < std::max(1, g_.partySize); ++m) helps = helps || gearGain(id, m) > 0;
    if (id == 0 || kind < 3 || helps) continue;
    bool waiting = false;
    for (const auto& [item, member] : fromBag_) waiting = waiting || item == id;
    if (!waiting) return i;
  }
  return -1;
}

void Player::planEquipment(int shop, int kind, int& budget) {
  // For each member, the strongest weapon (kind 3) or armour (4) on sale
  // that beats what they wear.
  for (int m = 0; m < std::max(1, g_.partySize); ++m) {
    int bestRow = -1, bestPower = 0;
    const int have = kind == 3 ? g_.weaponAttack[std::clamp(g_.weaponId[m], 0, 32)]
                               : g_.armorDefense[std::clamp(g_.armorId[m], 0, 32)];
    for (int k = 0; k < g_.stockCount[shop] && k <= 10; ++k) {
      const int id = std::clamp(g_.stock[shop][k], 0, 63);
      if (g_.itemKind[id] != kind || g_.itemPrice[id] > budget) continue;
      int power = 0;
      for (int n = 1; n <= 32; ++n) {
        if (kind == 3 && g_.weaponItem[n] == id) power = g_.weaponAttack[n];
        if (kind == 4 && g_.armorItem[n] == id && g_.armorAllowed[m][n] == 1) power = g_.armorDefense[n];
      }
      if (power > have && power > bestPower) bestPower = power, bestRow = k;
    }
    if (bestRow >= 0) {
      budget -= g_.itemPrice[std::clamp(g_.stock[shop][bestRow], 0, 63)];
      shoppingList_.emplace_back(bestRow, m);
    }
  }
}

void Player::onShopGoods() {
  shopping_ = false;  // inside: the walk is over
  const int shop = std::clamp(g_.shopNo, 0, 15);
  if (!shopPlanned_) {
    shopPlanned_ = true;
    shoppingList_.clear();
    // Weapons, then potions, cures and wards, then armour, then the dear
    // cures, while the fares stay in the purse.
    int budget = g_.gold - reserve();
    planEquipment(shop, 3, budget);
    planSupplies(shop, budget, false);
    planEquipment(shop, 4, budget);
    planSupplies(shop, budget, true);
  }
  if (shoppingList_.empty() && needStatue()) {
    for (int k = 0; k < g_.stockCount[shop] && k <= 10; ++k)
      if (g_.stock[shop][k] == kWarpStatue && g_.gold >= g_.itemPrice[kWarpStatue]) shoppingList_.emplace_back(k, -1);
  }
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
    event("buy", "\"item\":" + jsonText(g_.itemName[id]) + ",\"price\":" + std::to_string(before - g_.gold) +
                     ",\"member\":" + std::to_string(member));
    if (member >= 0) fromBag_.emplace_back(id, member);
  }
  shoppingList_.erase(shoppingList_.begin());
}

int usage(const std::string& why) {
  std::cerr << "lorvendale-bot: " << why
            << "\nusage: lorvendale-bot --game-dir DIR --out DIR [--seed N] [--max-ticks N] [--goal MILESTONE] [--pictures off]"
               "\n       [--dev-resume WAYPOINT]   development only: DIR holds an earlier run's saves; load save 1, go on"
               "\n                                 at WAYPOINT (flagged in run.json, refused by the playtest)\n";
  return 2;
}

}  // namespace
}  // namespace bot

int main(int argc, char** argv) {
  std::string gameDir, outDir;
  unsigned seed = 1;
  long maxTicks = 20000000;
  std::string goal;
  bool pictures = true;
  long resume = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return bot::usage(arg + " needs a value");
    const std::string value = argv[++i];
    try {
      if (arg == "--game-dir") gameDir = value;
      else if (arg == "--out") outDir = value;
      else if (arg == "--seed") seed = static_cast<unsigned>(std::stoul(value));
      else if (arg == "--max-ticks") maxTicks = std::stol(value);
      else if (arg == "--goal") goal = value;
      else if (arg == "--pictures") pictures = value != "off";
      else if (arg == "--dev-resume") resume = std::stol(value);
      else return bot::usage("unknown option " + arg);
    } catch (const std::exception&) {
      return bot::usage(arg + " \"" + value + "\" is not a number");
    }
  }
  if (gameDir.empty() || outDir.empty()) return bot::usage("--game-dir and --out are required");
  fs::create_directories(outDir);

  lv::HeadlessPlatform platform(gameDir);
  auto g = std::make_unique<lv::GameState>();
  g->platform = &platform;
  try {
    lv::Form_Load(*g, seed);
  } catch (const lv::AssetError& e) {
    std::cerr << "lorvendale-bot: start-up failed: " << e.what() << '\n';
    return 1;
  }
  bot::Driver driver(*g, platform, (fs::path(outDir) / "keys.lvs").string());
  if (!pictures) driver.picturesOff();
  bot::Player player(driver, outDir, bot::readQuizBook(gameDir));
  if (resume >= 0) player.resumeAt(static_cast<std::size_t>(resume));
  return player.play(maxTicks, seed, goal);
}
