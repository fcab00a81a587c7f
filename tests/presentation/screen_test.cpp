#include "presentation/screen.h"

#include "fixture.h"
#include "presentation/screen_ops.h"
#include "presentation/text.h"

namespace lv::test {
namespace {

// A party sheet whose every 64 x 64 cell holds its own column and row, and a
// mask sheet that is black (the figure) only in row 0: a frame drawn with a
// mask row other than 0 would let the background through.
void partySheets(GameState& g) {
  g.good1 = solid(1280, 192, kBlack);
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 1280; ++x)
      g.good1.pixels[static_cast<std::size_t>(y * 1280 + x)] = rgb(x / 64, y / 64, 200);
  g.goodm1 = solid(1280, 192, kWhite);
  paint(g.goodm1, 0, 0, 1280, 64, kBlack);
}

struct Screen : PresentationFixture {
  Screen() {
    paint(g.buffer2, 0, 0, 785, 587, rgb(10, 20, 30));
    partySheets(g);
    g.spriteOn[1] = 1;
    g.spriteX[1] = 100;
    g.spriteY[1] = 50;
  }
  Pixel partyPixel() { return px(g.Buffer1, 100 + 10, 50 + 10); }
};

TEST_F(Screen, PartyFramesFollowAilmentAndPose) {
  struct Case { int ailment, pose, step, column, row; };
  const Case cases[] = {
      {0, 0, 0, 0, 0},    {0, 1, 2, 3, 0},   {0, 2, 0, 12, 0},  {0, 3, 0, 13, 0},  {0, 4, 0, 14, 0},
      {1, 1, 0, 1, 2},    {1, 4, 0, 14, 2},  // poison: picture row 128, mask row 0
      {2, 0, 0, 0, 1},    {3, 2, 0, 15, 0},  {4, 1, 5, 17, 0},
      {5, 2, 0, 16, 0},   {5, 1, 3, 16, 0},  // stone: column 1024 whatever the pose
      {6, 3, 0, 18, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ailment " << c.ailment << " pose " << c.pose);
    g.ailment[0] = c.ailment;
    g.memberPose[0] = c.pose;
    g.memberStep[0] = c.step;
    スプライト(g);
    EXPECT_EQ(partyPixel(), rgb(c.column, c.row, 200));
    EXPECT_EQ(px(g.Buffer1, 99, 50), rgb(10, 20, 30));  // the background around it
  }
}

TEST_F(Screen, LaterLayersCoverEarlierOnesAndButtonsLightUp) {
  // Enemy 0 (slot 5), a 2 x 2-cell enemy showing frame 1, under the hero.
  g.enemy1 = solid(256, 64, kBlack);
  paint(g.enemy1, 64, 0, 64, 64, rgb(1, 1, 1));
  g.enemym1 = solid(256, 64, kBlack);
  g.enemySize[0] = 2;
  g.enemyFrame[0] = 1;
  g.spriteOn[5] = 1;
  g.spriteX[5] = 80;
  g.spriteY[5] = 40;
  // A number panel (slot 10) on top of both.
  g.numk1 = solid(64, 32, kBlack);
  g.numk6 = solid(64, 32, rgb(7, 7, 7));
  g.spriteOn[10] = 1;
  g.spriteX[10] = 105;
  g.spriteY[10] = 55;
  // The attack button (slot 27, source x 0) lit by battleCommand 2.
  g.buttons = solid(256, 32, kBlack);
  paint(g.buttons, 0, 0, 64, 32, rgb(0, 0, 255));
  g.buttonsm = solid(256, 32, kBlack);
  g.spriteOn[27] = 1;
  g.spriteX[27] = 300;
  g.spriteY[27] = 400;
  g.battleCommand = 2;

  スプライト(g);
  EXPECT_EQ(px(g.Buffer1, 85, 45), rgb(1, 1, 1));    // enemy frame 1
  EXPECT_EQ(px(g.Buffer1, 102, 52), rgb(0, 0, 200));  // hero over the enemy
  EXPECT_EQ(px(g.Buffer1, 110, 60), rgb(7, 7, 7));   // the panel over the hero
  EXPECT_EQ(px(g.Buffer1, 310, 410), rgb(255, 255, 0));  // inverted by XOR with white
  EXPECT_EQ(g.Buffer1.drawMode, DrawMode::CopyPen);
  EXPECT_EQ(px(g.window, 110, 60), rgb(7, 7, 7));    // and shown
}

TEST_F(Screen, CommandButtonsLetTheActorShowThroughTheirInside) {
  // The escape button (slot 28, source x 192) below the hero, as in the
  // command cross: a 4-pixel top edge, the rest cut out by the mask.
  g.buttons = solid(256, 32, kBlack);
  paint(g.buttons, 192, 0, 64, 4, rgb(0, 0, 255));
  g.buttonsm = solid(256, 32, kBlack);
  paint(g.buttonsm, 192, 4, 64, 28, kWhite);
  g.spriteOn[28] = 1;
  g.spriteX[28] = 84;
  g.spriteY[28] = 82;
  for (const int command : {0, 3}) {
    SCOPED_TRACE(testing::Message() << "battleCommand " << command);
    g.battleCommand = command;
    スプライト(g);
    EXPECT_EQ(px(g.Buffer1, 110, 100), rgb(0, 0, 200));    // the hero through the inside
    EXPECT_EQ(px(g.Buffer1, 90, 100), rgb(10, 20, 30));    // the background beside him
    EXPECT_EQ(px(g.Buffer1, 90, 83), command == 3 ? rgb(255, 255, 0) : rgb(0, 0, 255));  // the edge, lit
  }
}

TEST_F(Screen, HoldPresentComposesWithoutShowingOnce) {
  g.holdPresent = 1;
  スプライト(g);
  EXPECT_EQ(partyPixel(), rgb(0, 0, 200));
  EXPECT_EQ(px(g.window, 110, 60), kBlack);
  EXPECT_EQ(platform.windowCopies, 0);
  EXPECT_EQ(g.holdPresent, 0);
  スプライト(g);
  EXPECT_EQ(px(g.window, 110, 60), rgb(0, 0, 200));
  EXPECT_EQ(platform.windowCopies, 1);
}

TEST_F(Screen, EventPicturesFillBuffer2AndGrpl2ShowsThem) {
  platform.pictureSizes["graphic\\event\\title."] = {736, 544};
  g.sceneStep = 3;
  grpl(g, "graphic\\event\\title.");
  EXPECT_EQ(g.buffer2.width, 785);  // the buffer keeps its size
  EXPECT_EQ(px(g.buffer2, 0, 0), kBlack);
  EXPECT_EQ(g.sceneStep, 4);
  paint(g.buffer2, 0, 0, 785, 587, rgb(5, 5, 5));
  paint(g.Buffer1, 0, 0, 785, 587, rgb(6, 6, 6));
  背景転送(g);
  EXPECT_EQ(px(g.Buffer1, 784, 575), rgb(5, 5, 5));
  EXPECT_EQ(px(g.Buffer1, 784, 576), rgb(6, 6, 6));  // 800 x 576 only

  grpl2(g, "graphic\\event\\title.");
  EXPECT_EQ(g.sceneStep, 5);
  EXPECT_EQ(px(g.window, 735, 543), kBlack);
  EXPECT_EQ(platform.windowCopies, 1);
  // A picture that is missing leaves a black buffer and says so.
  platform.anyPictureLoads = false;
  grpl(g, "graphic\\event\\nothing.");
  EXPECT_EQ(platform.logLines.size(), 1u);
}

TEST_F(Screen, RepaintShowsBuffer1OrTheFieldView) {
  paint(g.Buffer1, 0, 0, 785, 587, rgb(3, 3, 3));
  paint(g.mapfd, 32, 32, 10, 10, rgb(4, 4, 4));
  g.paintSource = 0;
  Form_Paint(g);
  EXPECT_EQ(px(g.window, 0, 0), rgb(3, 3, 3));
  g.paintSource = 1;
  Form_Paint(g);
  EXPECT_EQ(px(g.sprite, 0, 0), rgb(4, 4, 4));
  EXPECT_EQ(px(g.window, 9, 9), rgb(4, 4, 4));
  paint(g.sprite, 0, 0, 10, 10, kWhite);
  g.paintSource = 2;
  Form_Paint(g);
  EXPECT_EQ(px(g.window, 0, 0), rgb(4, 4, 4));
}

TEST_F(Screen, TheShownPictureIsTheFrontImageWithFramedWindowsInOrder) {
  paint(g.window, 0, 0, 736, 544, rgb(1, 2, 3));
  paint(g.msgbx, 0, 0, 708, 134, rgb(9, 9, 9));
  paint(g.Msgbx2, 0, 0, 708, 134, rgb(7, 7, 7));
  paint(g.Chface1, 0, 0, 125, 125, rgb(8, 8, 8));
  g.msgbx.visible = true;
  g.Chface1.visible = true;
  g.Msgbx2.visible = true;
  g.Cmw.visible = false;
  std::vector<Pixel> out;
  composeWindow(g, out);
  ASSERT_EQ(out.size(), static_cast<std::size_t>(kScreenWidth * kScreenHeight));
  auto at = [&](int x, int y) { return out[static_cast<std::size_t>(y * kScreenWidth + x)]; };
  EXPECT_EQ(at(0, 0), rgb(1, 2, 3));
  EXPECT_NE(at(8, 397), rgb(1, 2, 3));   // msgbx's frame
  EXPECT_NE(at(9, 398), rgb(9, 9, 9));
  EXPECT_EQ(at(10, 399), rgb(9, 9, 9));  // its drawing area, inside the frame
  EXPECT_EQ(at(8 + 711, 397 + 137), at(8, 397));
  EXPECT_EQ(at(8 + 712, 397 + 137), rgb(1, 2, 3));
  EXPECT_EQ(at(20, 20), rgb(8, 8, 8));   // the face window lies over the top message window
  EXPECT_EQ(at(200, 20), rgb(7, 7, 7));
}

// The battle's one-line message lies across the first status line, which
// stays on show during turns: where they meet, the shown picture is the
// message window's own drawing, glyphs and all.
TEST_F(Screen, TheBattleMessageLiesOverTheStatusLines) {
  useFont(g, {"回", "り", "込", "ま", "れ", "た", "・"});
  for (Surface* s : {&g.condition1, &g.condition2, &g.condition3, &g.condition4}) {
    paint(*s, 0, 0, s->width, s->height, rgb(0, 128, 0));
    s->visible = true;
  }
  Surface& message = g.Msgbx3;
  clearSurface(message);
  Fprces(g, 0, 0, "回り込まれた・・・", kMsgbx3Slot);
  message.visible = true;
  std::vector<Pixel> out;
  composeWindow(g, out);
  const Surface& under = g.condition1;
  const int x1 = std::max(message.left + 2, under.left), x2 = std::min(message.left + 2 + message.width, under.left + under.width + 4);
  const int y1 = std::max(message.top + 2, under.top), y2 = std::min(message.top + 2 + message.height, under.top + under.height + 4);
  ASSERT_LT(x1, x2);
  ASSERT_LT(y1, y2);
  int glyphPixels = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) {
      const Pixel shown = out[static_cast<std::size_t>(y * kScreenWidth + x)];
      ASSERT_EQ(shown, px(message, x - message.left - 2, y - message.top - 2)) << "at " << x << ", " << y;
      glyphPixels += shown != kBlack;
    }
  EXPECT_GT(glyphPixels, 0);
}

}  // namespace
}  // namespace lv::test
