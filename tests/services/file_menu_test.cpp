#include <gtest/gtest.h>

#include <string>

#include "services_fixture.h"

namespace lv::test {
namespace {

using F = ServicesFixture;

// Opens the save (command row 4) or load (row 5) list from the command menu.
void openFiles(F& f, int row) {
  f.g.gameMode = Mode::Menu;
  f.g.menuScreen = 1;
  f.g.commandCursor = row;
  f.press(Key::Enter);
  ASSERT_EQ(f.g.menuScreen, row == 4 ? 7 : 6);
}

// Empty slots, and the party on map 24 where saving is possible.
void onMap24WithEmptySlots(GameState& g) {
  for (int k = 0; k < 3; ++k) g.saveMap[k] = kEmptySaveSlot;
  g.mapNo = 24;
  g.playerX = 12;
  g.playerY = 9;
}

// Saving from the field writes the slot and the save list and walking
// resumes at once; loading it back after changes restores the game, so that
// saving it again writes the very same bytes.
TEST(FileMenu, SaveThenLoadRestoresTheGameByteForByte) {
  F f;
  GameState& g = f.g;
  onMap24WithEmptySlots(g);
  g.gold = 4321;
  g.inventory[0] = 13;
  g.weaponId[1] = 4;
  g.level[0] = 12;
  g.storyFlag[3] = 1;
  g.warpCount = 6;
  openFiles(f, 4);
  f.press(Key::Enter);  // slot 1
  EXPECT_EQ(g.gameMode, Mode::Field);
  ASSERT_EQ(f.platform.files.count("Save1"), 1u);
  EXPECT_EQ(g.saveMap[0], 24);
  EXPECT_EQ(g.saveLevel[0], 12);
  const std::string saved = f.platform.files["Save1"];

  g.gold = 1;
  g.inventory[0] = 0;
  g.weaponId[1] = 0;
  g.storyFlag[3] = 0;
  g.playerX = 3;
  openFiles(f, 5);
  f.press(Key::Enter);
  EXPECT_EQ(g.gameMode, Mode::Transition);  // the load follows the closing transition
  f.serve();
  EXPECT_EQ(g.gold, 4321);
  EXPECT_EQ(g.inventory[0], 13);
  EXPECT_EQ(g.weaponId[1], 4);
  EXPECT_EQ(g.storyFlag[3], 1);
  EXPECT_EQ(g.playerX, 12);

  openFiles(f, 4);
  f.press(Key::Down);
  f.press(Key::Enter);  // slot 2
  EXPECT_EQ(f.platform.files["Save2"], saved);
}

// A save that cannot be written says so: the buzzer, one line in the
// message window until a key, the slot list as it was, the old file kept.
TEST(FileMenu, ASaveThatCannotBeWrittenSaysSo) {
  for (const char* failing : {"Save1", "Savelist."}) {
    SCOPED_TRACE(failing);
    F f;
    GameState& g = f.g;
    onMap24WithEmptySlots(g);
    f.platform.files["Save1"] = "the save before";
    f.platform.unwritable = {failing};
    openFiles(f, 4);
    f.takeSounds();
    f.press(Key::Enter);
    EXPECT_EQ(f.takeSounds(), std::vector<std::string>{"Buzzer.wav"});
    EXPECT_EQ(g.saveMap[0], kEmptySaveSlot);
    if (std::string(failing) == "Save1") {
      EXPECT_EQ(f.platform.files["Save1"], "the save before");
    }
    EXPECT_TRUE(g.msgbx.visible);
    EXPECT_EQ(g.gameMode, Mode::KeyWait) << "the line waits for a key";
    g.keyCode = Key::Enter;
    total_Timer(g);
    EXPECT_FALSE(g.msgbx.visible);
    EXPECT_EQ(g.gameMode, Mode::Field);
  }
}

// An empty slot cannot be loaded: the buzzer, and the list stays.
TEST(FileMenu, AnEmptySlotIsRefusedOnTheLoadList) {
  F f;
  for (int k = 0; k < 3; ++k) f.g.saveMap[k] = kEmptySaveSlot;
  openFiles(f, 5);
  f.takeSounds();
  f.press(Key::Enter);
  EXPECT_EQ(f.takeSounds(), std::vector<std::string>{"Buzzer.wav"});
  EXPECT_EQ(f.g.menuScreen, 6);
  EXPECT_EQ(f.g.gameMode, Mode::Menu);
}

}  // namespace
}  // namespace lv::test
