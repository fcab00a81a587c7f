#include "presentation/text.h"

#include "fixture.h"
#include "app/startup.h"
#include "data/text_tables.h"
#include "support/shipped_texts.h"

namespace lv::test {
namespace {

constexpr Pixel kYellow = rgb(255, 255, 0), kCyan = rgb(0, 255, 255), kRed = rgb(255, 0, 0);

// Records the characters the system font is asked to print.
struct SystemFontPlatform : FakePlatform {
  std::vector<std::string> printed;
  void drawSystemChar(Surface& dst, int x, int y, const std::string& ch, SystemFace face) override {
    printed.push_back(ch + (face == SystemFace::Gothic ? "/gothic" : "/mincho"));
    FakePlatform::drawSystemChar(dst, x, y, ch, face);
  }
};

struct Text : PresentationFixture {
  Surface& target = g.Buffer1;  // slot 8, large enough for any line
  Text() {
    useFont(g, {"Ａ", "Ｂ", "Ｑ", "＠", "↓", "所", "持", "金", "：", "1", "2", "3", "G", "山"});
    clearSurface(target);
  }
  int glyph(int x, int y, Pixel* colour = nullptr) { return glyphAt(target, x, y, colour); }
};

TEST_F(Text, ColourMarkersTintWhatFollowsAndTakeNoSpace) {
  int x = 0, y = 0;
  Fprces(g, x, y, "Ｃ6ＡＣ7Ｂ", kBuffer1Slot);
  Pixel colour = 0;
  EXPECT_EQ(glyph(0, 0, &colour), 0);
  EXPECT_EQ(colour, kYellow);
  EXPECT_EQ(glyph(32, 0, &colour), 1);
  EXPECT_EQ(colour, kWhite);
  EXPECT_EQ(glyph(64, 0), -1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(target.drawMode, DrawMode::CopyPen);
  // Outside the table: 8 and 9 leave the text white.
  Fprces(g, 0, 32, "ｃ9Ａ", kBuffer1Slot);
  EXPECT_EQ(glyph(0, 32, &colour), 0);
  EXPECT_EQ(colour, kWhite);
}

TEST_F(Text, LinesWrapAtTheStartingXAfterPassing672) {
  const std::string thirty = [] { std::string s; for (int i = 0; i < 30; ++i) s += "Ａ"; return s; }();
  // 30 characters from x = 0: 22 on the first line (x = 0 .. 672), 8 on the second.
  Fprces(g, 0, 0, thirty, kBuffer1Slot);
  EXPECT_EQ(glyph(672, 0), 0);
  EXPECT_EQ(glyph(0, 32), 0);
  EXPECT_EQ(glyph(7 * 32, 32), 0);
  EXPECT_EQ(glyph(8 * 32, 32), -1);

  // "#" after 10 characters starts the second line at the starting x.
  clearSurface(target);
  Fprces(g, 0, 0, "ＡＡＡＡＡＡＡＡＡＡ#Ｂ", kBuffer1Slot);
  EXPECT_EQ(glyph(9 * 32, 0), 0);
  EXPECT_EQ(glyph(0, 32), 1);
  EXPECT_EQ(glyph(10 * 32, 0), -1);

  // From x = 145 the line wraps back to 145: 17 glyphs fit (145 .. 657).
  clearSurface(target);
  Fprces(g, 145, 10, thirty, kBuffer1Slot);
  EXPECT_EQ(glyph(145 + 16 * 32, 10), 0);
  EXPECT_EQ(glyph(145, 42), 0);
  EXPECT_EQ(glyph(145 + 12 * 32, 42), 0);
  EXPECT_EQ(glyph(145 + 13 * 32, 42), -1);

  // Spaces never wrap: one may sit past 672, and the next glyph starts a new line.
  clearSurface(target);
  std::string line;
  for (int i = 0; i < 22; ++i) line += "Ａ";
  Fprces(g, 0, 0, line + "　" + "Ｂ", kBuffer1Slot);
  EXPECT_EQ(glyph(0, 32), 1);
}

TEST_F(Text, AMissingCharacterIsARedSquareInEveryFontKind) {
  SystemFontPlatform sys;
  g.platform = &sys;
  for (int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    g.fontKind = kind;
    clearSurface(target);
    Fprces(g, 0, 0, "Ｃ6犬Ａ", kBuffer1Slot);  // 犬 is not in the table
    EXPECT_EQ(px(target, 0, 0), kRed);
    EXPECT_EQ(px(target, 31, 31), kRed);
    EXPECT_EQ(px(target, 32, 0) == kBlack, false);  // the text goes on
    clearSurface(target);
    Fprces(g, 0, 0, "Ａ犬", kBuffer1Slot);
    EXPECT_EQ(target.drawMode, DrawMode::MaskPen);  // left so by a missing last character
  }
  // The system fonts were never asked for the missing character.
  for (const std::string& p : sys.printed) EXPECT_EQ(p.find("犬"), std::string::npos);
}

TEST_F(Text, SystemFontsPrintThroughTheScratchCellAndUseTheQuoteGlyphForAt) {
  SystemFontPlatform sys;
  g.platform = &sys;
  g.quoteGlyph = "”";
  g.fontKind = 1;
  Fprces(g, 0, 0, "Ａ＠", kBuffer1Slot);
  g.fontKind = 2;
  Fprces(g, 0, 32, "Ｃ4Ｂ", kBuffer1Slot);
  EXPECT_EQ(sys.printed, (std::vector<std::string>{"Ａ/gothic", "”/gothic", "Ｂ/mincho"}));
  EXPECT_EQ(px(target, 5, 5), kWhite);
  EXPECT_EQ(px(target, 5, 37), kCyan);
  EXPECT_EQ(px(target, 28, 28), kBlack);  // the fake glyph is 24 x 24 at the cell's top left
  // With the bitmap font ＠ is a glyph of the sheet.
  g.fontKind = 0;
  g.platform = &platform;
  clearSurface(target);
  Fprces(g, 0, 0, "＠", kBuffer1Slot);
  EXPECT_EQ(glyph(0, 0), 3);
}

TEST_F(Text, SoundMarkersPlayAndSkipTheirDigits) {
  g.seFile[12] = "chime.wav";
  g.seFile[1] = "select.wav";
  Fprces(g, 0, 0, "Ｓ0012ＡｓＡ1ＢＢＢＢ", kBuffer1Slot);  // the second has no digits: effect 0
  g.seFile[0] = "";
  Fprces(g, 0, 32, "Ｓ1xyzＢ", kBuffer1Slot);  // fewer than four digits: their value, four skipped
  EXPECT_EQ(glyph(0, 0), 0);
  EXPECT_EQ(glyph(32, 0), 1);     // ｓ took Ａ1ＢＢ with it
  EXPECT_EQ(glyph(0, 32), 1);
  EXPECT_EQ(glyph(32, 32), -1);
  // Effect 0 has no file here: it plays nothing but still ends the chime.
  const std::vector<std::string> expected{"effectPlay se\\chime.wav", "effectStop", "effectPlay se\\select.wav"};
  std::vector<std::string> plays;
  for (const std::string& c : platform.calls)
    if (c.rfind("effect", 0) == 0) plays.push_back(c);
  EXPECT_EQ(plays, expected);

  platform.calls.clear();
  Fprces(g, 0, 64, "Ｑ", kBuffer1Slot);
  EXPECT_EQ(platform.calls, std::vector<std::string>{"effectStop"});
  EXPECT_EQ(glyph(0, 64), 2);  // then drawn like any character
}

TEST_F(Text, NameMarkersAreReplacedByTheNameTable) {
  g.nameTable[0] = "ユウ";
  g.nameTable[12] = "リナ";
  struct Case { std::string in, out; };
  const Case cases[] = {
      {"Ｐ00は言った", "ユウは言った"},
      {"ｐ12とＰ00", "リナとユウ"},
      {"ＰＸＹ！", "ユウ！"},  // not digits: number 0, the hero
      {"Ｐ0", ""},            // cut off: nothing
      {"ＰＰ12", "リナ"},      // a second Ｐ starts again
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    キャラクター名変換(g, text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

TEST_F(Text, MessageShowsAScenarioLineWithItsArrowAndMeserClears) {
  g.nameTable[0] = "ＡＢ";
  g.scenarioText[3][2] = "Ｐ00Ａ";
  g.sceneStep = 4;
  paint(g.msgbx, 0, 0, 100, 100, kWhite);
  Message(g, 2, 3);
  Pixel colour = 0;
  EXPECT_EQ(glyphAt(g.msgbx, 0, 0), 0);
  EXPECT_EQ(glyphAt(g.msgbx, 32, 0), 1);
  EXPECT_EQ(glyphAt(g.msgbx, 64, 0), 0);
  EXPECT_EQ(glyphAt(g.msgbx, 96, 0, &colour), 4);
  EXPECT_EQ(colour, kCyan);
  EXPECT_EQ(px(g.msgbx, 5, 40), kBlack);  // cleared first
  EXPECT_EQ(g.sceneStep, 5);
  Meser(g);
  EXPECT_EQ(px(g.msgbx, 5, 5), kBlack);
  EXPECT_EQ(g.sceneStep, 6);
  Message(g, 99, 500);  // no such line: only the arrow
  EXPECT_EQ(glyphAt(g.msgbx, 0, 0), 4);
}

TEST_F(Text, TheMoneyWindowShowsLabelAndAmount) {
  g.gold = 123;
  g.currencyUnit = "G";
  test::loadShippedWords(g, fixedWordsData);
  店所持金(g);
  EXPECT_EQ(g.numText, "123");
  const int expectedTop[] = {5, 6, 7, 8}, expectedBottom[] = {9, 10, 11, 12};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(glyphAt(g.price2, 32 * i, 0), expectedTop[i]);
    EXPECT_EQ(glyphAt(g.price2, 32 * i, 32), expectedBottom[i]);
  }
  ファイル名ID変換(g, -3);
  EXPECT_EQ(g.numText, "-3");
}

TEST_F(Text, TheFontTableIsReadFromShiftJisAndErrorsNameFileAndLine) {
  // "2,3" then two rows: あいう / かき (a short row), CR LF.
  platform.files["font\\word_t."] = "2,3\r\n\x82\xa0\x82\xa2\x82\xa4\r\n\x82\xa9\x82\xab\r\n";
  readFontTable(g);
  EXPECT_EQ(g.fontRows, 2);
  EXPECT_EQ(g.fontCols, 3);
  EXPECT_EQ(g.fontChars[2], "う");
  EXPECT_EQ(g.fontChars[4], "き");
  EXPECT_EQ(g.fontChars[5], "");
  EXPECT_EQ(fontCharNumber(g, "か"), 3);
  EXPECT_EQ(fontCharNumber(g, "Ａ"), -1);

  struct Case { std::string bytes, where; };
  const Case cases[] = {
      {"x y\r\n", "line 1"},
      {"2 3 4\r\n", "line 1"},
      {"0 3\r\n", "line 1"},
      {"3 3\r\nabc\r\n", "line 3"},
      {"1 2\r\nabc\r\n", "line 2"},
      {"1 2\r\n\x82\r\n", "Shift-JIS"},
  };
  for (const Case& c : cases) {
    platform.files["font\\word_t."] = c.bytes;
    try {
      readFontTable(g);
      ADD_FAILURE() << "no error for " << c.bytes;
    } catch (const AssetError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("font\\word_t."), std::string::npos) << what;
      EXPECT_NE(what.find(c.where), std::string::npos) << what;
    }
  }
  platform.files.clear();
  EXPECT_THROW(readFontTable(g), AssetError);
}

}  // namespace
}  // namespace lv::test
