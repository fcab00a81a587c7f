// The world check: every map set against the field's tables. A failure names
// the map, the slot or start position, and the reason.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace lv::world {

struct MapFiles {
  std::string map, event, start;  // the files' bytes
};

struct World {
  std::string attr;                  // bytes of "map\attr."
  std::map<int, MapFiles> maps;      // by file number
};

// Reads every map set that exists in `gameDir`/map/data (numbers 1..55).
World readWorld(const std::string& gameDir);

// Every failure of the whole world, one line each: "map 5 slot 4: ...".
std::vector<std::string> checkWorld(const World& w);

// The routes: from map 1, start 0, every built map can be reached through the
// event table (every story condition counted as met, walls broken, and the
// scenes, shops and warps that put the hero on a start); from each map's
// arrival points every slot that leads away can be walked to (the boat
// counts); the slots meant for the boat alone cannot be walked to; the
// harpy's door stays shut while any one of its barriers stands; and what the
// tower's climb needs lies before no breakable wall.
std::vector<std::string> checkRoutes(const World& w);

// Doors that bounce: walking onto a trigger that changes the map puts the
// hero on a start position, still facing the way he walked (unless the event
// turns him); the cell ahead of him there must not be a trigger that sends
// him straight back to where he came from, or a held key would bounce him.
std::vector<std::string> checkArrivals(const World& w);

// What every map must hold, map by map, from the field's tables: the slots
// and what each is for, the starts and who sends the hero there, the gates
// and the ways on foot, each map under its place's name from `names`.
// content/maps/README.md carries it for map makers.
std::string mapNeeds(const std::map<int, std::string>& names = {});

}  // namespace lv::world
