// The player: the bot's memory of the run and its choice of the next key,
// one call a tick. It follows the route (plan.h), walks (walk.h), fights
// (battle.h), shops (shop.h), rests, saves and trains, and writes the run
// log (runlog.h). The members are defined by concern:
//   player.cpp        the loop, the battle watch, the menus and the battle's lists
//   player_field.cpp  the route on the field: waypoints, walking, doors, boat, walls
//   player_rest.cpp   mending, rest trips, training, saves and reloads
//   player_shop.cpp   shop visits, selling, buying and putting gear on
#pragma once
#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "driver.h"
#include "plan.h"
#include "policy.h"
#include "runlog.h"
#include "shop.h"
#include "walk.h"

namespace bot {

// A battle as the run log records it.
struct Battle {
  long startTick = 0;
  double startClock = 0;
  int kind = 0;  // 0 random, k scripted battle k
  int map = 0;
  int turns = 0;
  std::string foes;
  long exp = 0;  // the party's experience when it began
};

class Player {
 public:
  Player(Driver& d, std::filesystem::path out, QuizBook quiz);

  // Plays until the staff roll has run and the program closed itself, the
  // goal milestone is reached, the tick budget is spent or the bot is stuck;
  // 0 when finished, 3 when it stopped short.
  int play(long maxTicks, unsigned seed, const std::string& goal);
  // Development only: the game folder holds the saves of an earlier honest
  // run; the title loads save 1 and the route goes on at `waypoint`.
  void resumeAt(std::size_t waypoint) {
    saves_[0] = SaveSlot{waypoint, 0, true, 0};
    resumed_ = true;
    wantSave_ = false;
  }

 private:
  // The mode and the facing as numbers, as the dump shows them.
  int mode() const { return static_cast<int>(g_.gameMode); }
  int facing() const { return static_cast<int>(g_.facing); }

  // --- player.cpp: the loop, the log, the menus -----------------------------
  void event(const std::string& kind, const lv::Json& fields) { log_.event(kind, fields); }
  void milestone(const std::string& name);
  void watchBattle();
  void step();
  void onMenu();
  void moveCursor(int current, int wanted, const char* less, const char* more);
  void onBattleCommand();
  void onTarget();
  void onSpellList();
  void onBattleItems();
  void onQuiz();

  // --- player_field.cpp: the route on the field ------------------------------
  void onField();
  void finishWaypoint();
  void approach(const Waypoint& w);
  void learnDoor();
  // One step on the way to `map` by the ways known (riding an elevator
  // where it is one); false if there is none.
  bool goToward(int map);
  // One step toward a slot; `door`: the slot leads to another map (learn where).
  bool walkToSlot(int slot, bool door = true);
  // The way lies over water: call the boat with the hero's art.
  bool callBoat(const std::vector<Cell>& goals);
  // The way is shut: the reachable standing slot cell that shows a cracked
  // wall nearest the goal (failing that, any standing slot cell) is taken for
  // a wall, and the second member's art is used on it.
  bool breakWall(int tx, int ty);
  int firstMove(const std::vector<Cell>& goals, bool water) { return bot::firstMove(g_, goals, water, path_); }
  int hopsTo(int map) const { return wayTo(g_, doors_, map).hops; }
  // The slot to step on next to get to `map`, by the ways walked so far; -1 if unknown.
  int doorToward(int map) const { return wayTo(g_, doors_, map).firstDoor; }

  // --- player_rest.cpp: mending, rests, training, saves ----------------------
  bool tryFieldHeal(double below = 0.5);
  bool tryFieldCure();
  bool useFromBag(int id, int member);
  bool castOnField(int caster, int row, int target);
  bool restPlaceHere() const;
  void onRest();
  void trainAfterDefeat();
  bool train();
  bool prepare(const Waypoint& w);
  // What the maps gave since the boss before last.
  Yields lateYields() const;
  // The map to train on before a stretch ahead: of the maps with foes that
  // the route has passed and the ways known reach, the one whose battles
  // gave most experience a tick since the boss before last; -1 when none
  // has been won on enough.
  int bestGround() const;
  // {"yields":{map:[experience a thousand ticks, victories],...}}, for the log.
  lv::Json yieldJson() const;
  void grindStep();
  // Training with no bed found from here.
  bool stranded() const { return grindToLevel_ > g_.level[0] && restUnknownAt_ == doors_.size() + 1; }
  void onLoadList();
  void onSaveList();

  // --- player_shop.cpp: shops and gear ---------------------------------------
  bool goShopping();
  bool wearFoundGear();
  void onShopMenu();
  void onShopGoods();
  void onSellList();
  bool needStatue() const { return bot::needStatue(g_, route_, next_); }

  Driver& d_;
  const lv::GameState& g_;
  std::filesystem::path out_;
  QuizBook quiz_;
  const std::vector<Waypoint>& route_;
  RunLog log_;

  // The route.
  std::size_t next_ = 0;   // the waypoint being worked on
  bool acted_ = false;     // its key has been pressed
  int retries_ = 0;
  int stuck_ = 0;
  std::string goal_;
  bool goalReached_ = false;
  bool endingSeen_ = false;  // the staff roll has begun

  // Walking and the ways between maps: (map, slot) -> the map it led to.
  PathScratch path_;
  Doors doors_;
  int lastStepMap_ = 0, lastStepSlot_ = -1;
  int elevatorFloor_ = -1;  // the row the open floor panel is to take, -1: the waypoint's
  std::map<int, int> boatCalls_;  // calls of the boat by map
  std::map<int, int> wallTries_;  // uses of the art by map (the tower alone has fourteen walls)
  std::map<std::pair<int, int>, int> wallsTried_;  // times the art was used on (map, slot)

  // Saves and reloads: the three slots as the bot remembers them (policy.h).
  SaveSlots saves_{};
  int saveSlot_ = 0;    // the slot the open save list writes
  int loadSlot_ = -1;   // the slot the title's file list loads; -1 none
  int loadedFrom_ = -1;  // the slot the play goes on from, until the next save
  bool wantSave_ = true;  // right after the opening, so that a defeat never means a new game
  int defeats_ = 0;
  bool titleDone_ = false;
  bool resumed_ = false;     // a development run started from saves, not a first start

  // Training.
  int grindToLevel_ = 0;   // grind until the hero reaches this level
  int grindSavedLevel_ = 0;  // the hero's level at the last save while training
  long grindStartTick_ = -1;
  double grindStartClock_ = 0;
  int grindDir_ = 0;
  bool pendingGrind_ = false;
  int lossStreak_ = 0, lastLossLevel_ = 0;
  int retreatMap_ = 0;  // the map to train on when the current one is too hard; -1 none
  std::string grindWhy_;       // why it trains where it does, for the log
  Yields yields_;              // what each map's battles gave since the last boss
  Yields earlierYields_;       // and between the boss before last and the last boss
  std::set<std::size_t> prepared_;  // waypoints trained for (see trainingBefore)
  int lastBossLevel_ = 0;   // the hero's level at the last boss won
  int lastLostKind_ = 0;

  // Rest trips.
  bool resting_ = false;
  bool returning_ = false;  // rested: on the way back to the route
  long restStart_ = 0;
  std::size_t restUnknownAt_ = 0;  // doors known when no rest place could be found, +1
  int restUnknownMap_ = 0;         // and the map it was looked for from (a warp leads elsewhere)
  long restUnknownTick_ = 0;       // and when
  long healBlockedUntil_ = 0;   // no field healing tried before this tick

  // The open menu's purpose.
  enum class Intent { None, Save, Art, Warp, Heal, Items } intent_ = Intent::None;
  int intentMember_ = 0, intentSpell_ = 0, intentTarget_ = 0;
  int whoPresses_ = 0;          // keys pressed in the member choice for one intent
  // Items to take from the bag for a member: equipment bought and not yet
  // worn, cures and potions to use on the field: (item, member).
  BagQueue fromBag_;
  int bagPresses_ = 0;  // keys pressed on the bag's list for its first item
  int nameKeys_ = 0;
  int setupDowns_ = 0;

  // Shops: the gold held at the last visit, by (map, slot).
  std::map<std::pair<int, int>, int> shopVisits_;
  std::set<std::pair<int, int>> statueTried_;
  ShoppingList shoppingList_;  // still to buy in the open shop
  bool shopPlanned_ = false;
  bool portDone_ = false;  // left the port's shop: leave the port too
  bool soldOut_ = false;  // the old gear is sold on this visit
  int sellPresses_ = 0;
  std::map<int, int> wearTries_;  // tries to put it on, by item
  bool shopping_ = false;
  int shopSlot_ = -1;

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
};

}  // namespace bot
