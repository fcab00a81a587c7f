#include "persistence/save_file.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "data/game_tables.h"
#include "core/number_code.h"
#include "persistence/file_text.h"
#include "persistence/save_list.h"
#include "core/platform.h"

namespace lv {

namespace {

// Values above the code's 9408 are kept as two lines: v div 9000, v mod 9000.
constexpr int kWideBase = 9000;
constexpr int kAny = INT_MAX;

// The 40 story values of lines 78..117, in their fixed order.
enum StoryArray { kStoryFlag, kArtLearned, kMapSwitch, kBossBeaten, kBoatTaken, kCrystalHeld, kQuestFlag };
struct StoryValue {
  StoryArray array;
  int index;
};
constexpr StoryValue kStoryValues[40] = {
    {kStoryFlag, 0},   {kStoryFlag, 1},   {kArtLearned, 0},  {kMapSwitch, 0},   {kBossBeaten, 0},
    {kMapSwitch, 1},   {kStoryFlag, 2},   {kMapSwitch, 2},   {kBossBeaten, 1},  {kArtLearned, 1},
    {kBoatTaken, 0},   {kCrystalHeld, 0}, {kBossBeaten, 2},  {kArtLearned, 2},  {kQuestFlag, 0},
    {kBossBeaten, 3},  {kBossBeaten, 4},  {kCrystalHeld, 1}, {kStoryFlag, 3},   {kQuestFlag, 1},
    {kMapSwitch, 3},   {kStoryFlag, 4},   {kMapSwitch, 4},   {kMapSwitch, 5},   {kMapSwitch, 6},
    {kMapSwitch, 7},   {kMapSwitch, 8},   {kBossBeaten, 5},  {kCrystalHeld, 2}, {kCrystalHeld, 3},
    {kMapSwitch, 9},   {kStoryFlag, 5},   {kStoryFlag, 6},   {kQuestFlag, 2},   {kQuestFlag, 3},
    {kBossBeaten, 6},  {kBossBeaten, 7},  {kStoryFlag, 7},   {kStoryFlag, 8},   {kStoryFlag, 9},
};

int& storyValue(GameState& g, StoryValue s) {
  switch (s.array) {
    case kStoryFlag: return g.storyFlag[s.index];
    case kArtLearned: return g.artLearned[s.index];
    case kMapSwitch: return g.mapSwitch[s.index];
    case kBossBeaten: return g.bossBeaten[s.index];
    case kBoatTaken: return g.boatTaken;
    case kCrystalHeld: return g.crystalHeld[s.index];
    case kQuestFlag: return g.questFlag[s.index];
  }
  return g.boatTaken;  // not reached: every array is listed
}

// The lines after the name, in order. `v.one(value, lo, hi)` is one coded
// line; `v.wide(value)` the two lines of a value that may pass 9408. The
// ranges are what the rest of the game can index with.
template <class V>
void saveLayout(GameState& g, V& v) {
  for (int m = 0; m <= 3; ++m) {
    v.one(g.hp[m], 0, kAny);
    v.one(g.maxHp[m], 0, kAny);
    v.one(g.mp[m], 0, kAny);
    v.one(g.maxMp[m], 0, kAny);
    v.one(g.baseAttack[m], 0, kAny);
    v.one(g.baseDefense[m], 0, kAny);
    v.one(g.agility[m], 0, kAny);
    v.one(g.ailment[m], 0, 7);
    v.one(g.level[m], 0, 64);
    v.wide(g.exp[m]);
    v.wide(g.expToNext[m]);
    v.one(g.weaponId[m], 0, 11);
    v.one(g.armorId[m], 0, 9);
    v.one(g.accessoryId[m], 0, 5);
    v.one(g.spellCount[m], 0, 8);
  }
  v.wide(g.gold);
  v.one(g.partySize, 0, 4);
  v.one(g.boatState, 0, 2);
  v.one(g.goldStatues, 0, kAny);
  v.one(g.mapNo, 1, 55);
  v.one(g.playerX, 0, kGridSize - 1);
  v.one(g.playerY, 0, kGridSize - 1);
  for (const StoryValue& s : kStoryValues) v.one(storyValue(g, s), 0, kAny);
  v.one(g.warpCount, 0, 10);
  for (int k = 0; k <= 21; ++k) v.one(g.chestOpened[k], 0, kAny);
  for (int k = 0; k <= 39; ++k) v.one(g.inventory[k], 0, 43);
  for (int k = 0; k <= 25; ++k) v.one(g.wallBroken[k], 0, kAny);
}

struct Writer {
  std::string bytes;
  void one(int value, int, int) { appendLine(bytes, 数値TOデータ(value)); }
  void wide(int value) {
    one(value / kWideBase, 0, kAny);
    one(value % kWideBase, 0, kAny);
  }
};

// Reads the lines after the name, noting the first that is out of range.
struct Reader {
  explicit Reader(const std::vector<std::string>& fileLines) : lines(fileLines) {}
  const std::vector<std::string>& lines;
  std::size_t next = 1;  // line 1 is the name
  std::size_t badLine = 0;  // 1-based; 0 = all well
  std::string problem;

  int take(int lo, int hi) {
    if (next >= lines.size()) {
      if (!badLine) badLine = next + 1, problem = "the file ends early";
      ++next;
      return 0;
    }
    const int value = データTO数値(lines[next]);
    ++next;
    if ((value < lo || value > hi) && !badLine)
      badLine = next, problem = "value " + std::to_string(value) + " out of range";
    return value;
  }
  void one(int& value, int lo, int hi) { value = take(lo, hi); }
  void wide(std::int32_t& value) {
    const int high = take(0, kAny);
    const int low = take(0, kAny);
    value = high * kWideBase + low;
  }
};

// The hero's name is at most as long as the name entry lets it grow.
int nameFieldLength(const GameState& g) {
  return std::max(g.nameMax, static_cast<int>(utf8Chars(g.defaultHeroName).size()));
}

// What makes a save that passed the ranges unusable, or "" when it is sound.
// `trial` holds the save's values.
std::string senseProblem(GameState& g, GameState& trial) {
  auto member = [](int m) { return "member " + std::to_string(m + 1) + "'s "; };
  for (int m = 0; m <= 3; ++m) {
    if (trial.level[m] < 1) return member(m) + "level " + std::to_string(trial.level[m]) + " is below 1";
    if (trial.maxHp[m] < 1) return member(m) + "maximum HP " + std::to_string(trial.maxHp[m]) + " is below 1";
    if (trial.hp[m] > trial.maxHp[m])
      return member(m) + "HP " + std::to_string(trial.hp[m]) + " is above the maximum " +
             std::to_string(trial.maxHp[m]);
  }
  if (trial.partySize < 1 || trial.partySize > 4)
    return "party size " + std::to_string(trial.partySize) + " is not 1 to 4";
  const int nameLength = static_cast<int>(utf8Chars(trial.memberName[0]).size());
  if (nameLength == 0) return "the hero's name is empty";
  if (nameLength > nameFieldLength(g))
    return "the hero's name has " + std::to_string(nameLength) + " characters, more than " +
           std::to_string(nameFieldLength(g));

  // Where the hero stands is the field's to judge.
  if (g.savePlaceCheck) return g.savePlaceCheck(g, trial);
  return "";
}

// Checks a save's bytes (`label` names them in the log); on success `trial`
// holds what they save and `lines` their lines.
bool parseSave(GameState& g, const std::string& label, const std::string& bytes, GameState& trial,
               std::vector<std::string>& lines) {
  lines = splitLines(bytes);
  const auto name = cp932ToUtf8(lines.empty() ? std::string() : lines[0]);
  Reader check{lines};
  saveLayout(trial, check);
  if (!name && !check.badLine) check.badLine = 1, check.problem = "the hero's name is not Shift-JIS text";
  if (check.badLine) {
    g.platform->log("cannot load " + label + " line " + std::to_string(check.badLine) + ": " + check.problem);
    return false;
  }
  trial.memberName[0] = *name;
  trial.tileAttr = g.tileAttr;
  if (const std::string problem = senseProblem(g, trial); !problem.empty()) {
    g.platform->log("cannot load " + label + ": " + problem);
    return false;
  }
  return true;
}

// Reads and checks the file, as parseSave.
bool readSave(GameState& g, const std::string& fileName, GameState& trial, std::vector<std::string>& lines) {
  std::string bytes;
  if (!g.platform->readFile(fileName, bytes)) {
    g.platform->log("cannot read " + fileName);
    return false;
  }
  return parseSave(g, fileName, bytes, trial, lines);
}

}  // namespace

std::optional<SaveSummary> checkSaveText(GameState& g, const std::string& label, const std::string& bytes) {
  const auto trial = std::make_unique<GameState>();
  std::vector<std::string> lines;
  if (!parseSave(g, label, bytes, *trial, lines)) return std::nullopt;
  return SaveSummary{trial->level[0], trial->mapNo};
}

std::optional<std::string> saveText(GameState& g) {
  const auto name = utf8ToCp932(g.memberName[0]);
  if (!name) {
    g.platform->log("cannot save: the hero's name has no Shift-JIS form");
    return std::nullopt;
  }
  Writer w;
  appendLine(w.bytes, *name);
  saveLayout(g, w);
  return std::move(w.bytes);
}

bool filesave(GameState& g, const std::string& fileName) {
  const auto text = saveText(g);
  if (!text) return false;
  if (g.platform->writeFile(fileName, *text)) return true;
  g.platform->log("cannot write " + fileName + " in the game's folder");
  return false;
}

std::optional<SaveSummary> checkSaveFile(GameState& g, const std::string& fileName) {
  const auto trial = std::make_unique<GameState>();
  std::vector<std::string> lines;
  if (!readSave(g, fileName, *trial, lines)) return std::nullopt;
  return SaveSummary{trial->level[0], trial->mapNo};
}

bool fileload(GameState& g, const std::string& fileName) {
  // Everything is checked on a scratch game first: a refused file leaves
  // this one exactly as it was. The lines checked are the lines applied.
  const auto trial = std::make_unique<GameState>();
  std::vector<std::string> lines;
  if (!readSave(g, fileName, *trial, lines)) return false;
  g.memberName[0] = trial->memberName[0];
  g.nameTable[0] = trial->memberName[0];
  Reader load{lines};
  saveLayout(g, load);
  if (g.artLearned[1] == 1)
    revealSecretArtSpell(g);
  else
    hideSecretArtSpell(g);
  return true;
}

}  // namespace lv
