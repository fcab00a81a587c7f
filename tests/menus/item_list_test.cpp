#include "menus/item_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_fixture.h"
#include "menus/windows.h"

namespace lv::test {
namespace {


// After items were used the list shows what is left sorted by id, equal
// items together, no gaps; an id beyond the item table is dropped.
TEST(ItemList, TidyingSortsAndCloses) {
  MenuFixture f;
  f.g.inventory = {};
  f.g.inventory[0] = 7;
  f.g.inventory[3] = 2;
  f.g.inventory[5] = 7;
  f.g.inventory[9] = 44;
  f.g.inventory[39] = 1;
  アイテムボックス整理(f.g, 40, 44);
  std::vector<int> expected(40, 0);
  expected[0] = 1;
  expected[1] = 2;
  expected[2] = expected[3] = 7;
  EXPECT_EQ(std::vector<int>(f.g.inventory.begin(), f.g.inventory.begin() + 40), expected);
}

// Left and Right turn pages 0..3 with the move sound and keep the row;
// beyond the first and last page they do nothing.
TEST(ItemList, PageKeysStopAtTheFirstAndLastPage) {
  MenuFixture f;
  f.g.menuScreen = 3;
  f.g.itemRow = 4;
  アイテム一覧(f.g);
  EXPECT_EQ(f.g.itemListSide, 1);
  f.press(Key::Left);
  EXPECT_EQ(f.g.itemPage, 0);
  EXPECT_TRUE(f.takeSounds().empty());
  for (int page = 1; page <= 3; ++page) {
    f.press(Key::Right);
    EXPECT_EQ(f.g.itemPage, page);
    EXPECT_EQ(f.takeSounds(), std::vector<std::string>{"select.wav"});
  }
  f.press(Key::Right);
  EXPECT_EQ(f.g.itemPage, 3);
  EXPECT_TRUE(f.takeSounds().empty());
  EXPECT_EQ(f.g.itemRow, 4);
}

}  // namespace
}  // namespace lv::test
