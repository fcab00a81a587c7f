#include "persistence/save_list.h"

#include "core/number_code.h"
#include "persistence/file_text.h"
#include "core/platform.h"
#include "persistence/save_file.h"

namespace lv {

namespace {

constexpr const char* kSaveList = "Savelist.";
constexpr const char* kTitleLine = "Ｌｏｒｖｅｎｄａｌｅ";

}  // namespace

std::string saveFileName(int slot) { return "Save" + ファイル名ID変換(slot + 1); }

namespace {

constexpr int kMaxLevel = 64, kMaxMap = 55;

// A slot as the file list can show and load it: a level and a map that
// exist, or a map of 1024 or more for an empty slot.
bool entryInRange(int level, int map) {
  if (map >= kEmptySaveSlot) return true;
  return level >= 1 && level <= kMaxLevel && map >= 1 && map <= kMaxMap;
}

void markEmpty(GameState& g, int k) {
  g.saveLevel[k] = kEmptySaveSlot;
  g.saveMap[k] = kEmptySaveSlot;
}

}  // namespace

bool セーブ一覧読み込み(GameState& g) {
  std::string bytes;
  if (!g.platform->readFile(kSaveList, bytes)) return false;
  const std::vector<std::string> lines = splitLines(bytes);
  if (lines.size() < 7) return false;
  // Line 1 is the title; the slots follow, two lines each. An entry out of
  // range shows as empty until the save file rebuilds it.
  for (int k = 0; k <= 2; ++k) {
    g.saveLevel[k] = データTO数値(lines[1 + 2 * k]);
    g.saveMap[k] = データTO数値(lines[2 + 2 * k]);
    if (!entryInRange(g.saveLevel[k], g.saveMap[k])) {
      g.platform->log(std::string(kSaveList) + " line " + std::to_string(2 + 2 * k) + ": slot " +
                      std::to_string(k + 1) + " is out of range; it is rebuilt from " + saveFileName(k));
      markEmpty(g, k);
    }
  }
  return true;
}

std::string saveListText(const PersistenceState& g) {
  std::string bytes;
  appendLine(bytes, utf8ToCp932(kTitleLine).value_or(""));
  for (int k = 0; k <= 2; ++k) {
    appendLine(bytes, 数値TOデータ(g.saveLevel[k]));
    appendLine(bytes, 数値TOデータ(g.saveMap[k]));
  }
  return bytes;
}

bool writeSaveListText(GameState& g, const std::string& bytes) {
  if (g.platform->writeFile(kSaveList, bytes)) return true;
  g.platform->log(std::string("cannot write ") + kSaveList + " in the game's folder");
  return false;
}

bool セーブ一覧書き込み(GameState& g) { return writeSaveListText(g, saveListText(g)); }

bool saveGame(GameState& g, int k) {
  // Both texts are made first (the code page conversion is the slow part),
  // so that the list follows the save at once.
  const auto save = saveText(g);
  if (!save) return false;
  const std::string name = saveFileName(k);
  // A game that would not load again must not replace the save before it.
  if (!checkSaveText(g, "the new " + name, *save)) {
    g.platform->log("not saved into " + name + "; the save before it is kept");
    return false;
  }
  PersistenceState list = g;
  list.saveLevel[k] = g.level[0];
  list.saveMap[k] = g.mapNo;
  const std::string listText = saveListText(list);
  if (!g.platform->writeFile(name, *save)) {
    g.platform->log("cannot write " + name + "; the save before it is kept");
    return false;
  }
  // Written without its list entry, the save is found at the next start.
  if (!writeSaveListText(g, listText)) return false;
  g.saveLevel[k] = list.saveLevel[k];
  g.saveMap[k] = list.saveMap[k];
  return true;
}

bool rebuildSaveList(GameState& g, bool listWasRead) {
  bool changed = !listWasRead;
  for (int k = 0; k <= 2; ++k) {
    const std::string name = saveFileName(k);
    std::optional<SaveSummary> save;
    if (g.platform->fileExists(name)) {
      std::string bytes;
      // An empty file is the setup's placeholder for a slot never saved.
      if (g.platform->readFile(name, bytes) && !bytes.empty()) save = checkSaveFile(g, name);
    }
    if (save) {
      if (g.saveLevel[k] == save->level && g.saveMap[k] == save->map) continue;
      g.platform->log(std::string(kSaveList) + ": slot " + std::to_string(k + 1) + " rebuilt from " + name);
      g.saveLevel[k] = save->level;
      g.saveMap[k] = save->map;
      changed = true;
    } else if (!listWasRead) {
      markEmpty(g, k);
    }
  }
  return !changed || セーブ一覧書き込み(g);
}

void ensureSaveFiles(GameState& g) {
  // An existing list that cannot be read would send every start back to the
  // setup, so it is written anew, from the saves that still load.
  const bool listWasRead = セーブ一覧読み込み(g);
  rebuildSaveList(g, listWasRead);
  for (int k = 0; k <= 2; ++k) {
    const std::string name = saveFileName(k);
    if (!g.platform->fileExists(name) && !g.platform->writeFile(name, ""))
      g.platform->log("cannot create " + name + " in the game's folder");
  }
}

}  // namespace lv
