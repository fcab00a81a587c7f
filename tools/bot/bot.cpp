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
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "battle.h"
#include "core/game_state.h"
#include "driver.h"
#include "party.h"
#include "plan.h"
#include "policy.h"
#include "runlog.h"
#include "shop.h"
#include "walk.h"

namespace fs = std::filesystem;

namespace bot {
namespace {

using lv::GameState;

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
      : d_(d), g_(d.state()), out_(std::move(out)), quiz_(std::move(quiz)), route_(storyRoute()),
        log_(d, out_ / "run.json") {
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
  void event(const std::string& kind, const std::string& fields) { log_.event(kind, fields); }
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
  void onQuiz();
  void moveCursor(int current, int wanted, const char* less, const char* more);

  // --- the field -------------------------------------------------------------
  int firstMove(const std::vector<Cell>& goals, bool water) { return bot::firstMove(g_, goals, water, path_); }
  void approach(const Waypoint& w);
  void grindStep();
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
  RunLog log_;

  std::size_t next_ = 0;   // the waypoint being worked on
  bool acted_ = false;     // its key has been pressed
  int retries_ = 0;
  // The three save slots as the bot remembers them (policy.h).
  std::array<SaveSlot, 3> saves_{};
  int saveSlot_ = 0;    // the slot the open save list writes
  int loadSlot_ = -1;   // the slot the title's file list loads; -1 none
  int loadedFrom_ = -1;  // the slot the play goes on from, until the next save
  bool wantSave_ = true;  // right after the opening, so that a defeat never means a new game
  int defeats_ = 0;
  int grindToLevel_ = 0;   // grind until the hero reaches this level
  int grindSavedLevel_ = 0;  // the hero's level at the last save while training
  long grindStartTick_ = -1;
  double grindStartClock_ = 0;
  int grindDir_ = 0;
  int stuck_ = 0;
  PathScratch path_;
  std::map<int, int> boatCalls_;  // calls of the boat by map

  // The ways between maps the bot has walked: (map, slot) -> the map it led to.
  Doors doors_;
  int lastStepMap_ = 0, lastStepSlot_ = -1;
  bool resting_ = false;
  bool returning_ = false;  // rested: on the way back to the route
  long restStart_ = 0;
  // One step on the way to `map` by the ways known (riding an elevator
  // where it is one); false if there is none.
  bool goToward(int map);
  int elevatorFloor_ = -1;  // the row the open floor panel is to take, -1: the waypoint's
  int hopsTo(int map) const { return wayTo(g_, doors_, map).hops; }
  // Training with no bed found from here.
  bool stranded() const { return grindToLevel_ > g_.level[0] && restUnknownAt_ == doors_.size() + 1; }
  int restTrips_ = 0;
  void learnDoor();
  std::size_t restUnknownAt_ = 0;  // doors known when no rest place could be found, +1
  int restUnknownMap_ = 0;         // and the map it was looked for from (a warp leads elsewhere)
  long restUnknownTick_ = 0;       // and when
  // The slot to step on next to get to `map`, by the ways walked so far; -1 if unknown.
  int doorToward(int map) const { return wayTo(g_, doors_, map).firstDoor; }
  // One step toward a slot; `door`: the slot leads to another map (learn where).
  bool walkToSlot(int slot, bool door = true);
  void onRest();
  struct RestPlace {
    int map, slot, pricePerMember;
  };
  static const RestPlace kRestPlaces[];
  bool restPlaceHere() const;
  // The way lies over water: call the boat with the hero's art.
  bool callBoat(const std::vector<Cell>& goals);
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
  BagQueue fromBag_;
  int bagPresses_ = 0;  // keys pressed on the bag's list for its first item
  // Shops: the gold held at the last visit, by (map, slot).
  std::map<std::pair<int, int>, int> shopVisits_;
  std::set<std::pair<int, int>> statueTried_;
  ShoppingList shoppingList_;  // still to buy in the open shop
  bool shopPlanned_ = false;
  bool portDone_ = false;  // left the port's shop: leave the port too
  bool soldOut_ = false;  // the old gear is sold on this visit
  int sellPresses_ = 0;
  bool wearFoundGear();
  std::map<int, int> wearTries_;  // tries to put it on, by item
  bool shopping_ = false;
  int shopSlot_ = -1;
  void onShopGoods();
  bool goShopping();
  bool needStatue() const { return bot::needStatue(g_, route_, next_); }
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
  int retreatMap_ = 0;  // the map to train on when the current one is too hard; -1 none
  std::set<std::size_t> prepared_;  // waypoints trained for (see trainingBefore)
  int lastBossLevel_ = 0;   // the hero's level at the last boss won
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

void Player::milestone(const std::string& name) {
  char file[32];
  std::snprintf(file, sizeof file, "m%03zu.png", next_);
  const bool shot = d_.shot((out_ / file).string());
  event("milestone", "\"name\":" + jsonText(name) + ",\"shot\":" + jsonText(shot ? file : "") + "," + partyJson(g_));
}

void Player::watchBattle() {
  const bool commandScreens =
      mode() == 3 && (g_.menuScreen == 15 || g_.menuScreen == 17 || g_.menuScreen == 21 || g_.menuScreen == 2);
  // Faster foes move before the first command screen, and can end a battle
  // before it shows: a sprite on the move or a battle step counts as a battle too
  // (the quiz's and the elevator's timed steps are not).
  const bool battleMotion =
      mode() == 9 || (mode() == 8 && static_cast<int>(g_.battleStep) > static_cast<int>(lv::Step::ElevatorArrives));
  if (!inBattle_ && (commandScreens || battleMotion)) {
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
    << partyJson(g_);
  event("battle", f.str());
  if (lost) {
    lastLostKind_ = battle_.kind;
    event("defeat", "\"kind\":" + std::to_string(battle_.kind) + ",\"waypoint\":" + std::to_string(next_));
  }
}

int Player::play(long maxTicks, unsigned seed, const std::string& goal) {
  event("start", "\"seed\":" + std::to_string(seed) + ",\"goal\":" + jsonText(goal) +
                     (resumed_ ? ",\"development\":\"resumed from saves at waypoint " + std::to_string(saves_[0].waypoint) + "\"" : "") +
                     "," + partyJson(g_));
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
    << partyJson(g_);
  event("end", f.str());
  // What a replay of keys.lvs must arrive at.
  writeFinalChecks(g_, out_ / "final.lvs");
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
      if (!shopPlanned_ && !soldOut_ && junkSlot(g_, fromBag_) >= 0) {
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
        const int at = bagSlotOf(g_, wanted);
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
        slot = SaveSlot{next_, d_.ticks(), nearlyFull(g_), 0};
        // What was loaded led somewhere: its losses are forgiven.
        if (loadedFrom_ >= 0) saves_[static_cast<std::size_t>(loadedFrom_)].losses = 0;
        loadedFrom_ = -1;
        wantSave_ = false;
        event("save", "\"waypoint\":" + std::to_string(next_) + ",\"slot\":" + std::to_string(saveSlot_) +
                          ",\"sound\":" + (slot.sound ? "true" : "false") + "," + partyJson(g_));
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

void Player::onBattleCommand() {
  ++battle_.turns;
  const BattleChoice c = chooseCommand(g_, spellRefused_, itemRefused_, stranded());
  battleSpell_ = c.spell;
  battleItem_ = c.item;
  if (c.command != 3) battleTarget_ = c.target;  // (a run has no target)
  spellRefused_ = false;
  itemRefused_ = false;
  static const char* const keyOf[] = {"", "Up", "Right", "Down", "Left"};
  if (g_.battleCommand != c.command) d_.press(keyOf[c.command]);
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
  intent_ = Intent::Bag;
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
      (tryFieldCure() || (needsRest(g_) && tryFieldHeal()) || (bossAhead && tryFieldHeal(0.9))))
    return;
  // Below half with nothing to mend it here (the spells and the bag were
  // tried just now): to a bed, or every encounter would be run from.
  if (resting_ || ((needsTrip(g_) || needsRest(g_)) && restKnown)) {
    onRest();
    return;
  }
  if (intent_ != Intent::None) return;
  const bool encounters = hasEncounters(g_, g_.mapNo);
  // Only nearly full, unless a bed is on this map: a save at half HP deep in
  // a dungeon can be a trap that every reload falls into again.
  if (wantSave_ && (nearlyFull(g_) || (restPlaceHere() && partyFit(g_)))) {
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
      if (m != g_.mapNo && hasEncounters(g_, m) && hopsTo(m) >= 0 &&
          (k == 0 || route_[k - 1].map != m) && --depth <= 0) {
        retreatMap_ = m;
        event("retreat", "\"to\":" + std::to_string(m) + "," + partyJson(g_));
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
      event("grind start", "\"target\":" + std::to_string(grindToLevel_) + "," + partyJson(g_));
      grindSavedLevel_ = g_.level[0];
    }
    // Keep each level gained: a defeat later in the training (or on a rest
    // trip) would otherwise take the training back with it.
    if (g_.level[0] > grindSavedLevel_ && nearlyFull(g_)) {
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
      << "," << partyJson(g_);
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
        if (hasEncounters(g_, m) && hopsTo(m) >= 0) {
          retreatMap_ = m;
          break;
        }
      }
      event("prepare", "\"target\":" + std::to_string(target) + ",\"on\":" + std::to_string(retreatMap_) + "," +
                           partyJson(g_));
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
    ++restTrips_;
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
    event("wall art", "\"slot\":" + std::to_string(best) + ",\"map\":" + std::to_string(g_.mapNo));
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
    if (g_.gold < reserve(g_) + 80 && !forStatue) continue;
    shopVisits_[{map, slot}] = g_.gold;
    shopping_ = true;
    shopSlot_ = slot;
    shopPlanned_ = false;
    soldOut_ = false;
    event("shop", "\"slot\":" + std::to_string(slot) + "," + partyJson(g_));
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
