// The field's fixed tables: what a step on a slot raises (triggers), what
// Enter on a slot does (signs), what each event does (map changes and
// scenes), the lasting map changes, the breakable walls, and every other way
// the hero arrives on a start position. The field code and the world check
// read the same rows.
#pragma once
#include <optional>
#include <span>
#include <vector>

#include "core/vocabulary.h"

namespace lv {

struct GameState;

// --- Conditions on story values ------------------------------------------------
enum class Var { None, PartySize, MapSwitch, BossBeaten, QuestFlag, CrystalHeld };

// `var`[index] == value; Var::None always holds. Two tests are joined by "and".
struct Test {
  Var var = Var::None;
  int index = 0;
  int value = 0;
};
struct Cond {
  Test a{}, b{};
};
bool holds(const Cond& c, const GameState& g);

// --- Triggers: a step onto a slot raises an event -----------------------------
// The setters that do more than store their event number.
enum class Setter {
  Plain,
  遊園地前へ,        // 13; warpCount rises to 4
  海岸へ1,           // 18; to 5
  氷の洞窟へ,        // 105; to 8
  スカイタウンへ,    // 113; to 9
  最後の城前へ,      // 135; to 10
  ワープした,        // 111 or 112 by mapSwitch[kWarpTarget]
  エレベーター使った,   // 124 + mapSwitch[kTowerElevatorFloor] when 0..3
  エレベーター2使った,  // 141 + mapSwitch[kCastleElevatorFloor] when 0..4
};

struct TriggerRow {
  int map;
  int firstSlot, lastSlot;  // slots joined by a dash share the row
  int event;                // for the conditional setters: the first event they raise
  Setter setter = Setter::Plain;
  Cond cond{};              // the row applies only while this holds
  int setSwitch = -1;       // mapSwitch[setSwitch] = setValue before the event is raised
  int setValue = 0;
};
std::span<const TriggerRow> triggerTable();
// Every event a row can raise (several for the warp pad and the elevators).
std::vector<int> eventsOf(const TriggerRow& row);

// --- Signs: Enter on the slot in front of the hero ---------------------------
enum class SignKind {
  Chest,          // number = chest 1..22; only while still closed
  Text,           // text
  TextBySwitch,   // text while mapSwitch[number] = 0, else text2
  ScenarioLine,   // number = page, line = line of the scenario text
  ServiceScene,   // number = service scene; ends
  StoryScene,     // number = story scene; ends
  WarpMachine,    // map 36's machine (toggles mapSwitch[kWarpTarget])
  TowerPanel,     // the tower elevator: no power -> scenario line 9 of page 14; ends
  CastlePanel,    // the castle elevator; ends
  NamePlate,      // number = 53 or 54: the plate's name from the word files
};

struct SignRow {
  int map;
  int slot;
  SignKind kind;
  int number = 0;
  const char* text = nullptr;   // key of the words in text\field.txt
  const char* text2 = nullptr;  // the same for the switched words
  int line = 0;
  Cond cond{};
  int setSwitch = -1;  // mapSwitch[setSwitch] = setValue first
  int setValue = 0;
};
std::span<const SignRow> signTable();
// text\field.txt into g.texts: the words of every sign row's text keys and
// the field's other fixed words. Throws AssetError naming the file (and line).
void fieldWordsData(GameState& g);
// Whether running the row ends the sign scan at once.
bool endsScan(const SignRow& row);

// --- Lasting changes re-applied after loading a map ---------------------------
enum class Flag { ChestOpened, WallBroken, MapSwitch };

struct LastingChange {
  int map;
  Flag flag;
  int index;  // entry of the flag array; counts only when it is 1
  int slot;
  int tile;
};
std::span<const LastingChange> lastingChanges();

// --- Breakable walls: the second member's art, wall k at a slot -------------
struct BreakableWall {
  int k;
  int map;
  int slot;
};
std::span<const BreakableWall> breakableWalls();

// --- The event table: what each event does once the field has closed --------
enum class Action { None, Map, StoryScene, ServiceScene };

struct Outcome {
  Action action = Action::None;
  int number = 0;      // map number, or scene number
  int start = 0;       // start position on the map
  bool music = false;  // restart the map's music
  std::optional<Facing> facing{};  // none keeps the hero's facing
  bool boatOff = false;  // boatState = 0 before loading
};

struct EventRow {
  int event;
  const char* name;
  Cond cond{};       // Var::None: `then` always
  Outcome then{};
  Outcome otherwise{};
};
std::span<const EventRow> eventTable();
const EventRow* findEvent(int event);
// What the event does in the state g.
const Outcome& outcomeOf(const EventRow& row, const GameState& g);

// --- Other arrivals: scenes, services and warps that put the hero on a start --
struct Arrival {
  int map;
  int start;
  const char* who;
};
std::span<const Arrival> otherArrivals();

// --- Story gates the maps must keep -------------------------------------------
// While the map's lasting changes are not applied (walls standing, bridge up),
// `slot` must not be reachable on foot or by boat from the `fromStarts`, and
// the `freeSlots` must stay reachable (or, for signs, faceable) from them.
struct Gate {
  int map;
  int slot;
  std::vector<int> fromStarts;  // the arrivals on the near side of the gate
  std::vector<int> freeSlots;
  const char* why;
};
std::span<const Gate> storyGates();

// Ways the story needs before the hero can call the boat (his art needs four
// golden statues, from the castle): from `fromStarts`, the `slots` must be
// reachable (or faceable) on foot, with the lasting changes undone.
struct FootRoute {
  int map;
  std::vector<int> fromStarts;
  std::vector<int> slots;
};
std::span<const FootRoute> footRoutes();

// Tiles with a fixed role.
inline constexpr int kOpenedChestTile = 80;
inline constexpr int kRuinFloorTile = 67;
inline constexpr int kTowerFloorTile = 75;
inline constexpr int kBridgeTileA = 84;
inline constexpr int kBridgeTileB = 88;
inline constexpr int kBareWallTile = 101;  // answers with the bare-wall words

}  // namespace lv
