// A run of saves killed with SIGKILL at random moments: every time, the save
// file must be whole and its list entry must agree with it, or be rebuilt
// to agree at the next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "field/map_change.h"
#include "app/startup.h"
#include "menus/name_entry.h"
#include "persistence/save_file.h"
#include "persistence/save_list.h"
#include "platform/headless_platform.h"
#include "../platform/temp_dir.h"

namespace lv {
namespace {

namespace fs = std::filesystem;

TEST(KillDuringSaves, TheSaveAndItsListEntryStayWholeAndAgree) {
  test::TempDir dir;
  for (const auto& e : fs::directory_iterator(LV_ASSET_DIR))
    if (e.is_directory()) fs::create_directory_symlink(e.path(), dir.path / e.path().filename());
  HeadlessPlatform platform(dir.str());
  auto g = std::make_unique<GameState>();
  g->platform = &platform;
  Form_Load(*g, 1);
  g->heroName = "レン";
  ファイル初期化(*g);
  enterField(*g, 3, 0);
  for (int k = 0; k <= 2; ++k) g->saveLevel[k] = g->saveMap[k] = kEmptySaveSlot;
  ASSERT_TRUE(saveGame(*g, 0));

  std::mt19937 rng(5);
  int rebuilt = 0;
  constexpr int kKills = 40;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves without end, each with another level and map.
      for (int i = 0;; ++i) {
        g->level[0] = 1 + (i + kill) % 64;
        g->maxHp[0] = g->hp[0] = 32 + i % 100;
        saveGame(*g, 0);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 20000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    // The next start, as the game makes it.
    HeadlessPlatform next(dir.str());
    auto after = std::make_unique<GameState>();
    after->platform = &next;
    after->tileAttr = g->tileAttr;
    const auto save = checkSaveFile(*after, "Save1");
    ASSERT_TRUE(save) << "kill " << kill << ": the save file is not whole";
    ASSERT_TRUE(セーブ一覧読み込み(*after)) << "kill " << kill << ": the list is not whole";
    if (after->saveLevel[0] != save->level || after->saveMap[0] != save->map) ++rebuilt;
    ASSERT_TRUE(rebuildSaveList(*after, true));
    auto listed = std::make_unique<GameState>();
    listed->platform = &next;
    ASSERT_TRUE(セーブ一覧読み込み(*listed));
    EXPECT_EQ(listed->saveLevel[0], save->level) << "kill " << kill;
    EXPECT_EQ(listed->saveMap[0], save->map) << "kill " << kill;
    EXPECT_FALSE(fs::exists(dir.path / "Save1.new")) << "kill " << kill << ": a stale write was left";
  }
  std::cout << "kill test: " << kKills << " kills, " << rebuilt << " list entries rebuilt at the next start\n";
}

}  // namespace
}  // namespace lv
