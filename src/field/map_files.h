// The map set's files: the map grid, the event slots, the start positions and
// the tile attributes, read into the field group of the game state, and the
// lasting changes that play has made to a map.
//
// The files come from outside: every reader checks what it reads and throws
// AssetError naming the file and the line (a missing file, a width or height
// above 301, more records than the arrays hold, a tile value above 512, a
// field that is no number, a position outside the grid). Nothing is written
// outside an array.
#pragma once
#include <string>
#include <string_view>

#include "core/asset_error.h"

namespace lv {

struct GameState;
struct FieldState;

// --- From bytes (the file's game name is used in messages only) -------------
// Clears tileMap, then reads a map file. Gives the size its first line states.
struct MapSize {
  int width = 0, height = 0;
};
MapSize readMapFile(FieldState& f, const std::string& name, std::string_view bytes);
// Clears the slots, then reads an event file and sets mapNo. Gives the count.
int readEventFile(FieldState& f, const std::string& name, std::string_view bytes);
// Clears the start positions, then reads a start file. Gives the count.
int readStartFile(FieldState& f, const std::string& name, std::string_view bytes);
// Reads the attribute file into tileAttr (entries it does not set keep theirs).
void readAttrFile(FieldState& f, const std::string& name, std::string_view bytes);

// --- Through the platform, from "map\data\" ----------------------------------
// Reads the map file `fileName` into the tile map.
void マップデータ読み込み(GameState& g, const std::string& fileName);
// Reads the event file `fileName`: the event slots of the map.
void マップイベント発生位置読み込み(GameState& g, const std::string& fileName);
// Reads the start file, then re-applies the lasting changes.
void スタート読み込み(GameState& g, const std::string& fileName);
// "map\attr.", once at start-up.
void マップ属性read(GameState& g);

// The three files of a map set, in this order, each name without its folder.
void loadMapSet(GameState& g, const std::string& mapFile, const std::string& eventFile,
                const std::string& startFile);
// The same for map number n: "mapN.", "eventN.", "st_posN.".
void loadMapSet(GameState& g, int n);

// Applies the lasting changes of the current mapNo to tileMap.
void fin_prces(GameState& g);

// The tile value at column x, row y; 0 outside the 301 x 301 grid.
int tileAt(const FieldState& f, int x, int y);

// "map\data\" + name, as the readers open it.
std::string mapDataPath(const std::string& name);

// Whether a save being loaded (`trial`, holding its values) has the hero
// stand where the field lets him: its map set is read into `trial` as
// resuming would show it (lasting changes too), and the place must be inside
// the map's grid, not a wall, water only when sailing and only water then,
// unless it is one of the map's start positions. "" when it is, else why not.
std::string savePlaceProblem(GameState& g, GameState& trial);

}  // namespace lv
