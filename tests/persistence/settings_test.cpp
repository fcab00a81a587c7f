#include <gtest/gtest.h>

#include <memory>

#include "persistence/file_text.h"
#include "persistence/save_list.h"
#include "persistence/settings_files.h"
#include "support/fake_platform.h"

namespace lv {
namespace {

// Bytes from hex pairs ("82 6B 0D 0A"), for exact Shift-JIS expectations.
std::string hex(std::string_view pairs) {
  std::string out;
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 3)
    out.push_back(static_cast<char>(std::stoi(std::string(pairs.substr(i, 2)), nullptr, 16)));
  return out;
}

const std::string kCrLf = "\r\n";
// "Ｌｏｒｖｅｎｄａｌｅ" in code page 932.
const std::string kTitle = hex("82 6B 82 8F 82 92 82 96 82 85 82 8E 82 84 82 81 82 8C 82 85");

struct Settings : ::testing::Test {
  test::FakePlatform platform;
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  void SetUp() override { g->platform = &platform; }
};

TEST_F(Settings, SpeedFileHoldsTheClassInTheNumberCode) {
  const char* lines[] = {"  ", " !", " \""};
  for (int c = 0; c <= 2; ++c) {
    g->speedClass = c;
    ASSERT_TRUE(writeSpeedFile(*g));
    EXPECT_EQ(platform.files["Speed."], lines[c] + kCrLf);
    g->speedClass = -1;
    ASSERT_TRUE(readSpeedFile(*g));
    EXPECT_EQ(g->speedClass, c);
  }
  // An empty line reads as class 0; a file without its line is no setting
  // (start-up opens the setup); a class out of range is read as it stands
  // (start-up sends it to the setup).
  platform.files["Speed."] = "\r\n";
  ASSERT_TRUE(readSpeedFile(*g));
  EXPECT_EQ(g->speedClass, 0);
  platform.files["Speed."] = "";
  g->speedClass = 1;
  EXPECT_FALSE(readSpeedFile(*g));
  EXPECT_EQ(g->speedClass, 1);
  platform.files["Speed."] = " #\r\n";
  ASSERT_TRUE(readSpeedFile(*g));
  EXPECT_EQ(g->speedClass, 3);
  platform.files.erase("Speed.");
  EXPECT_FALSE(readSpeedFile(*g));
}

TEST_F(Settings, FontFileBytes) {
  g->fontKind = 1;
  g->fontOffsetX = -3;
  g->fontOffsetY = 10;
  ASSERT_TRUE(フォント設定書き込み(*g));
  const std::string expected =
      kTitle + hex("95 B6 8E 9A 90 DD 92 E8") + kCrLf +  // 文字設定
      hex("83 74 83 48 83 93 83 67 8E ED 97 DE 20 30 A5 83 7E 83 8B 83 4A 83 6D 81 45 53 83 74 83 48 83 93 83 67 "
          "81 40 31 A5 83 56 83 58 83 65 83 80 81 69 83 53 83 56 83 62 83 4E 81 6A 20 32 A5 83 56 83 58 83 65 83 "
          "80 28 96 BE 92 A9 91 CC 29") + kCrLf +
      "1" + kCrLf +
      hex("83 49 83 8A 83 57 83 69 83 8B 83 74 83 48 83 93 83 67 82 77 83 59 83 8C 95 E2 90 B3 20 2D 31 30 81 60 "
          "31 30") + kCrLf +
      "-3" + kCrLf +
      hex("83 49 83 8A 83 57 83 69 83 8B 83 74 83 48 83 93 83 67 82 78 83 59 83 8C 95 E2 90 B3 20 2D 31 30 81 60 "
          "31 30") + kCrLf +
      "10" + kCrLf;
  EXPECT_EQ(platform.files["fontcfg.txt"], expected);
  g->fontKind = g->fontOffsetX = g->fontOffsetY = 7;
  ASSERT_TRUE(フォント設定読み込み(*g));
  EXPECT_EQ(g->fontKind, 1);
  EXPECT_EQ(g->fontOffsetX, -3);
  EXPECT_EQ(g->fontOffsetY, 10);
}

// Lines 3, 5 and 7 as a hand may have edited them.
TEST_F(Settings, FontFileNumbersAsEditedByHand) {
  struct Case {
    const char *kind, *x, *y;
    int fontKind, offsetX, offsetY;
  };
  const Case cases[] = {
      {"1.7", "12", "-10", 1, 0, -10},     // fraction cut; 12 out of range
      {" 2 ", " -11", "\t10 ", 2, 0, 10},  // blanks around a number
      {"abc", "", "+4", 0, 0, 4},          // no number gives 0
      {"5", "-10.9", "99999999999999", 5, -10, 0},
  };
  for (const Case& c : cases) {
    platform.files["fontcfg.txt"] = std::string("a\nb\n") + c.kind + "\nc\r\n" + c.x + "\r\nd\n" + c.y;
    ASSERT_TRUE(フォント設定読み込み(*g)) << c.kind;
    EXPECT_EQ(g->fontKind, c.fontKind) << c.kind;
    EXPECT_EQ(g->fontOffsetX, c.offsetX) << c.x;
    EXPECT_EQ(g->fontOffsetY, c.offsetY) << c.y;
  }
  platform.files["fontcfg.txt"] = "a\r\nb\r\n1\r\nc\r\n0\r\nd\r\n";  // line 7 missing
  EXPECT_FALSE(フォント設定読み込み(*g));
  platform.files.erase("fontcfg.txt");
  EXPECT_FALSE(フォント設定読み込み(*g));
}

TEST_F(Settings, SaveListBytesAndRoundTrip) {
  g->saveLevel = {12, 1024, 64};
  g->saveMap = {3, 1024, 55};
  ASSERT_TRUE(セーブ一覧書き込み(*g));
  EXPECT_EQ(platform.files["Savelist."],
            kTitle + kCrLf + " ,\r\n" " #\r\n" "*V\r\n" "*V\r\n" " `\r\n" " W\r\n");
  g->saveLevel = {};
  g->saveMap = {};
  ASSERT_TRUE(セーブ一覧読み込み(*g));
  EXPECT_EQ(g->saveLevel[0], 12);
  EXPECT_EQ(g->saveMap[1], 1024);
  EXPECT_EQ(g->saveMap[2], 55);
  // A list cut short is unreadable and leaves the members alone.
  platform.files["Savelist."] = kTitle + kCrLf + " ,\r\n";
  EXPECT_FALSE(セーブ一覧読み込み(*g));
  EXPECT_EQ(g->saveLevel[0], 12);
}

TEST_F(Settings, EnsureSaveFilesCreatesWhatIsMissingAndKeepsTheRest) {
  ensureSaveFiles(*g);
  EXPECT_EQ(platform.files["Savelist."], kTitle + kCrLf + "*V\r\n*V\r\n*V\r\n*V\r\n*V\r\n*V\r\n");
  for (const char* name : {"Save1", "Save2", "Save3"}) EXPECT_EQ(platform.files.at(name), "") << name;
  EXPECT_EQ(g->saveMap[2], 1024);

  // A second setup keeps a list and a save that exist.
  const std::string list = kTitle + kCrLf + " ,\r\n $\r\n*V\r\n*V\r\n*V\r\n*V\r\n";
  platform.files["Savelist."] = list;
  platform.files["Save1"] = "a saved game";
  platform.files.erase("Save3");
  ensureSaveFiles(*g);
  EXPECT_EQ(platform.files["Savelist."], list);
  EXPECT_EQ(platform.files["Save1"], "a saved game");
  EXPECT_EQ(platform.files.at("Save3"), "");
  EXPECT_EQ(g->saveMap[0], 4);

  // One that cannot be read would bring the setup back at every start.
  platform.files["Savelist."] = "broken";
  ensureSaveFiles(*g);
  EXPECT_EQ(platform.files["Savelist."], kTitle + kCrLf + "*V\r\n*V\r\n*V\r\n*V\r\n*V\r\n*V\r\n");
}

TEST(FileText, LinesEndAtLfWithOrWithoutCr) {
  EXPECT_EQ(splitLines("a\r\nb\n\r\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(splitLines("a\r\n"), (std::vector<std::string>{"a"}));
}

}  // namespace
}  // namespace lv
