#include "data/text_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "data/game_tables.h"
#include "field/field_tables.h"
#include "app/startup.h"
#include "support/fake_platform.h"
#include "support/shipped_texts.h"
#include "quiz_file.h"

namespace lv {
namespace {

struct TextTables : ::testing::Test {
  test::FakePlatform platform;
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  void SetUp() override { g->platform = &platform; }
  // The message of the AssetError that `load` throws, or "" when it loads.
  template <class F>
  std::string errorOf(F load) {
    try {
      load(*g);
    } catch (const AssetError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(TextTables, ScenarioCellsAndPriceLinesWithTheUnit) {
  platform.files["text\\scenario.txt"] =
      "# a comment\n"
      "\n"
      "0-0\tＰ00：ふう、完成だ。寝よう。\r\n"
      "16-128\tＣ6終わりＣ7#Ｓ0012\n"
      "6-24\t占い師：ようこそ。\n";
  platform.files["text\\prices.txt"] = test::shippedText("prices.txt");
  g->currencyUnit = "G";
  シナリオデータ(*g);
  EXPECT_EQ(g->scenarioText[0][0], "Ｐ00：ふう、完成だ。寝よう。");  // CR of a Windows line end dropped
  EXPECT_EQ(g->scenarioText[128][16], "Ｃ6終わりＣ7#Ｓ0012");
  EXPECT_EQ(g->scenarioText[1][0], "");
  EXPECT_EQ(g->scenarioText[87][5], "宿泊は一人128Gです。");
  EXPECT_EQ(g->scenarioText[88][5], "お金が足りません。");
  EXPECT_EQ(g->scenarioText[3][6], "フリーパスは一人160Gです。#園内から出ると無効になるので#十分楽しんで行ってください。");
  EXPECT_EQ(g->scenarioText[4][6], "お金が足りません。");
  EXPECT_EQ(g->scenarioText[36][14], "宿泊は一人450Gです。");
  EXPECT_EQ(g->scenarioText[37][14], "お金が足りません。");
  EXPECT_EQ(g->scenarioText[24][6], "占い師：ようこそ。占いは128G。");
  EXPECT_EQ(g->scenarioText[2][7], "店主：宿泊は一人256G、#貸し船は一人160G");
  EXPECT_EQ(g->scenarioText[0][8], "店主：いらっしゃい、宿泊は一人256G");
  EXPECT_EQ(g->scenarioText[1][8], "店主：貸しボートは一人160G");
}

TEST_F(TextTables, QuizCountsAndAnswersCutTo22Characters) {
  const std::string answer22 = "あいうえおかきくけこさしすせそたちつてとなに";  // 22 characters
  platform.files["text\\quiz.txt"] =
      "0-0\t一問目＠#二行目\t" + answer22 + "ぬね\tB\tC\tD\n"
      "0-1\tQ\tA\t" + answer22 + "\tC\tD\n"
      "1-0\tQ\tyes\tno\tmaybe\tnever\n" +
      test::quizLines(0, 2, 21) + test::quizLines(1, 1, 20);
  クイズデータ(*g);
  EXPECT_EQ(g->questionCount[0], 21);
  EXPECT_EQ(g->questionCount[1], 20);
  EXPECT_EQ(g->questionText[0][0], "一問目＠#二行目");
  EXPECT_EQ(g->answerText[0][0][0], answer22);
  EXPECT_EQ(g->answerText[1][1][0], answer22);
  EXPECT_EQ(g->answerText[3][0][1], "never");
}

TEST_F(TextTables, StaffRollKeepsBlanksAndNamesFillTheirMembers) {
  platform.files["text\\staffroll.txt"] = "0\t★Staff★\n18\t Programmer \n203\t*\n";
  staffRollData(*g);
  EXPECT_EQ(g->staffLines[18], " Programmer ");
  EXPECT_EQ(g->staffLines[203], "*");
  EXPECT_EQ(g->staffLines[1], "");
  platform.files["text\\names.txt"] =
      "hero\tユウ\ncompanion1\tA\ncompanion2\tB\ncompanion3\tC\nplate53\t門\nplate54\t扉\n";
  namesData(*g);
  EXPECT_EQ(g->memberName[3], "C");
  EXPECT_EQ(g->namePlate54, "扉");
}

// A malformed file stops start-up with the file and line in the message.
TEST_F(TextTables, MalformedLinesNameTheFileAndLine) {
  struct Case {
    const char* file;
    std::string text;
    const char* message;
  };
  const std::string names = "companion1\tA\ncompanion2\tB\ncompanion3\tC\nhero\tD\nplate53\tE\n";
  const Case cases[] = {
      {"scenario", "0-0\tA\n0-0\tB\n", "text\\scenario.txt line 2: address \"0-0\" already given on line 1"},
      {"scenario", "0-0\tA\n00-0\tB\n", "line 2: address \"0-0\" already given"},
      {"scenario", "17-0\tA\n", "text\\scenario.txt line 1: bad address \"17-0\""},
      {"scenario", "0-129\tA\n", "line 1: bad address"},
      {"scenario", "0_1\tA\n", "line 1: bad address"},
      {"scenario", "-1-1\tA\n", "line 1: bad address"},
      {"scenario", "# c\n0-1 A\n", "text\\scenario.txt line 2: expected 2 tab-separated fields, found 1"},
      {"scenario", "0-1\tA\tB\n", "line 1: expected 2 tab-separated fields, found 3"},
      {"scenario", "5-87\tA\n", "line 1: cell \"5-87\" is a price line"},
      {"scenario", "0-0\t\xFF\xFE\n", "line 1: not UTF-8 text"},
      {"quiz", "0-0\tQ\tA\tB\tC\n", "text\\quiz.txt line 1: expected 6 tab-separated fields, found 5"},
      {"quiz", "2-0\tQ\tA\tB\tC\tD\n", "line 1: bad address"},
      {"quiz", "0-0\tQ\tA\tB\tC\tD\n0-2\tQ\tA\tB\tC\tD\n", "line 2: set 0 index 2 given but index 1 is missing"},
      {"quiz", "1-1\tQ\tA\tB\tC\tD\n", "line 1: set 1 index 1 given but index 0 is missing"},
      {"quiz", test::quizLines(0, 0, 20) + test::quizLines(1, 0, 19),
       "text\\quiz.txt: set 1 holds 19 questions, a quiz run asks 20"},
      {"staffroll", "301\tA\n203\t*\n", "text\\staffroll.txt line 1: bad index \"301\""},
      {"staffroll", "0\tA\n", "text\\staffroll.txt: no line holds the end mark \"*\""},
      {"names", names + "plate54\tF\nvillain\tG\n", "text\\names.txt line 7: unknown key \"villain\""},
      {"names", names + "plate53\tF\n", "line 6: address \"plate53\" already given on line 5"},
      {"names", names, "text\\names.txt: no line for the key \"plate54\""},
      {"tables", "spell0\tA\n", "text\\tables.txt line 1: unknown key \"spell0\""},
      {"tables", "item44\tA\n", "text\\tables.txt line 1: unknown key \"item44\""},
      {"tables", "item1\tA\nitem1\tB\n", "line 2: address \"item1\" already given on line 1"},
      {"tables", "item1\tA\n", "text\\tables.txt: no line for the key"},
      {"menus", "roof\t屋上\nfloor\t階\n", "text\\menus.txt line 2: the text of \"floor\" must hold {0} once"},
      {"menus", "floor\t{0}階{0}\n", "line 1: the text of \"floor\" must hold {0} once"},
      {"menus", "quiz.count\t第{0}問#{2}問正解\n", "line 1: the text of \"quiz.count\" must hold {1} once"},
  };
  for (const Case& c : cases) {
    platform.files.clear();
    platform.files[std::string("text\\") + c.file + ".txt"] = c.text;
    const std::string file = c.file;
    const std::string message = errorOf([&](GameState& s) {
      if (file == "scenario") シナリオデータ(s);
      if (file == "quiz") クイズデータ(s);
      if (file == "staffroll") staffRollData(s);
      if (file == "names") namesData(s);
      if (file == "tables") tableWordsData(s);
      if (file == "menus") fixedWordsData(s);
    });
    EXPECT_NE(message.find(c.message), std::string::npos) << c.file << ": " << c.text << "\n got: " << message;
  }
}

TEST(FillIn, HolesTakeTheirValuesOnce) {
  struct Case {
    const char* text;
    std::initializer_list<std::string_view> values;
    const char* out;
  };
  const Case cases[] = {
      {"第{0}問#{1}問正解", {"3", "2"}, "第3問#2問正解"},
      {"{1}、{0}", {"A", "B"}, "B、A"},
      {"{0}G", {"{1}"}, "{1}G"},         // a value is not filled in again
      {"{2}{x}{", {"A"}, "{2}{x}{"},     // no value for it: left as written
      {"回り込まれた・・・", {}, "回り込まれた・・・"},
  };
  for (const Case& c : cases) EXPECT_EQ(fillIn(c.text, c.values), c.out) << c.text;
}

TEST_F(TextTables, MissingFileIsNamed) {
  EXPECT_EQ(errorOf([](GameState& s) { クイズデータ(s); }), "cannot read text\\quiz.txt");
}

// The files the game ships load as start-up loads them.
TEST_F(TextTables, ShippedFilesLoad) {
  test::addShippedTexts(platform);
  EXPECT_EQ(errorOf([](GameState& s) {
              setFixedNames(s);
              fieldWordsData(s);
              メインデータ展開(s);
            }),
            "");
  EXPECT_EQ(g->staffLines[0], "★Staff★");
  EXPECT_EQ(g->staffLines[180], "  Thank you        ");
  EXPECT_EQ(g->staffLines[203], "*");
}

}  // namespace
}  // namespace lv
