/*
 * Fills the field arrays from the map, event, start and attribute files, and judges whether a
 * saved position may be resumed. Map and attribute files are split into lines and decoded with the
 * number code, while event and start files are comma-separated and go through FieldReader. Counts,
 * tile values, attributes and positions are checked before they are stored; a bad one throws
 * through fail, which can leave the arrays partly filled. A set loads in the order map, event,
 * start, because the lasting changes applied at the end need the grid, the slots and mapNo.
 */
#include "field/map_files.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "field/field_tables.h"
#include "core/number_code.h"
#include "core/game_state.h"
#include "core/platform.h"

namespace lv {
namespace {

// A line of 0 leaves the line number out, for a file that could not be read at all. It never
// returns, so callers may go on as if the check had passed.
[[noreturn]] void fail(const std::string& name, int line, const std::string& what) {
  throw AssetError(name + (line > 0 ? " line " + std::to_string(line) : std::string()) + ": " +
                   what);
}

// Lines end with CR LF; a lone LF is taken as well, and the last line may
// lack its end. The lines stay bytes: the number code uses byte 128.
std::vector<std::string_view> splitLines(std::string_view bytes) {
  // These are views into the caller's bytes, which must outlive them. A final line end adds no
  // empty line: "a\nb" and "a\nb\n" both give two lines.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The pair of characters starting at `pos`; short lines give fewer.
std::string_view pairAt(std::string_view line, std::size_t pos) {
  // substr throws when pos lies beyond the end, so a short line is answered with an empty view
  // here.
  if (pos >= line.size()) return {};
  return line.substr(pos, 2);
}

bool insideGrid(int x, int y) { return x >= 0 && y >= 0 && x < kGridSize && y < kGridSize; }

// Fields separated by commas or line breaks; a text may be quoted; spaces
// before a field are skipped.
class FieldReader {
 public:
  // Only a reference to the name and a view of the bytes are kept, so both must live as long as
  // the reader.
  FieldReader(const std::string& name, std::string_view bytes) : name_(name), s_(bytes) {}

  int line() const { return line_; }

  // Takes the next field and the one separator after it. An empty field is allowed: "12,,3" gives
  // "12", "" and "3". Only the end of the bytes fails. A quoted field may hold commas and line
  // breaks, and its inner spaces are kept.
  std::string text(const char* what) {
    skipBlank();
    if (pos_ >= s_.size()) fail(name_, line_, std::string("ends before ") + what);
    std::string out;
    if (s_[pos_] == '"') {
      const std::size_t close = s_.find('"', pos_ + 1);
      if (close == std::string_view::npos) fail(name_, line_, std::string("unclosed quote in ") + what);
      out = std::string(s_.substr(pos_ + 1, close - pos_ - 1));
      // Line breaks inside quotes never reach endField, so they are counted here to keep later
      // messages on the right line.
      for (char c : out)
        if (c == '\n') ++line_;
      pos_ = close + 1;
      while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
      // After the closing quote only spaces may come before the comma or the line end; anything
      // else would otherwise be read as a field of its own.
      if (pos_ < s_.size() && s_[pos_] != ',' && s_[pos_] != '\r' && s_[pos_] != '\n')
        fail(name_, line_, std::string("text after the quoted ") + what);
    } else {
      const std::size_t end = s_.find_first_of(",\r\n", pos_);
      out = std::string(s_.substr(pos_, end == std::string_view::npos ? s_.size() - pos_ : end - pos_));
      pos_ = end == std::string_view::npos ? s_.size() : end;
      while (!out.empty() && (out.back() == ' ' || out.back() == '\t')) out.pop_back();
    }
    endField();
    return out;
  }

  int number(const char* what) {
    // Noted before text() runs, because a field that closes its line already moves line_ on to the
    // next one.
    const int at = line_;
    const std::string t = text(what);
    int value = 0;
    const char* first = t.data();
    const char* last = t.data() + t.size();
    // from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over.
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, value);
    // The whole field must be used up: "12a" stops early and fails, an empty field fails, and a
    // number too large for int comes back with an error code.
    if (t.empty() || ec != std::errc() || end != last)
      fail(name_, at, std::string(what) + " \"" + t + "\" is no number");
    return value;
  }

 private:
  // Line breaks are skipped only at the start of a line. After a comma the break is left standing,
  // so "5," at the end of a line still yields an empty second field instead of pulling in the next
  // record.
  void skipBlank() {
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else if (c == '\n' && atLineStart_) {  // blank lines between records
        ++pos_;
        ++line_;
      } else {
        break;
      }
    }
    atLineStart_ = false;
  }
  // Consumes exactly one separator, either a comma or a line end with or without CR. Only a line
  // end sets atLineStart_, which lets skipBlank pass over blank lines before the next record.
  void endField() {
    if (pos_ >= s_.size()) return;
    if (s_[pos_] == ',') {
      ++pos_;
      return;
    }
    if (s_[pos_] == '\r') ++pos_;
    if (pos_ < s_.size() && s_[pos_] == '\n') {
      ++pos_;
      ++line_;
      atLineStart_ = true;
    }
  }

  const std::string& name_;
  std::string_view s_;
  std::size_t pos_ = 0;
  int line_ = 1;
  bool atLineStart_ = true;
};

// Reads C records of (label, column, row) into xs, ys.
template <class A>
void readPositions(FieldReader& in, const std::string& name, int count, A& xs, A& ys) {
  for (int i = 0; i < count; ++i) {
    in.text("a label");
    // Taken once the label is read, when any blank lines before the record have been counted.
    const int line = in.line();
    const int x = in.number("a column");
    const int y = in.number("a row");
    if (!insideGrid(x, y))
      fail(name, line, "position (" + std::to_string(x) + ", " + std::to_string(y) +
                           ") of record " + std::to_string(i) + " outside the 301 x 301 grid");
    xs[i] = x;
    ys[i] = y;
  }
}

std::string readWhole(GameState& g, const std::string& path) {
  std::string bytes;
  // A missing platform is treated like an unreadable file, so callers get either the bytes or an
  // AssetError.
  if (g.platform == nullptr || !g.platform->readFile(path, bytes)) fail(path, 0, "cannot be read");
  return bytes;
}

int flagValue(const GameState& g, const LastingChange& row) {
  // An index outside the array counts as 0, a flag not set, so such a row changes nothing.
  auto at = [&](const auto& arr) {
    return row.index >= 0 && static_cast<std::size_t>(row.index) < arr.size() ? arr[row.index] : 0;
  };
  switch (row.flag) {
    case Flag::ChestOpened: return at(g.chestOpened);
    case Flag::WallBroken: return at(g.wallBroken);
    case Flag::MapSwitch: return at(g.mapSwitch);
  }
  return 0;
}

}  // namespace

MapSize readMapFile(FieldState& f, const std::string& name, std::string_view bytes) {
  for (auto& row : f.tileMap) row.fill(0);
  const std::vector<std::string_view> lines = splitLines(bytes);
  if (lines.empty()) fail(name, 1, "empty map file");
  // Bytes 2 and 3 of the first line hold the width, bytes 4 and 5 the height; the two bytes before
  // them are not read.
  const int w = データTO数値(pairAt(lines[0], 2));
  const int h = データTO数値(pairAt(lines[0], 4));
  if (w < 0 || w > kGridSize || h < 0 || h > kGridSize)
    fail(name, 1, "size " + std::to_string(w) + " x " + std::to_string(h) + " outside 0..301");
  // The size line comes on top of the rows, so a height of 3 needs at least 4 lines. Further lines
  // are ignored.
  if (static_cast<int>(lines.size()) < h + 1)
    fail(name, static_cast<int>(lines.size()) + 1, "ends before row " + std::to_string(lines.size() - 1));
  for (int r = 0; r < h; ++r) {
    const std::string_view line = lines[r + 1];
    for (int c = 0; c < w; ++c) {
      // Each cell takes two bytes, so column 5 starts at byte 10. A row that is too short hands an
      // empty pair to the number code.
      const int v = データTO数値(pairAt(line, 2 * static_cast<std::size_t>(c)));
      if (v < 0 || v > kMaxTileValue)
        fail(name, r + 2, "tile value " + std::to_string(v) + " at column " + std::to_string(c) +
                              " outside 0..512");
      // The row comes first in tileMap, so the cell at (x, y) is tileMap[y][x].
      f.tileMap[r][c] = v;
    }
  }
  return {w, h};
}

int readEventFile(FieldState& f, const std::string& name, std::string_view bytes) {
  f.slotX.fill(0);
  f.slotY.fill(0);
  FieldReader in(name, bytes);
  // The current map is whatever number stands in the file, not the one in its name; fin_prces and
  // the trigger and sign tables go by it.
  f.mapNo = in.number("the map number");
  const int line = in.line();
  const int count = in.number("the slot count");
  if (count < 0 || count > kSlotCount)
    fail(name, line, "slot count " + std::to_string(count) + " outside 0..101");
  readPositions(in, name, count, f.slotX, f.slotY);
  return count;
}

int readStartFile(FieldState& f, const std::string& name, std::string_view bytes) {
  f.startX.fill(0);
  f.startY.fill(0);
  FieldReader in(name, bytes);
  const int count = in.number("the start count");
  if (count < 0 || count > kStartCount)
    fail(name, 1, "start count " + std::to_string(count) + " outside 0..33");
  readPositions(in, name, count, f.startX, f.startY);
  return count;
}

void readAttrFile(FieldState& f, const std::string& name, std::string_view bytes) {
  const std::vector<std::string_view> lines = splitLines(bytes);
  if (lines.empty()) fail(name, 1, "empty attribute file");
  const int k = データTO数値(lines[0]);
  // One more than the highest tile value is allowed, since the values start at 0: a count of 513
  // covers 0 to 512.
  if (k < 0 || k > kMaxTileValue + 1) fail(name, 1, "count " + std::to_string(k) + " outside 0..513");
  if (static_cast<int>(lines.size()) < k + 1)
    fail(name, static_cast<int>(lines.size()) + 1, "ends before tile value " + std::to_string(lines.size() - 1));
  for (int v = 0; v < k; ++v) {
    const int a = データTO数値(lines[v + 1]);
    if (a < 0 || a > 4) fail(name, v + 2, "attribute " + std::to_string(a) + " outside 0..4");
    f.tileAttr[v] = a;
  }
}

std::string mapDataPath(const std::string& name) { return "map\\data\\" + name; }

void マップデータ読み込み(GameState& g, const std::string& fileName) {
  const std::string path = mapDataPath(fileName);
  readMapFile(g, path, readWhole(g, path));
}

void マップイベント発生位置読み込み(GameState& g, const std::string& fileName) {
  const std::string path = mapDataPath(fileName);
  readEventFile(g, path, readWhole(g, path));
}

void スタート読み込み(GameState& g, const std::string& fileName) {
  const std::string path = mapDataPath(fileName);
  readStartFile(g, path, readWhole(g, path));
  // Needs the tile map, the slots and mapNo of this same map, so the map and event files must have
  // been read before the start file.
  fin_prces(g);
}

void マップ属性read(GameState& g) {
  const std::string path = "map\\attr.";
  readAttrFile(g, path, readWhole(g, path));
}

void loadMapSet(GameState& g, const std::string& mapFile, const std::string& eventFile,
                const std::string& startFile) {
  マップデータ読み込み(g, mapFile);
  マップイベント発生位置読み込み(g, eventFile);
  スタート読み込み(g, startFile);
}

void loadMapSet(GameState& g, int n) {
  const std::string id = ファイル名ID変換(n);
  loadMapSet(g, "map" + id + ".", "event" + id + ".", "st_pos" + id + ".");
}

// A change applies when its row names the current map and its flag is exactly 1. The row names a
// slot, not a cell: the slot's position from the event file says which tile to replace.
void fin_prces(GameState& g) {
  for (const LastingChange& row : lastingChanges()) {
    if (row.map != g.mapNo || flagValue(g, row) != 1) continue;
    const int x = g.slotX[row.slot];
    const int y = g.slotY[row.slot];
    if (insideGrid(x, y)) g.tileMap[y][x] = row.tile;
  }
}

int tileAt(const FieldState& f, int x, int y) { return insideGrid(x, y) ? f.tileMap[y][x] : 0; }

namespace {

// Whether the hero may stand on (x, y) of the map set loaded into `f`, whose
// map file gave `size`: inside the grid, on a cell the walk lets the hero
// onto (not a wall; water only when sailing, and only water then), or on one
// of the map's start positions, where the game itself puts the hero.
bool standable(const FieldState& f, const Arr<int, kMaxTileValue>& attr, MapSize size, int starts, int x,
               int y, bool sailing) {
  constexpr int kWall = 1, kWater = 3;
  if (x < 0 || y < 0 || x >= size.width || y >= size.height) return false;
  // Only the start positions really read are compared. The cleared entries behind them hold (0, 0)
  // and would make that cell pass on every map.
  for (int k = 0; k < starts && k < kStartCount; ++k)
    if (f.startX[k] == x && f.startY[k] == y) return true;
  const int a = attr[static_cast<std::size_t>(std::clamp(tileAt(f, x, y), 0, kMaxTileValue))];
  return sailing ? a == kWater : a != kWall && a != kWater;
}

}  // namespace

// Everything is read into trial, so the running game's own map stays as it is; g lends only the
// platform and the tile attributes. The position, the boat state and the flags must already be in
// trial.
std::string savePlaceProblem(GameState& g, GameState& trial) {
  // The saved map as resuming would show it: its files, the lasting changes.
  const std::string id = ファイル名ID変換(trial.mapNo);
  const int mapNo = trial.mapNo;
  MapSize size;
  int starts = 0;
  try {
    std::string bytes;
    const std::string mapName = mapDataPath("map" + id + ".");
    if (!g.platform->readFile(mapName, bytes)) return "its map " + mapName + " cannot be read";
    size = readMapFile(trial, mapName, bytes);
    const std::string eventName = mapDataPath("event" + id + ".");
    // Only the map file is required here. Without an event file the slots in trial stay as they
    // are, and without a start file no start position can excuse the place. A file that is present
    // but damaged still ends in the catch below.
    if (g.platform->readFile(eventName, bytes)) readEventFile(trial, eventName, bytes);
    const std::string startName = mapDataPath("st_pos" + id + ".");
    if (g.platform->readFile(startName, bytes)) starts = readStartFile(trial, startName, bytes);
  } catch (const AssetError& e) {
    return std::string("its map set is damaged: ") + e.what();
  }
  // readEventFile has put the file's own number into mapNo. The saved one goes back so that the
  // lasting changes are picked for the saved map.
  trial.mapNo = mapNo;
  fin_prces(trial);
  if (!standable(trial, g.tileAttr, size, starts, trial.playerX, trial.playerY, trial.boatState == 2))
    return "position (" + std::to_string(trial.playerX) + ", " + std::to_string(trial.playerY) +
           ") is no place to stand on map " + std::to_string(mapNo) + " (" + std::to_string(size.width) + " x " +
           std::to_string(size.height) + (trial.boatState == 2 ? ", sailing)" : ")");
  return "";
}

}  // namespace lv
