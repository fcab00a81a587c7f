#include "presentation/surfaces.h"

#include "fixture.h"
#include "app/startup.h"
#include "presentation/screen.h"

namespace lv::test {
namespace {

using SurfaceLayout = PresentationFixture;

TEST_F(SurfaceLayout, SlotsHoldTheirSurfacesWithPlaceSizeAndDrawMode) {
  struct Case { int slot; const char* name; int left, top, outerW, outerH; bool framed; DrawMode mode; };
  const Case cases[] = {
      {0, "msgbx", 8, 397, 712, 138, true, DrawMode::MaskPen},
      {6, "sprite", 0, 0, 785, 587, false, DrawMode::MaskPen},
      {13, "efect", 0, 0, 785, 587, false, DrawMode::CopyPen},
      {16, "import", 200, 200, 325, 132, true, DrawMode::MaskPen},
      {26, "mapfd", 0, 0, 800, 608, false, DrawMode::MaskPen},
      {27, "quizqsn", 8, 424, 164, 68, true, DrawMode::CopyPen},
      {30, "name_c", 0, 160, 218, 36, true, DrawMode::CopyPen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface* s = surfaceAt(g, c.slot);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name, c.name);
    EXPECT_EQ(s->left, c.left);
    EXPECT_EQ(s->top, c.top);
    const int inset = c.framed ? 4 : 0;  // the frame takes 2 pixels each side
    EXPECT_EQ(s->width, c.outerW - inset);
    EXPECT_EQ(s->height, c.outerH - inset);
    EXPECT_EQ(s->pixels.size(), static_cast<std::size_t>(s->width) * s->height);
    EXPECT_EQ(s->framed, c.framed);
    EXPECT_FALSE(s->visible);
    EXPECT_EQ(s->drawMode, c.mode);
  }
  EXPECT_EQ(surfaceAt(g, 7), &g.window);
  EXPECT_FALSE(g.window.persistent);
  EXPECT_EQ(surfaceAt(g, 31), nullptr);
  EXPECT_EQ(surfaceAt(g, 32), nullptr);
  EXPECT_EQ(surfaceAt(g, 33), nullptr);
  EXPECT_EQ(surfaceAt(g, -1), nullptr);
  EXPECT_EQ(g.condition1.width, 214);
  EXPECT_EQ(g.condition4.top, 160);
  EXPECT_EQ(g.numk12.left, 368);
}

TEST_F(SurfaceLayout, StartupPicturesAreLoadedAndAMissingOneNamesItsFile) {
  platform.pictureSizes["font\\font."] = {704, 1600};
  loadStartupPictures(g);
  EXPECT_EQ(g.FTS.width, 704);
  EXPECT_EQ(g.FTS.height, 1600);
  EXPECT_EQ(g.goodm3.name, "goodm3");

  FakePlatform bare;
  bare.anyPictureLoads = false;
  g.platform = &bare;
  try {
    loadStartupPictures(g);
    FAIL() << "no error";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("font\\font."), std::string::npos) << e.what();
  }
}

TEST_F(SurfaceLayout, PicturesLoadedDuringPlayAreLoggedNotFatalWhenMissing) {
  platform.pictureSizes["charact\\enemy\\enemy3."] = {192, 96};
  EXPECT_TRUE(loadPictureSized(g, "charact\\enemy\\enemy3.", g.enemy1));
  EXPECT_EQ(g.enemy1.width, 192);
  EXPECT_EQ(g.enemy1.pixels.size(), 192u * 96u);
  platform.anyPictureLoads = false;
  EXPECT_FALSE(loadPictureSized(g, "charact\\enemy\\enemy99.", g.enemy1));
  EXPECT_FALSE(loadPictureSized(g, "charact\\enemy\\enemy99.", g.enemy1));
  EXPECT_EQ(g.enemy1.width, 192);  // the last picture stays
  ASSERT_EQ(platform.logLines.size(), 1u);
  EXPECT_NE(platform.logLines[0].find("enemy99."), std::string::npos);
}

}  // namespace
}  // namespace lv::test
