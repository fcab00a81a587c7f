// Writes the seed corpora the game folder does not hold as files: saves of
// a new game standing on each map's first start position, the save list and
// settings as the setup writes them, and the scenario table's lines for the
// text renderer. Usage: make_seeds OUT (LV_GAME_DIR names the game folder).
#include <filesystem>
#include <fstream>
#include <iostream>

#include "field/map_files.h"
#include "fuzz_game.h"
#include "menus/name_entry.h"
#include "persistence/save_file.h"
#include "persistence/save_list.h"
#include "persistence/settings_files.h"

using namespace lv;

namespace {

void put(const std::filesystem::path& dir, const std::string& name, const std::string& bytes) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_seeds OUT\n";
    return 2;
  }
  const std::filesystem::path out(argv[1]);
  test::FakePlatform& platform = fuzz::gameFiles();
  auto g = fuzz::startedGame(platform);
  g->heroName = "レン";
  ファイル初期化(*g);
  int saves = 0;
  for (int map = 1; map <= 55; ++map) {
    try {
      loadMapSet(*g, map);
    } catch (const AssetError&) {
      continue;
    }
    g->mapNo = map;
    g->playerX = g->startX[0];
    g->playerY = g->startY[0];
    g->partySize = 1 + map % 4;
    if (const auto text = saveText(*g)) put(out / "fuzz_save_file", "map" + std::to_string(map), *text), ++saves;
  }
  g->saveLevel = {1, kEmptySaveSlot, 12};
  g->saveMap = {3, kEmptySaveSlot, 55};
  put(out / "fuzz_save_list", "three", saveListText(*g));
  for (int speed = 0; speed <= 2; ++speed) {
    g->speedClass = speed;
    writeSpeedFile(*g);
    put(out / "fuzz_settings", "speed" + std::to_string(speed), platform.files["Speed."]);
  }
  フォント設定書き込み(*g);
  put(out / "fuzz_settings", "fontcfg", platform.files["fontcfg.txt"]);
  int lines = 0;
  for (const auto& row : g->scenarioText)
    for (const std::string& line : row)
      if (!line.empty() && lines < 400) put(out / "fuzz_message_markup", "line" + std::to_string(lines++), line);
  std::cout << "make_seeds: " << saves << " saves, " << lines << " message lines\n";
  return saves > 0 ? 0 : 1;
}
