#include "persistence/save_list.h"

#include "core/number_code.h"
#include "persistence/file_text.h"
#include "core/platform.h"

namespace lv {

namespace {

constexpr const char* kSaveList = "Savelist.";
constexpr const char* kTitleLine = "Ｌｏｒｖｅｎｄａｌｅ";

}  // namespace

std::string saveFileName(int slot) { return "Save" + ファイル名ID変換(slot + 1); }

bool セーブ一覧読み込み(GameState& g) {
  std::string bytes;
  if (!g.platform->readFile(kSaveList, bytes)) return false;
  const std::vector<std::string> lines = splitLines(bytes);
  if (lines.size() < 7) return false;
  // Line 1 is the title; the slots follow, two lines each.
  for (int k = 0; k <= 2; ++k) {
    g.saveLevel[k] = データTO数値(lines[1 + 2 * k]);
    g.saveMap[k] = データTO数値(lines[2 + 2 * k]);
  }
  return true;
}

bool セーブ一覧書き込み(GameState& g) {
  std::string bytes;
  appendLine(bytes, utf8ToCp932(kTitleLine).value_or(""));
  for (int k = 0; k <= 2; ++k) {
    appendLine(bytes, 数値TOデータ(g.saveLevel[k]));
    appendLine(bytes, 数値TOデータ(g.saveMap[k]));
  }
  if (g.platform->writeFile(kSaveList, bytes)) return true;
  g.platform->log(std::string("cannot write ") + kSaveList + " in the game's folder");
  return false;
}

void ensureSaveFiles(GameState& g) {
  // An existing list that cannot be read would send every start back to the
  // setup, so it is replaced like a missing one.
  if (!セーブ一覧読み込み(g)) {
    for (int k = 0; k <= 2; ++k) {
      g.saveLevel[k] = kEmptySaveSlot;
      g.saveMap[k] = kEmptySaveSlot;
    }
    セーブ一覧書き込み(g);
  }
  for (int k = 0; k <= 2; ++k) {
    const std::string name = saveFileName(k);
    if (!g.platform->fileExists(name) && !g.platform->writeFile(name, ""))
      g.platform->log("cannot create " + name + " in the game's folder");
  }
}

}  // namespace lv
