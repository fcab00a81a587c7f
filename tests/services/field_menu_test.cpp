#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/map_files.h"
#include "menus/field_items.h"
#include "menus/field_magic.h"
#include "menus/shops.h"
#include "menus/party.h"
#include "menus/windows.h"
#include "field/key_wait.h"
#include "services_fixture.h"

namespace lv::test {
namespace {

// Opens the field item list with `item` in the first slot under the cursor.
void openItems(ServicesFixture& f, std::vector<int> items) {
  f.g.inventory = {};
  for (std::size_t i = 0; i < items.size(); ++i) f.g.inventory[i] = items[i];
  f.g.commandCursor = 0;
  f.g.menuScreen = 1;
  f.press(Key::Enter);
  ASSERT_EQ(f.g.menuScreen, 3);
  f.takeSounds();
}

// A potion with everybody well is refused before any member choice; with
// one member hurt only that member can be chosen, and using it heals 16 and
// uses the potion up.
TEST(FieldItems, HealingItemNeedsSomeoneHurtAndOnlyTheHurtCanBeChosen) {
  ServicesFixture f;
  openItems(f, {1});
  f.press(Key::Enter);
  EXPECT_EQ(f.g.menuScreen, 3);
  EXPECT_EQ(f.takeSounds(), std::vector<std::string>{"Buzzer.wav"});
  EXPECT_FALSE(f.g.whto.visible);

  f.g.hp[1] = 50;
  f.press(Key::Enter);
  ASSERT_EQ(f.g.menuScreen, 8);
  EXPECT_TRUE(f.g.whto.visible);
  EXPECT_EQ(f.g.whto.height, 32 * 3);  // the drawing area: the frame lies outside
  EXPECT_EQ(f.g.whto.width, 161);
  f.press(Key::Enter);  // the hero is not hurt
  EXPECT_EQ(f.g.menuScreen, 8);
  EXPECT_EQ(f.takeSounds(), std::vector<std::string>{"Buzzer.wav"});
  f.press(Key::Down);
  f.takeSounds();
  f.press(Key::Enter);
  EXPECT_EQ(f.g.hp[1], 66);
  EXPECT_EQ(f.count(1), 0);
  EXPECT_EQ(f.g.menuScreen, 3);
  EXPECT_FALSE(f.g.whto.visible);
  EXPECT_EQ(f.takeSounds(), std::vector<std::string>{"hphealin.wav"});
}

// With the hero alone and well, the full-recovery items find nobody to
// help: the companions who have not joined do not count. They are refused
// and stay in the bag; a full recovery fills only the members present.
TEST(FieldItems, FullRecoveryIgnoresMembersWhoHaveNotJoined) {
  for (int item : {13, 14}) {
    SCOPED_TRACE(item);
    ServicesFixture f;
    f.g.partySize = 1;
    for (int m = 1; m <= 3; ++m) {
      f.g.ailment[m] = 7;
      f.g.hp[m] = 5;
      f.g.mp[m] = 0;
    }
    openItems(f, {item});
    f.press(Key::Enter);
    EXPECT_EQ(f.g.menuScreen, 3);
    EXPECT_EQ(f.takeSounds(), std::vector<std::string>{"Buzzer.wav"});
    EXPECT_EQ(f.count(item), 1);
    EXPECT_FALSE(f.g.whto.visible);
  }
  ServicesFixture f;
  f.g.partySize = 2;
  f.g.hp[0] = 1;
  f.g.ailment[1] = 1;
  f.g.ailment[2] = f.g.ailment[3] = 7;
  f.g.hp[2] = 5;
  f.g.mp[3] = 0;
  完全回復(f.g);
  EXPECT_EQ(f.g.hp[0], 100);
  EXPECT_EQ(f.g.ailment[1], 0);
  EXPECT_EQ(f.g.hp[2], 5);
  EXPECT_EQ(f.g.mp[3], 0);
  EXPECT_EQ(f.g.ailment[2], 7);
}

// The list windows sized when they open take their drawing area, inside
// the frame, as the windows laid out at start-up do: no band below the last
// row, and the same width whether sized at start-up or later.
TEST(Windows, ListsSizedWhenOpenedTakeTheirDrawingArea) {
  struct Case {
    const char* what;
    void (*open)(GameState&);
    Surface GameState::*window;
    int width, height;
  };
  const Case cases[] = {
      {"field item list", アイテム選択準備, &GameState::items2, 421, 320},
      {"field spell list of two", [](GameState& g) { g.actor = 1; g.spellCount[0] = 2; 魔法選択画面準備2(g); },
       &GameState::items2, 421, 64},
      {"sell list", 売却開始, &GameState::Items, 421, 320},
      {"goods list left", [](GameState& g) { g.shopNo = 0; 店準備(g); 店取消(g); }, &GameState::Items, 421, 322},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ServicesFixture f;
    c.open(f.g);
    const Surface& s = f.g.*c.window;
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
    EXPECT_EQ(s.pixels.size(), static_cast<std::size_t>(c.width * c.height));
  }
}

// The drink item 41 restores 40 MP and is refused when nobody lacks MP.
TEST(FieldItems, DrinkRestoresMpOnlyWhereItIsShort) {
  ServicesFixture f;
  openItems(f, {41});
  f.press(Key::Enter);
  EXPECT_EQ(f.g.menuScreen, 3);
  f.g.mp[2] = 1;
  f.press(Key::Enter);
  ASSERT_EQ(f.g.menuScreen, 8);
  EXPECT_EQ(f.g.whoBlocked[0], 1);
  EXPECT_EQ(f.g.whoBlocked[2], 0);
  f.g.whoCursor = 2;
  f.press(Key::Enter);
  EXPECT_EQ(f.g.mp[2], 40);
}

// Equipping: on a member with no weapon the slot empties; on one with a
// weapon the old one takes the slot and the list is tidied; armour the
// member may not wear is refused and nothing changes.
TEST(FieldItems, EquippingSwapsThroughTheSlot) {
  ServicesFixture f;
  openItems(f, {1, 16});  // the list is tidied: potion first, then the weapon
  f.g.itemRow = 1;
  f.press(Key::Enter);
  ASSERT_EQ(f.g.menuScreen, 8);
  f.press(Key::Enter);  // on the hero, who has nothing
  EXPECT_EQ(f.g.weaponId[0], 3);
  EXPECT_EQ(f.count(16), 0);
  EXPECT_EQ(f.g.menuScreen, 3);

  f.g.inventory[1] = 15;
  f.g.itemRow = 1;
  f.press(Key::Enter);
  f.press(Key::Enter);
  EXPECT_EQ(f.g.weaponId[0], 1);
  EXPECT_EQ(f.g.inventory[1], 16);  // the old weapon is back in the bag
  f.takeSounds();

  f.g.inventory[2] = 31;  // armour 6, only the first companion may wear it
  f.g.itemRow = 2;
  f.press(Key::Enter);
  f.press(Key::Enter);
  EXPECT_EQ(f.g.armorId[0], 0);
  EXPECT_EQ(f.count(31), 1);
  EXPECT_EQ(f.g.menuScreen, 3);
  EXPECT_EQ(f.takeSounds(), std::vector<std::string>{"Buzzer.wav"});
}

struct Caster {
  ServicesFixture f;
  // Opens the spell list of member index 0 with spell slot 0.
  void open(int mp) {
    f.g.mp[0] = mp;
    f.g.spellCount[0] = 1;
    f.g.menuScreen = 4;
    f.g.magicTypeCursor = 0;
    f.press(Key::Enter);
    ASSERT_EQ(f.g.menuScreen, 9);
    f.press(Key::Enter);
    ASSERT_EQ(f.g.menuScreen, 22);
    f.takeSounds();
  }
};

// A caster with exactly the cost may cast; one MP less is refused even when
// the accessory would lower the cost. The party heal skips a statue.
TEST(FieldMagic, CostIsCheckedWithoutTheAccessoryAndPartyHealSkipsStatues) {
  Caster c;
  GameState& g = c.f.g;
  const int spell = g.memberSpellId[0][0];
  const int cost = g.memberSpellCost[0][0];
  ASSERT_GT(cost, 0);
  g.hp[1] = 10;
  g.accessoryId[0] = 5;
  c.open(cost - 1);
  c.f.press(Key::Enter);
  EXPECT_EQ(c.f.takeSounds(), std::vector<std::string>{"Buzzer.wav"});
  EXPECT_EQ(g.menuScreen, 22);

  g.mp[0] = cost;
  c.f.press(Key::Enter);
  ASSERT_EQ(g.menuScreen, 8);
  g.whoCursor = 1;
  c.f.press(Key::Enter);
  EXPECT_EQ(g.hp[1], std::min(100, 10 + g.spellPower[spell]));
  EXPECT_EQ(g.mp[0], 1);  // the accessory saved one MP
  EXPECT_EQ(g.menuScreen, 22);

  // The whole-party spell.
  g.hp[1] = g.hp[2] = 10;
  g.ailment[2] = 5;
  g.mp[0] = 40;
  g.actor = 1;
  マップ上味方回復選択対象(g, 5, 1);
  回復マップ上(g);
  EXPECT_EQ(g.hp[1], 60);
  EXPECT_EQ(g.hp[2], 10);
  EXPECT_EQ(g.effectTarget, 6);
}

// Backing out of a spell's target choice and then of the spell list brings
// back the caster choice with its own greys: the hero (well, so no target)
// may cast again; the second member (hurt, but knowing no spell) and the
// third (hurt and silenced) may not.
TEST(FieldMagic, TheCasterChoiceComesBackWithItsOwnGreys) {
  Caster c;
  GameState& g = c.f.g;
  g.spellCount[1] = 0;
  g.spellCount[2] = 1;
  g.hp[1] = g.hp[2] = 10;
  g.ailment[2] = 2;
  c.open(40);
  c.f.press(Key::Enter);
  ASSERT_EQ(g.menuScreen, 8);
  EXPECT_EQ(g.whoBlocked, (std::array<int, 4>{1, 0, 0, 1}));
  c.f.press(Key::Cancel);
  ASSERT_EQ(g.menuScreen, 22);
  c.f.press(Key::Cancel);
  ASSERT_EQ(g.menuScreen, 9);
  EXPECT_EQ(g.whoBlocked, (std::array<int, 4>{0, 1, 1, 1}));
  EXPECT_EQ(g.memberBlocked, g.whoBlocked);  // and drawn so
  EXPECT_EQ(g.whoCursor, 0);
  c.f.takeSounds();
  c.f.press(Key::Enter);
  EXPECT_EQ(g.menuScreen, 22);
  EXPECT_TRUE(c.f.takeSounds().empty());
}

// The hero's art calls the boat and walking resumes; the second member's
// art breaks the wall in front of him with the explosion, and elsewhere
// does nothing.
TEST(FieldMagic, SecretArtsCallTheBoatAndBreakWalls) {
  ServicesFixture f;
  GameState& g = f.g;
  g.dirDelta = {{{0, 1, 0, -1}, {-1, 0, 1, 0}}};
  g.artLearned = {1, 1, 0, 0};
  g.menuScreen = 4;
  g.magicTypeCursor = 1;
  f.press(Key::Enter);
  ASSERT_EQ(g.menuScreen, 9);
  EXPECT_EQ(g.whoBlocked[2], 1);  // the third member has no art
  f.press(Key::Enter);
  EXPECT_EQ(g.boatState, 1);
  EXPECT_EQ(g.gameMode, Mode::Field);

  g.mapNo = 14;
  g.playerX = 10;
  g.playerY = 10;
  g.facing = Facing::Down;
  g.slotX[7] = 10;
  g.slotY[7] = 12;  // not in front
  special(g, 1);
  EXPECT_EQ(g.wallBroken[1], 0);
  g.slotY[7] = 11;
  f.takeSounds();
  special(g, 1);
  EXPECT_EQ(g.wallBroken[1], 1);
  EXPECT_EQ(f.takeSounds(), std::vector<std::string>{"EXPLOSIO.wav"});
  EXPECT_EQ(g.gameMode, Mode::Field);
}

// The valuables window waits for a key and then the command menu is back.
TEST(FieldMenu, ValuablesWaitForAKeyThenTheMenuIsBack) {
  ServicesFixture f;
  f.g.menuScreen = 1;
  f.g.commandCursor = 2;
  f.press(Key::Enter);
  EXPECT_TRUE(f.g.import.visible);
  EXPECT_EQ(f.g.gameMode, Mode::KeyWait);
  f.g.keyCode = Key::Enter;
  kwtt(f.g);
  EXPECT_FALSE(f.g.import.visible);
  EXPECT_EQ(f.g.gameMode, Mode::Menu);
  EXPECT_EQ(f.g.menuScreen, 1);
}

}  // namespace
}  // namespace lv::test

namespace lv::test {
namespace {

// The warp statue opens the destination list; Enter takes the party there
// and uses the statue up.
TEST(FieldItems, WarpStatueListsTheKnownPlacesAndIsUsedUp) {
  ServicesFixture f;
  f.g.warpCount = 4;
  f.g.warpMap[1] = 23;  // map 24
  f.g.warpStart[1] = 0;
  openItems(f, {1, 43});
  f.g.itemRow = 1;
  f.press(Key::Enter);
  ASSERT_EQ(f.g.menuScreen, 11);
  EXPECT_EQ(f.g.Warpch.height, 32 * 4);
  EXPECT_EQ(f.g.Warpch.width, 256);
  EXPECT_EQ(f.g.itemAccepted, 0);
  f.press(Key::Down);
  f.press(Key::Enter);
  EXPECT_EQ(f.g.mapNo, 24);
  EXPECT_EQ(f.count(43), 0);
  EXPECT_EQ(f.count(1), 1);
  EXPECT_FALSE(f.g.items2.visible);
}

// The status screen: a member above level 63 shows 満タン and no line of
// experience still to go; any key goes back to walking with the command
// menu's cursor on its first row.
TEST(FieldMenu, StatusScreenOfAFullyGrownMemberAndBackToWalking) {
  for (const int level : {63, 64}) {
    ServicesFixture f;
    GameState& g = f.g;
    g.fontKind = 1;  // the test platform draws system glyphs as blocks
    g.colourTable.fill(kWhite);
    g.level[0] = level;
    g.menuScreen = 1;
    g.commandCursor = 3;
    f.press(Key::Enter);
    ASSERT_EQ(g.menuScreen, 9);
    f.press(Key::Enter);
    EXPECT_EQ(g.gameMode, Mode::KeyWait);
    EXPECT_TRUE(g.Chface1.visible);
    bool rowDrawn = false;  // the あと line, y 224..255
    for (int y = 224; y < 256; ++y)
      for (int x = 0; x < 736; ++x) rowDrawn |= ServicesFixture::at(g.Buffer1, x, y) != kBlack;
    EXPECT_EQ(rowDrawn, level == 63) << level;
    g.keyCode = Key::Enter;
    kwtt(g);
    EXPECT_EQ(g.gameMode, Mode::Field);
    EXPECT_EQ(g.commandCursor, 0);
    EXPECT_FALSE(g.Chface1.visible);
  }
}

}  // namespace
}  // namespace lv::test
