/*
 * Flood-fills the game's maps over their tile attributes and compares what the hero can reach with
 * what the event, trigger, sign, wall and gate tables ask for. readWorld gathers raw file bytes.
 * checkWorld, checkRoutes and checkArrivals then each parse those bytes afresh through loadMaps
 * and return one line of text per failure, so an empty result means the check found nothing. The
 * parsed maps keep a pointer to the caller's failure list and append to it directly. mapNeeds
 * needs no map files: it turns the same tables into a readable list of requirements per map.
 */
#include "world_check.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "field/field_tables.h"
#include "field/map_files.h"
#include "core/game_state.h"

namespace lv::world {
namespace {

// checkMap wants reachable cells to keep this distance from the grid's edge, so columns 12 to
// kGridSize - 13 pass. Its failure text spells out 12 and 9 again, so a change here needs one
// there too.
constexpr int kMarginCols = 12, kMarginRows = 9;
// Direction d runs 0 up, 1 right, 2 down, 3 left, with y growing downwards. checkArrivals indexes
// these arrays with toInt of a facing and names them through kFacing, so the order must stay the
// same in all three.
constexpr int kDx[] = {0, 1, 0, -1}, kDy[] = {-1, 0, 1, 0};

// Gives false, leaving `out` untouched, when the file cannot be opened. Binary mode keeps the
// "\r\n" line ends as they are on disk.
bool readBytes(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

using Cell = std::pair<int, int>;

// One loaded map set and what the tables ask of it.
struct Map {
  int n = 0;
  // Held by pointer, so moving a Map into the container hands over the state instead of copying
  // it.
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  // The counts that readEventFile and readStartFile returned. They are the upper bounds for slot()
  // and start().
  int slots = 0, starts = 0;
  // Borrowed from the caller: the list must outlive this Map.
  std::vector<std::string>* out = nullptr;

  // With n = 13 and where = "slot 3" the line begins "map 13 slot 3: "; an empty `where` gives
  // "map 13: ". It can be const because it changes only the list pointed to.
  void fail(const std::string& where, const std::string& why) const {
    out->push_back("map " + std::to_string(n) + (where.empty() ? "" : " " + where) + ": " + why);
  }
  // Neither this nor start() checks its index, so callers compare s with `slots` or `starts`
  // first. Cells are (column, row).
  Cell slot(int s) const { return {g->slotX[s], g->slotY[s]}; }
  Cell start(int s) const { return {g->startX[s], g->startY[s]}; }
  // Takes the tiles as a parameter so one map can be asked about in its loaded state or with
  // changes applied. Off the grid counts as attribute 1, a wall, which stops a flood fill at the
  // edge without a test of its own. Tiles are indexed row first.
  int attr(const Arr2<int, kGridSize - 1, kGridSize - 1>& tiles, int x, int y) const {
    if (x < 0 || y < 0 || x >= kGridSize || y >= kGridSize) return 1;
    return g->tileAttr[tiles[y][x]];
  }
};

// Attribute 1 is a wall and 3 is water; a value outside 0, 2, 3 and 4 blocks the hero in both
// tests.
bool onFoot(int a) { return a == 0 || a == 2 || a == 4; }
bool passable(int a) { return onFoot(a) || a == 3; }  // water with the boat

// Slots past the end of the event file are skipped here because checkMap reports them. Being a
// set, it holds a cell shared by two slots once.
std::set<Cell> triggerCells(const Map& m) {
  std::set<Cell> cells;
  for (const TriggerRow& row : triggerTable())
    if (row.map == m.n)
      for (int s = row.firstSlot; s <= row.lastSlot && s < m.slots; ++s) cells.insert(m.slot(s));
  return cells;
}

// Cells reachable on foot or by boat from `from`; a trigger cell is entered
// but not left (stepping on it changes the map or starts a scene).
std::set<Cell> reachable(const Map& m, const Arr2<int, kGridSize - 1, kGridSize - 1>& tiles,
                         const std::vector<Cell>& from, bool boat = true) {
  // Trigger cells do appear in the result, so callers can ask whether a trigger was reached; the
  // walk just does not continue beyond them.
  const std::set<Cell> triggers = triggerCells(m);
  // The seeds go in without a look at their attribute, so a start placed on a wall still spreads
  // to its neighbours. With no seeds the result is empty.
  std::set<Cell> seen(from.begin(), from.end());
  std::deque<Cell> todo(from.begin(), from.end());
  while (!todo.empty()) {
    const auto [x, y] = todo.front();
    todo.pop_front();
    // A seed that is itself a trigger is exempt: the hero has arrived there and may walk off.
    if (triggers.count({x, y}) && std::find(from.begin(), from.end(), Cell{x, y}) == from.end()) continue;
    for (int d = 0; d < 4; ++d) {
      const Cell next{x + kDx[d], y + kDy[d]};
      const int a = m.attr(tiles, next.first, next.second);
      // Testing `seen` before queueing lets a cell in at most once, which is what ends the loop.
      if (seen.count(next) || !(boat ? passable(a) : onFoot(a))) continue;
      seen.insert(next);
      todo.push_back(next);
    }
  }
  return seen;
}

// Used for things that are examined from beside them. The cell itself may be a wall: for a chest
// at (20, 15) it is enough that, say, (20, 16) was reached.
bool faceable(const Cell& c, const std::set<Cell>& reach) {
  for (int d = 0; d < 4; ++d)
    if (reach.count({c.first + kDx[d], c.second + kDy[d]})) return true;
  return false;
}

std::string at(const Cell& c) {
  return "(" + std::to_string(c.first) + ", " + std::to_string(c.second) + ")";
}

// Start positions that something sends the hero to, with who sends him.
std::map<int, std::string> wantedStarts(int n) {
  // Keyed by start position. emplace keeps the first entry, so when an event and another arrival
  // share a start, the event is the one named in messages.
  std::map<int, std::string> wanted;
  for (const EventRow& row : eventTable())
    for (const Outcome* o : {&row.then, &row.otherwise})
      if (o->action == Action::Map && o->number == n)
        wanted.emplace(o->start, "event " + std::to_string(row.event) + " " + row.name);
  for (const Arrival& a : otherArrivals())
    if (a.map == n) wanted.emplace(a.start, a.who);
  return wanted;
}

// Slots that a table names for map n, with the table.
std::map<int, std::string> wantedSlots(int n) {
  // As with the starts, the first table to name a slot wins, here in the order triggers, signs,
  // lasting changes, walls. Slot numbers are not limited to what the event file holds, since
  // finding those that exceed it is the purpose.
  std::map<int, std::string> wanted;
  for (const TriggerRow& row : triggerTable())
    if (row.map == n)
      for (int s = row.firstSlot; s <= row.lastSlot; ++s)
        wanted.emplace(s, "the trigger of event " + std::to_string(row.event));
  for (const SignRow& row : signTable())
    if (row.map == n) wanted.emplace(row.slot, "the sign table");
  for (const LastingChange& c : lastingChanges())
    if (c.map == n) wanted.emplace(c.slot, "the lasting-change table");
  for (const BreakableWall& w : breakableWalls())
    if (w.map == n) wanted.emplace(w.slot, "breakable wall " + std::to_string(w.k));
  return wanted;
}

using Tiles = Arr2<int, kGridSize - 1, kGridSize - 1>;

// The map as play can leave it: every wall broken, every chest open, the bridge down.
std::unique_ptr<Tiles> openedTiles(const Map& m) {
  // A copy, because the checks also need the loaded tiles with the walls still standing.
  auto opened = std::make_unique<Tiles>(m.g->tileMap);
  // Broken walls come from this table as well; breakableWalls() itself carries no tile to apply
  // here. If two rows name the same slot, the later one stands.
  for (const LastingChange& c : lastingChanges())
    if (c.map == m.n && c.slot < m.slots) (*opened)[m.slot(c.slot).second][m.slot(c.slot).first] = c.tile;
  return opened;
}

// Index errors are reported first; the later steps skip those slots and starts, so one bad number
// does not read outside the loaded positions.
void checkMap(Map& m) {
  const int n = m.n;
  GameState& g = *m.g;
  if (g.mapNo != n) m.fail("", "the event file says map " + std::to_string(g.mapNo));
  for (const auto& [s, who] : wantedSlots(n))
    if (s >= m.slots)
      m.fail("slot " + std::to_string(s), "named by " + who + ", but the event file has " +
                                               std::to_string(m.slots) + " slots");
  for (const auto& [s, who] : wantedStarts(n))
    if (s >= m.starts)
      m.fail("start " + std::to_string(s), "used by " + who + ", but the start file has " +
                                                std::to_string(m.starts) + " positions");

  const auto opened = openedTiles(m);

  std::vector<Cell> starts;
  for (int s = 0; s < m.starts; ++s) starts.push_back(m.start(s));
  // Walks from all starts at once, so a cell counts if at least one start leads to it. Whether
  // each single arrival can get to the exits is left to checkRoutes.
  const std::set<Cell> reach = reachable(m, *opened, starts);
  const std::set<Cell> triggers = triggerCells(m);

  for (int s = 0; s < m.starts; ++s) {
    const Cell c = m.start(s);
    const std::string where = "start " + std::to_string(s);
    // Judged on the loaded tiles and without the boat: the cell must be standable before any
    // lasting change is made.
    if (!onFoot(m.attr(g.tileMap, c.first, c.second)))
      m.fail(where, "at " + at(c) + " is no cell to stand on");
    if (triggers.count(c)) m.fail(where, "at " + at(c) + " is itself a trigger: arriving there sends the hero on");
    bool way = false;
    // The way out is judged on the opened tiles, and water counts, so a start shut in only by a
    // breakable wall passes.
    for (int d = 0; d < 4; ++d)
      way = way || passable(m.attr(*opened, c.first + kDx[d], c.second + kDy[d]));
    if (!way) m.fail(where, "at " + at(c) + ": the hero cannot walk away from it");
  }
  for (const TriggerRow& row : triggerTable()) {
    if (row.map != n) continue;
    for (int s = row.firstSlot; s <= row.lastSlot && s < m.slots; ++s) {
      const Cell c = m.slot(s);
      const std::string where = "slot " + std::to_string(s);
      // The wall test comes first because a trigger on a wall is also unreached; the else keeps
      // that to one message.
      if (!passable(m.attr(*opened, c.first, c.second)))
        m.fail(where, "trigger of event " + std::to_string(row.event) + " at " + at(c) + " lies on a wall");
      else if (!reach.count(c))
        m.fail(where, "trigger of event " + std::to_string(row.event) + " at " + at(c) +
                          " cannot be reached from any start position");
    }
  }
  for (const SignRow& row : signTable())
    if (row.map == n && row.slot < m.slots && !faceable(m.slot(row.slot), reach))
      m.fail("slot " + std::to_string(row.slot),
             "sign or chest at " + at(m.slot(row.slot)) + " cannot be faced from a reachable cell");
  for (const BreakableWall& w : breakableWalls()) {
    if (w.map != n || w.slot >= m.slots) continue;
    const Cell c = m.slot(w.slot);
    const std::string where = "slot " + std::to_string(w.slot);
    // A wall is tested in both states: attribute 1 as loaded, then passable once its lasting
    // change is applied. A wall without a row in that table fails the second test.
    if (m.attr(g.tileMap, c.first, c.second) != 1)
      m.fail(where, "breakable wall " + std::to_string(w.k) + " at " + at(c) + " is no wall before it breaks");
    if (!passable(m.attr(*opened, c.first, c.second)))
      m.fail(where, "breakable wall " + std::to_string(w.k) + " at " + at(c) + " stays a wall when broken");
    if (!faceable(c, reach))
      m.fail(where, "breakable wall " + std::to_string(w.k) + " at " + at(c) + " cannot be faced");
  }
  int tooNear = 0;
  Cell first{};
  // Cells come in order of column, then row, so `first` is the leftmost offender. The cells are
  // summed into one line, as a misplaced room could otherwise give hundreds.
  for (const Cell& c : reach)
    if (c.first < kMarginCols || c.second < kMarginRows || c.first > kGridSize - 1 - kMarginCols ||
        c.second > kGridSize - 1 - kMarginRows) {
      if (tooNear++ == 0) first = c;
    }
  if (tooNear > 0)
    m.fail("", std::to_string(tooNear) + " reachable cells, first " + at(first) +
                   ", lie closer than 12 columns or 9 rows to the grid's edge");

  // Gates use the loaded tiles with the boat allowed. The gate's slot must stay out of reach,
  // while its free slots must be reached or at least faced, so a wall that closes off too much is
  // caught too.
  for (const Gate& gate : storyGates()) {
    if (gate.map != n) continue;
    std::vector<Cell> from;
    for (int s : gate.fromStarts)
      if (s < m.starts) from.push_back(m.start(s));
    const std::set<Cell> near = reachable(m, g.tileMap, from);
    if (gate.slot < m.slots && near.count(m.slot(gate.slot)))
      m.fail("slot " + std::to_string(gate.slot),
             std::string("reachable on foot or by boat with the lasting changes undone: ") + gate.why);
    for (int s : gate.freeSlots)
      if (s < m.slots && !near.count(m.slot(s)) && !faceable(m.slot(s), near))
        m.fail("slot " + std::to_string(s), "cut off by the gate of slot " + std::to_string(gate.slot));
  }
  for (const FootRoute& route : footRoutes()) {
    if (route.map != n) continue;
    std::vector<Cell> from;
    for (int s : route.fromStarts)
      if (s < m.starts) from.push_back(m.start(s));
    // The last argument turns the boat off, so water stops this walk.
    const std::set<Cell> walk = reachable(m, g.tileMap, from, false);
    for (int s : route.slots)
      if (s < m.slots && !walk.count(m.slot(s)) && !faceable(m.slot(s), walk))
        m.fail("slot " + std::to_string(s),
               "cannot be reached on foot, but the story needs it before the boat");
  }
}

}  // namespace

// Parses nothing and reports nothing; format errors come out later in loadMaps.
World readWorld(const std::string& gameDir) {
  World w;
  readBytes(gameDir + "/map/attr.", w.attr);
  for (int n = 1; n <= 55; ++n) {
    const std::string base = gameDir + "/map/data/";
    const std::string id = std::to_string(n);
    MapFiles f;
    // Without its map file a number is left out of the world. A missing event or start file only
    // leaves its string empty, and the map is still added.
    if (!readBytes(base + "map" + id + ".", f.map)) continue;
    readBytes(base + "event" + id + ".", f.event);
    readBytes(base + "st_pos" + id + ".", f.start);
    w.maps.emplace(n, std::move(f));
  }
  return w;
}

namespace {

// Reads every map set of the world; a file that does not read is a failure.
std::map<int, Map> loadMaps(const World& w, std::vector<std::string>& out) {
  // Only maps whose three files all read are returned; the others leave a line in `out`.
  std::map<int, Map> maps;
  // The attribute table is shared by all maps, so it is read once and copied into each state
  // below.
  FieldState attrs;
  try {
    readAttrFile(attrs, "map\\attr.", w.attr);
  } catch (const AssetError& e) {
    out.push_back(e.what());
    // Without attributes no tile can be judged, so the result is empty and the checks have no maps
    // to walk.
    return maps;
  }
  for (const auto& [n, files] : w.maps) {
    Map m;
    m.n = n;
    m.out = &out;
    m.g->tileAttr = attrs.tileAttr;
    const std::string id = std::to_string(n);
    try {
      readMapFile(*m.g, "map" + id + ".", files.map);
      m.slots = readEventFile(*m.g, "event" + id + ".", files.event);
      m.starts = readStartFile(*m.g, "st_pos" + id + ".", files.start);
    } catch (const AssetError& e) {
      m.fail("", e.what());
      // Drops the half-read map, so later checks do not work on partial data. checkRoutes will
      // then say it was not built if a route leads there.
      continue;
    }
    maps.emplace(n, std::move(m));
  }
  return maps;
}

// Scenes and services raised by an event that end on another map than the
// event's own (the scene-end rows of the other arrivals, with their cause).
struct SceneHop {
  // The source event; `map` and `start` are where the scene leaves the hero.
  int event;
  int map, start;
};
// These hops are not in the event rows as Map outcomes, so exitsOf would miss them. {59, 19, 0}
// makes the trigger slots of event 59 count as exits to map 19, start 0.
constexpr SceneHop kSceneHops[] = {
    {59, 19, 0},   // battle 2 won: scene 13 loads the tower top
    {65, 21, 0},   // the ticket paid: scene 14 loads the park
    {77, 24, 0},   // the first port's boat lands on the island
    {81, 23, 1},   // the second port's boat lands on the coast (scene 22 too)
    {87, 46, 0},   // the sealed door opens with the four crystals
    {95, 30, 0},   // scene 25 opens the power station
    {100, 32, 0},  // battle 4 won: the crystal room
    {102, 31, 1},  // battle 5 won: scene 28 loads the building
    {148, 54, 0},  // battle 7 won: scene 40 loads the door of the last room
};

// Trigger slots on map n that can send the hero to another map (or to a scene
// that does), and where they can send him.
std::vector<std::pair<int, std::vector<std::pair<int, int>>>> exitsOf(int n) {
  // Each slot of a row gets the destinations of all the row's events, both branches included,
  // because which one fires depends on the state of play. Slot numbers are not checked against the
  // event file; callers do that.
  std::vector<std::pair<int, std::vector<std::pair<int, int>>>> exits;
  for (const TriggerRow& row : triggerTable()) {
    if (row.map != n) continue;
    std::vector<std::pair<int, int>> to;
    for (int e : eventsOf(row)) {
      const EventRow* ev = findEvent(e);
      if (!ev) continue;
      for (const Outcome* o : {&ev->then, &ev->otherwise})
        if (o->action == Action::Map) to.emplace_back(o->number, o->start);
      for (const SceneHop& hop : kSceneHops)
        if (hop.event == e) to.emplace_back(hop.map, hop.start);
    }
    // A row that stays on the map is no exit.
    if (to.empty()) continue;
    for (int s = row.firstSlot; s <= row.lastSlot; ++s) exits.emplace_back(s, to);
  }
  return exits;
}

// Slots that only the boat reaches: the tower basement's hatch on its islet.
struct BoatOnly {
  int map;
  std::vector<int> slots;
  std::vector<int> fromStarts;
};
// On map 13, slots 3 to 6 must not be reached on foot from starts 0 and 1.
const BoatOnly kBoatOnly[] = {{13, {3, 4, 5, 6}, {0, 1}}};

// Lasting changes that must all be made before a slot opens: the harpy
// tower's three barriers (one per switch) before the harpy's door.
struct AllOf {
  int map;
  int slot;
  int fromStart;
};
// Map 44, slot 1, walked to from start 0.
const AllOf kAllOf[] = {{44, 1, 0}};

// What the route needs before the second member's art (walls standing): the
// tower basement's lever, the tower's golden statues and its stairs up.
struct BeforeTheArt {
  int map;
  int fromStart;
  std::vector<int> slots;
};
// {14, 0, {0, 2}} asks that slots 0 and 2 of map 14 be reached or faced from start 0.
const BeforeTheArt kBeforeTheArt[] = {
    {14, 0, {0, 2}}, {15, 0, {1}}, {16, 0, {1, 2, 3}}, {17, 0, {1}}, {18, 0, {1}}};

}  // namespace

std::vector<std::string> checkWorld(const World& w) {
  std::vector<std::string> out;
  // Read failures land in `out` first, then the findings in order of map number.
  std::map<int, Map> maps = loadMaps(w, out);
  for (auto& [n, m] : maps) checkMap(m);
  return out;
}

// Works in two stages: a walk of the whole world by arrivals, then tests of single maps, ending
// with the three small tables above.
std::vector<std::string> checkRoutes(const World& w) {
  std::vector<std::string> out;
  std::map<int, Map> maps = loadMaps(w, out);
  // Built once per map, since the same tiles are walked again for each arrival.
  std::map<int, std::unique_ptr<Tiles>> opened;
  for (const auto& [n, m] : maps) opened.emplace(n, openedTiles(m));

  // Walk the world from the new game's first arrival, map by map.
  std::set<std::pair<int, int>> seen{{1, 0}};
  std::deque<std::pair<int, int>> todo{{1, 0}};
  std::set<int> reached;
  // Queues a pair of map and start only the first time it is seen, so maps that lead to each other
  // do not loop forever.
  auto arrive = [&](int map, int start) {
    if (seen.insert({map, start}).second) todo.emplace_back(map, start);
  };
  while (!todo.empty()) {
    const auto [n, start] = todo.front();
    todo.pop_front();
    const auto it = maps.find(n);
    if (it == maps.end()) {
      out.push_back("map " + std::to_string(n) + ": the route leads here, but the map was not built");
      continue;
    }
    const Map& m = it->second;
    if (start >= m.starts) continue;  // the world check names the missing start
    // Other arrivals have no route of their own in the event table, so they join the queue only
    // once their map has been reached by some other way.
    if (reached.insert(n).second)
      for (const Arrival& a : otherArrivals())  // returns from scenes, shops, warps
        if (a.map == n) arrive(a.map, a.start);
    // From this start alone, with walls open and the boat at hand: only exits this arrival can get
    // to carry the walk on.
    const std::set<Cell> reach = reachable(m, *opened.at(n), {m.start(start)});
    for (const auto& [s, to] : exitsOf(n))
      if (s < m.slots && reach.count(m.slot(s)))
        for (const auto& [map, st] : to) arrive(map, st);
  }
  for (const auto& [n, m] : maps)
    if (!reached.count(n)) m.fail("", "cannot be reached from map 1, start 0, by the event table");

  // From every arrival point, every way out of the map can be walked to.
  for (const auto& [n, m] : maps) {
    // Stricter than the walk above: each wanted start must reach every exit by itself. An exit cut
    // off from one arrival is reported even if another arrival can use it.
    for (const auto& [start, who] : wantedStarts(n)) {
      if (start >= m.starts) continue;
      const std::set<Cell> reach = reachable(m, *opened.at(n), {m.start(start)});
      for (const auto& [s, to] : exitsOf(n))
        if (s < m.slots && !reach.count(m.slot(s)))
          m.fail("slot " + std::to_string(s), "cannot be walked to from start " + std::to_string(start) +
                                                  " (" + who + ")");
    }
  }
  for (const BoatOnly& b : kBoatOnly) {
    const auto it = maps.find(b.map);
    if (it == maps.end()) continue;
    const Map& m = it->second;
    std::vector<Cell> from;
    for (int s : b.fromStarts)
      if (s < m.starts) from.push_back(m.start(s));
    // Uses the loaded tiles without the boat. Only standing on the slot counts here; facing it
    // from the shore is no failure.
    const std::set<Cell> onFootReach = reachable(m, m.g->tileMap, from, false);
    for (int s : b.slots)
      if (s < m.slots && onFootReach.count(m.slot(s)))
        m.fail("slot " + std::to_string(s), "reachable on foot; only the boat should get there");
  }
  for (const BeforeTheArt& need : kBeforeTheArt) {
    const auto it = maps.find(need.map);
    if (it == maps.end() || need.fromStart >= it->second.starts) continue;
    const Map& m = it->second;
    // The boat is allowed here, so only walls and other barriers can stand in the way.
    const std::set<Cell> walk = reachable(m, m.g->tileMap, {m.start(need.fromStart)});
    for (int s : need.slots)
      if (s < m.slots && !walk.count(m.slot(s)) && !faceable(m.slot(s), walk))
        m.fail("slot " + std::to_string(s), "lies behind a breakable wall, but the route needs it before the art");
  }
  for (const AllOf& gate : kAllOf) {
    const auto it = maps.find(gate.map);
    if (it == maps.end() || gate.fromStart >= it->second.starts) continue;
    const Map& m = it->second;
    // Leaves out one change at a time. With three barriers there are three walks, each with the
    // other two open; if one of them gets to the door, that barrier is not needed and the rule is
    // broken.
    for (const LastingChange& kept : lastingChanges()) {
      if (kept.map != m.n || kept.slot >= m.slots) continue;
      // Every change made but this one.
      auto tiles = std::make_unique<Tiles>(m.g->tileMap);
      // Rows are told apart by address, so two with equal contents remain separate. This relies on
      // lastingChanges() giving the same storage on each call.
      for (const LastingChange& c : lastingChanges())
        if (c.map == m.n && c.slot < m.slots && &c != &kept)
          (*tiles)[m.slot(c.slot).second][m.slot(c.slot).first] = c.tile;
      if (gate.slot < m.slots && reachable(m, *tiles, {m.start(gate.fromStart)}).count(m.slot(gate.slot)))
        m.fail("slot " + std::to_string(gate.slot),
               "reachable while slot " + std::to_string(kept.slot) + " is unchanged (its switch off)");
    }
  }
  return out;
}

}  // namespace lv::world

namespace lv::world {

// Looks for arrivals that bounce: the hero is put down facing a slot that leads back to the map he
// came from, so a key still held would return him at once.
std::vector<std::string> checkArrivals(const World& w) {
  static const char* const kFacing[] = {"up", "right", "down", "left"};
  std::vector<std::string> out;
  std::map<int, Map> maps = loadMaps(w, out);
  for (const auto& [a, ma] : maps) {
    const auto openedA = openedTiles(ma);
    std::vector<Cell> starts;
    for (int s = 0; s < ma.starts; ++s) starts.push_back(ma.start(s));
    const std::set<Cell> reach = reachable(ma, *openedA, starts);
    const std::set<Cell> triggers = triggerCells(ma);
    for (const TriggerRow& row : triggerTable()) {
      if (row.map != a) continue;
      for (int e : eventsOf(row)) {
        const EventRow* ev = findEvent(e);
        if (!ev) continue;
        for (const Outcome* o : {&ev->then, &ev->otherwise}) {
          const auto to = maps.find(o->number);
          // `number` is a map only for Action::Map, so the lookup above counts for nothing until
          // this test has passed.
          if (o->action != Action::Map || to == maps.end() || o->start >= to->second.starts) continue;
          const Map& mb = to->second;
          const Cell arrival = mb.start(o->start);
          for (int s = row.firstSlot; s <= row.lastSlot && s < ma.slots; ++s) {
            const Cell slot = ma.slot(s);
            for (int d = 0; d < 4; ++d) {
              // The hero steps onto the slot facing d and keeps that facing
              // unless the event turns him; the held key then walks him on.
              const Cell from{slot.first - kDx[d], slot.second - kDy[d]};
              // The hero must be able to stand on the cell before the slot. A trigger cell will
              // not do, as he would already have been sent on from it.
              if (!reach.count(from) || triggers.count(from)) continue;
              // Say he steps up (d = 0) onto slot (20, 15), so he came from (20, 16). If the event
              // sets no facing and the arrival is (15, 25), he looks at (15, 24), and an exit
              // there that leads back is a failure.
              const int facing = o->facing ? toInt(*o->facing) : d;
              const Cell ahead{arrival.first + kDx[facing], arrival.second + kDy[facing]};
              for (const auto& [u, back] : exitsOf(mb.n)) {
                if (u >= mb.slots || mb.slot(u) != ahead) continue;
                // Any destination on map `a` counts as going back, whatever its start position.
                if (std::none_of(back.begin(), back.end(), [&](const auto& p) { return p.first == a; })) continue;
                ma.fail("slot " + std::to_string(s),
                        "stepped onto facing " + std::string(kFacing[d]) + ", event " + std::to_string(e) +
                            " puts the hero on map " + std::to_string(mb.n) + " start " +
                            std::to_string(o->start) + " facing slot " + std::to_string(u) +
                            ", which sends him straight back");
              }
            }
          }
        }
      }
    }
  }
  return out;
}

namespace {

// {3, 4, 5} becomes "3, 4, 5"; an empty list gives an empty string.
std::string list(const std::vector<int>& v) {
  std::string s;
  for (int x : v) s += (s.empty() ? "" : ", ") + std::to_string(x);
  return s;
}

// Kinds without a case of their own are described as a plain sign.
const char* signWhat(SignKind k) {
  switch (k) {
    case SignKind::Chest: return "a chest (a wall tile, faced)";
    case SignKind::ServiceScene: return "a service (a counter or sign, faced)";
    case SignKind::StoryScene: return "a scene started by examining it (faced)";
    case SignKind::WarpMachine: return "the warp machine (faced)";
    case SignKind::TowerPanel:
    case SignKind::CastlePanel: return "an elevator panel (faced)";
    case SignKind::NamePlate: return "a name plate (faced)";
    default: return "a sign (faced)";
  }
}

}  // namespace

// Writes one Markdown section per map from 1 to 55, including maps the tables do not mention.
// `names` supplies titles, and a number missing from it gets a heading without one.
std::string mapNeeds(const std::map<int, std::string>& names) {
  std::string out;
  for (int n = 1; n <= 55; ++n) {
    std::map<int, std::string> slots;
    // Gathers what several tables say of one slot into one line, joined by "; ". A text already
    // contained in the line is not added again, so two equal rows show once.
    auto add = [&](int s, const std::string& what) {
      std::string& line = slots[s];
      if (line.find(what) == std::string::npos) line += (line.empty() ? "" : "; ") + what;
    };
    for (const TriggerRow& row : triggerTable())
      if (row.map == n) {
        const EventRow* ev = findEvent(row.event);
        // The name is left out when findEvent knows no such event; the number still identifies the
        // trigger.
        const std::string what = "trigger of event " + std::to_string(row.event) +
                                 (ev ? std::string(" ") + ev->name : std::string()) + " (passable, reachable)";
        for (int s = row.firstSlot; s <= row.lastSlot; ++s) add(s, what);
      }
    for (const SignRow& row : signTable())
      if (row.map == n) add(row.slot, signWhat(row.kind));
    for (const LastingChange& c : lastingChanges())
      if (c.map == n) add(c.slot, "becomes tile " + std::to_string(c.tile) + " once play changes it");
    for (const BreakableWall& w : breakableWalls())
      if (w.map == n) add(w.slot, "breakable wall " + std::to_string(w.k) + " (a wall tile, faced)");
    const std::map<int, std::string> starts = wantedStarts(n);
    const auto name = names.find(n);
    out += "### Map " + std::to_string(n) + (name == names.end() ? "" : ": " + name->second) + "\n\n";
    // Looks at slots only: starts, gates and routes may still follow below this line.
    if (slots.empty()) out += "- no slot is named by the tables\n";
    for (const auto& [s, what] : slots) out += "- slot " + std::to_string(s) + ": " + what + "\n";
    for (const auto& [s, who] : starts) out += "- start " + std::to_string(s) + ": " + who + "\n";
    for (const Gate& g : storyGates())
      if (g.map == n)
        out += "- gate: slot " + std::to_string(g.slot) + " out of reach from starts " + list(g.fromStarts) +
               " while the walls stand (" + g.why + ")" +
               (g.freeSlots.empty() ? std::string() : "; slots " + list(g.freeSlots) + " stay reachable") + "\n";
    for (const FootRoute& r : footRoutes())
      if (r.map == n)
        out += "- on foot from starts " + list(r.fromStarts) + ": slots " + list(r.slots) + "\n";
    out += "\n";
  }
  return out;
}

}  // namespace lv::world
