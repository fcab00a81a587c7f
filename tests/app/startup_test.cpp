#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/startup.h"
#include "persistence/save_list.h"
#include "persistence/settings_files.h"
#include "support/fake_platform.h"
#include "support/shipped_texts.h"

namespace lv {
namespace {

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The game's own word files and the tile attributes, with pictures faked.
struct Start {
  test::FakePlatform platform;
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  Start() {
    g->platform = &platform;
    test::addShippedTexts(platform);
    platform.files["map\\attr."] = slurp(std::filesystem::path(LV_ASSET_DIR) / "map/attr.");
    platform.files["font\\word_t."] = slurp(std::filesystem::path(LV_ASSET_DIR) / "font/word_t.");
  }
};

TEST(Startup, WithoutSettingsTheSetupComesFirst) {
  Start s;
  Form_Load(*s.g, 1);
  EXPECT_EQ(s.g->gameMode, Mode::Menu);
  EXPECT_EQ(s.g->memberName[1], "リンファ");
  EXPECT_EQ(s.g->ailmentName[6], "戦闘不能");
  EXPECT_EQ(s.g->walkFrames, 2) << "the setup starts on speed class 0";
}

TEST(Startup, ReadableSettingsStartTheTitleAndASpeedOutOfRangeDoesNot) {
  for (int speed : {1, 3, -1}) {  // -1: an empty speed file
    Start s;
    {
      // The settings files as the game itself writes them.
      Start writer;
      writer.g->speedClass = speed;
      ASSERT_TRUE(writeSpeedFile(*writer.g));
      ensureSaveFiles(*writer.g);
      ASSERT_TRUE(セーブ一覧書き込み(*writer.g));
      ASSERT_TRUE(フォント設定書き込み(*writer.g));
      for (const auto& [name, bytes] : writer.platform.files) s.platform.files[name] = bytes;
      if (speed == -1) s.platform.files["Speed."] = "";
    }
    Form_Load(*s.g, 1);
    if (speed == 1) {
      EXPECT_EQ(s.g->gameMode, Mode::Scene);
      EXPECT_EQ(s.g->sceneNo, 1);
      EXPECT_EQ(s.g->sceneStep, 1);
      EXPECT_EQ(s.g->walkFrames, 31);
    } else {
      EXPECT_EQ(s.g->gameMode, Mode::Menu) << "speed class " << speed << " leads to the setup";
    }
  }
}

TEST(Startup, AMissingWordFileNamesTheFile) {
  Start s;
  s.platform.files.erase("text\\quiz.txt");
  try {
    Form_Load(*s.g, 1);
    FAIL() << "start-up went on without its quiz";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("quiz.txt"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace lv
