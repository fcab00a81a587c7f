#include "walk.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <queue>

#include "core/game_state.h"
#include "plan.h"

namespace bot {

bool walkable(const lv::GameState& g, int x, int y, bool water) {
  if (x < 0 || y < 0 || x >= lv::kGridSize - 1 || y >= lv::kGridSize - 1) return false;
  const int tile = std::clamp(g.tileMap[y][x], 0, lv::kMaxTileValue - 1);
  const int a = g.tileAttr[tile];
  if (a == 1) return false;
  if (a == 3) return water || g.boatState >= 1;
  return true;
}

bool isSlotCell(const lv::GameState& g, int x, int y) {
  for (int s = 0; s < lv::kSlotCount - 1; ++s)
    if (g.slotX[s] == x && g.slotY[s] == y && (x != 0 || y != 0)) return true;
  return false;
}

std::vector<Cell> sidesOf(const lv::GameState& g, int x, int y) {
  std::vector<Cell> sides;
  for (int dir = 0; dir < 4; ++dir)
    if (walkable(g, x - kDx[dir], y - kDy[dir], false)) sides.emplace_back(x - kDx[dir], y - kDy[dir]);
  return sides;
}

int firstMove(const lv::GameState& g, const std::vector<Cell>& goals, bool water, PathScratch& scratch) {
  // Shortest walk from the goals back to the hero, so the answer is the
  // hero's first step. A slot cell on the way (a door, a shop, a scene)
  // costs more than any detour: the walk crosses one only where there is no
  // other way, and then as few as it can.
  constexpr int kSlotCost = 100000;
  const int n = lv::kGridSize - 1;
  const auto at = [n](int x, int y) { return static_cast<std::size_t>(y * n + x); };
  std::vector<int>& dist = scratch.dist;
  dist.assign(static_cast<std::size_t>(n * n), -1);
  using Entry = std::pair<int, std::size_t>;  // (cost, cell)
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  for (auto [x, y] : goals) {
    if (x < 0 || y < 0 || x >= n || y >= n) continue;
    dist[at(x, y)] = 0;
    open.emplace(0, at(x, y));
  }
  std::vector<char>& slotCell = scratch.slotCell;
  slotCell.assign(static_cast<std::size_t>(n * n), 0);
  for (int s = 0; s < lv::kSlotCount - 1; ++s) {
    const int x = g.slotX[s], y = g.slotY[s];
    if ((x != 0 || y != 0) && x >= 0 && y >= 0 && x < n && y < n) slotCell[at(x, y)] = 1;
  }
  const int hx = g.playerX, hy = g.playerY;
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
      if (!hero && !walkable(g, px, py, water)) continue;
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

Way wayTo(const lv::GameState& g, const Doors& doors, int map) {
  // Breadth-first over the maps, remembering the first door taken. An
  // elevator's door leads to every floor its panel takes now, whatever the
  // door led to when it was last walked through.
  std::map<int, Way> ways{{g.mapNo, Way{0, -1, -1}}};
  std::deque<int> open{g.mapNo};
  const auto reach = [&](int m, int to, int door, int floor) {
    if (ways.count(to)) return;
    const Way& at = ways[m];
    ways[to] = m == g.mapNo ? Way{1, door, floor} : Way{at.hops + 1, at.firstDoor, at.floor};
    open.push_back(to);
  };
  while (!open.empty()) {
    const int m = open.front();
    open.pop_front();
    if (m == map) return ways[m];
    if (const Elevator* e = elevatorOn(m)) {
      for (int row = 0; row < 5; ++row)
        if (floorOpen(g, *e, row) || (row == floorAt(g, *e) && e->floors[row] != 0))
          reach(m, e->floors[row], e->door, row == floorAt(g, *e) ? -1 : row);
      continue;
    }
    for (const auto& [from, to] : doors)
      if (from.first == m) reach(m, to, from.second, -1);
  }
  return Way{};
}

void learnDoor(const lv::GameState& g, Doors& doors, int from, int slot) {
  if (g.mapNo == from) {  // a scene or a shop, not a door (or a door that is shut yet)
    doors.erase({from, slot});
    return;
  }
  doors[{from, slot}] = g.mapNo;
  // The way back is the door the hero arrived beside.
  int best = -1, bestDist = 3;
  for (int s = 0; s < lv::kSlotCount - 1; ++s) {
    if (g.slotX[s] == 0 && g.slotY[s] == 0) continue;
    const int dist = std::abs(g.slotX[s] - g.playerX) + std::abs(g.slotY[s] - g.playerY);
    if (dist < bestDist) bestDist = dist, best = s;
  }
  if (best >= 0 && !doors.count({g.mapNo, best})) doors[{g.mapNo, best}] = from;
}

}  // namespace bot
