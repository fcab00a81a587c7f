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

}  // namespace lv::world
