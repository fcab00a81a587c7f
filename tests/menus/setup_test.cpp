#include "menus/setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_fixture.h"
#include "persistence/save_list.h"

namespace lv::test {
namespace {


std::vector<std::string> lines(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    out.push_back(bytes.substr(start, end - start));
  if (start < bytes.size()) out.push_back(bytes.substr(start) + "<no CR LF>");
  return out;
}

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

TEST(Setup, OpensTheSpeedChoice) {
  MenuFixture f;
  f.g.speedClass = 2;
  f.g.fontOffsetX = 5;
  設定前(f.g);
  EXPECT_EQ(f.g.gameMode, Mode::Menu);
  EXPECT_EQ(f.g.menuScreen, 12);
  EXPECT_EQ(f.g.setupStep, 0);
  EXPECT_EQ(f.g.setupCursor, 0);
  EXPECT_EQ(f.g.speedClass, 0);
  EXPECT_EQ(f.g.fontOffsetX, 0);
  EXPECT_TRUE(f.g.msgbx.visible);
  EXPECT_TRUE(f.g.ConfigrationS.visible);
}

struct Choice {
  int speedDowns, fontDowns;
  const char* speedFile;  // the coded class: 32 + class as the second byte
  const char* fontKind;
  int walkFrames;
};

// A first start: no settings, no save list, no saves. The two choices write
// the speed file, the font settings, an all-empty save list and three empty
// save files, then the title starts at once.
TEST(Setup, ChoicesAreWrittenAndTheTitleStarts) {
  const Choice cases[] = {
      {0, 0, "  \r\n", "0", 2},
      {1, 0, " !\r\n", "0", 31},
      {2, 2, " \"\r\n", "2", 31},
      {5, 1, " \"\r\n", "1", 31},  // Down past the last entry stays there
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speedFile);
    MenuFixture f;
    設定前(f.g);
    for (int i = 0; i < c.speedDowns; ++i) f.press(Key::Down);
    f.press(Key::Enter);
    EXPECT_EQ(f.g.menuScreen, 23);
    EXPECT_EQ(f.g.setupStep, 1);
    EXPECT_EQ(f.g.setupCursor, 0);
    EXPECT_TRUE(f.platform.files.empty()) << "nothing is written before the font is chosen";
    for (int i = 0; i < c.fontDowns; ++i) f.press(Key::Down);
    f.press(Key::Enter);

    auto& files = f.platform.files;
    EXPECT_EQ(files["Speed."], c.speedFile);
    const auto font = lines(files["fontcfg.txt"]);
    ASSERT_EQ(font.size(), 7u);
    EXPECT_EQ(trimmed(font[2]), c.fontKind);
    EXPECT_EQ(trimmed(font[4]), "0");
    EXPECT_EQ(trimmed(font[6]), "0");
    const auto list = lines(files["Savelist."]);
    ASSERT_EQ(list.size(), 7u);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(list[i], "*V");
    for (const char* save : {"Save1", "Save2", "Save3"}) {
      ASSERT_TRUE(files.count(save)) << save;
      EXPECT_EQ(files[save], "");
    }
    EXPECT_EQ(f.g.saveMap[1], 1024);

    EXPECT_EQ(f.g.gameMode, Mode::Scene);
    EXPECT_EQ(f.g.sceneNo, 1);
    EXPECT_EQ(f.g.sceneStep, 1);
    EXPECT_EQ(f.g.walkFrames, c.walkFrames);
    EXPECT_FALSE(f.g.msgbx.visible);
    EXPECT_FALSE(f.g.ConfigrationS.visible);
    EXPECT_EQ(f.g.keyCode, Key::None);
  }
}

// A lost settings file must not cost the saved games: the list and the save
// files are kept, and the title's list shows what the kept list holds.
TEST(Setup, ExistingSavesAreKept) {
  MenuFixture f;
  f.g.saveLevel = {12, 1024, 1024};
  f.g.saveMap = {5, 1024, 1024};
  セーブ一覧書き込み(f.g);
  const std::string list = f.platform.files["Savelist."];
  f.platform.files["Save1"] = "a saved game";
  f.g.saveLevel = {};
  f.g.saveMap = {};  // start-up gave up before reading the list

  設定前(f.g);
  f.press(Key::Enter);
  f.press(Key::Up);
  f.press(Key::Enter);
  EXPECT_EQ(f.platform.files["Savelist."], list);
  EXPECT_EQ(f.platform.files["Save1"], "a saved game");
  EXPECT_EQ(f.platform.files["Save2"], "");
  EXPECT_EQ(f.g.saveLevel[0], 12);
  EXPECT_EQ(f.g.saveMap[0], 5);
  EXPECT_EQ(f.g.saveMap[2], 1024);
}

}  // namespace
}  // namespace lv::test
