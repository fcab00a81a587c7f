// The desktop's picture queue: which copies to the window are composed and
// shown, and how a changed picture is told without comparing pixels.
#include <gtest/gtest.h>

#include <memory>

#include "core/game_state.h"
#include "platform/desktop_video.h"
#include "presentation/screen.h"
#include "presentation/surface_ops.h"
#include "presentation/surfaces.h"

namespace lv {
namespace {

struct Queue : ::testing::Test {
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  PictureQueue q;  // 60 pictures a second: 16.7 ms a refresh
  Queue() {
    layoutSurfaces(*g);
    g->window.drawMode = DrawMode::CopyPen;  // the fills below paint, not mask
    g->msgbx.drawMode = DrawMode::CopyPen;
  }

  // A copy to the window of a picture all of one colour.
  void copy(Pixel colour, double at) {
    fillBox(g->window, 0, 0, kScreenWidth - 1, kScreenHeight - 1, colour);
    q.copied(*g, at);
  }
  Pixel shownAt(double now, int x = 10, int y = 10) {
    const std::vector<Pixel>* p = q.takeDue(now);
    return p ? (*p)[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)] : 0xFF000000u;
  }
};

TEST_F(Queue, OfCopiesWithinOneRefreshTheTicksLastIsShown) {
  copy(rgb(1, 0, 0), 0);
  copy(rgb(2, 0, 0), 4);
  copy(rgb(3, 0, 0), 8);
  q.tickEnded(*g);
  EXPECT_EQ(shownAt(100), rgb(3, 0, 0)) << "the picture the tick leaves is the one that stays";
  EXPECT_TRUE(q.empty());
}

TEST_F(Queue, ARunOfCopiesIsShownOncePerRefreshAndEndsOnItsLast) {
  // A field step: 33 copies 4 ms apart. The display sees one a refresh.
  for (int k = 0; k < 33; ++k) copy(rgb(k, 0, 0), 4.0 * k);
  q.tickEnded(*g);
  std::vector<Pixel> seen;
  for (double now = 0; !q.empty(); now += 1000.0 / 60) {
    const Pixel p = shownAt(now);
    if (p != 0xFF000000u) seen.push_back(p);
  }
  ASSERT_GE(seen.size(), 7u);
  EXPECT_LE(seen.size(), 9u);
  EXPECT_EQ(seen.front(), rgb(0, 0, 0));
  EXPECT_EQ(seen.back(), rgb(32, 0, 0));
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]) << "in order";
}

TEST_F(Queue, AFlashIsSeenThoughItFollowsACopyWithinTheRefresh) {
  copy(rgb(1, 0, 0), 0);
  fillBox(g->window, 0, 0, kScreenWidth - 1, kScreenHeight - 1, rgb(255, 0, 0));
  q.copied(*g, 4, true);  // the poison step's red flash; the platform holds the next copy a refresh
  copy(rgb(2, 0, 0), 21);
  copy(rgb(3, 0, 0), 25);
  q.tickEnded(*g);
  EXPECT_EQ(shownAt(10), rgb(255, 0, 0));
  EXPECT_EQ(shownAt(40), rgb(3, 0, 0));
}

TEST_F(Queue, AnUnchangedPictureIsNotShownAgain) {
  copy(rgb(9, 9, 9), 0);
  EXPECT_EQ(shownAt(1), rgb(9, 9, 9));
  q.copied(*g, 50);  // copied again with nothing drawn
  q.tickEnded(*g);
  EXPECT_TRUE(q.empty());
  EXPECT_FALSE(q.changed(*g, 60));
}

TEST_F(Queue, DrawingIntoAShownWindowIsAChangeAndAHiddenOneIsNot) {
  copy(kBlack, 0);
  shownAt(1);
  Surface& box = g->msgbx;
  box.visible = false;
  fillBox(box, 0, 0, 20, 20, rgb(200, 0, 0));
  EXPECT_FALSE(q.changed(*g, 30)) << "a hidden window is not in the picture";
  box.visible = true;
  EXPECT_TRUE(q.changed(*g, 40)) << "showing it is a change";
  EXPECT_EQ(shownAt(50, box.left + 2, box.top + 2), rgb(200, 0, 0));
  fillBox(box, 0, 0, 20, 20, rgb(0, 200, 0));
  EXPECT_TRUE(q.changed(*g, 60)) << "drawing into it is a change";
  EXPECT_EQ(shownAt(70, box.left + 2, box.top + 2), rgb(0, 200, 0));
  box.left += 8;
  EXPECT_TRUE(q.changed(*g, 80)) << "moving it is a change";
  EXPECT_FALSE(q.changed(*g, 90));
}

}  // namespace
}  // namespace lv
