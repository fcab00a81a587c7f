#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "field/map_change.h"
#include "field/triggers.h"
#include "field/walking.h"
#include "core/mode_switch.h"
#include "app/main_loop.h"
#include "app/startup.h"
#include "presentation/surfaces.h"
#include "field/field_tables.h"
#include "support/fake_platform.h"
#include "support/shipped_texts.h"

namespace lv {
namespace {

// Tile values of the little test map and their attributes.
constexpr int kGrass = 1, kWall = 2, kWater = 3, kBare = 101;

// A small open field in the middle of the grid: grass everywhere, with the
// cells a test needs changed by hand.
struct Field {
  test::FakePlatform platform;
  std::unique_ptr<GameState> g = std::make_unique<GameState>();

  explicit Field(int mapNo = 4, int speedClass = 1) {
    GameState& s = *g;
    s.platform = &platform;
    test::loadShippedWords(s, fieldWordsData);  // the signs' and chests' words
    layoutSurfaces(s);
    fillSpeedTables(s);
    s.speedClass = speedClass;
    s.walkFrames = s.walkTicks[static_cast<std::size_t>(speedClass)][1];
    s.dirDelta = {{{0, 1, 0, -1}, {-1, 0, 1, 0}}};
    s.colourTable[2] = rgb(255, 0, 0);
    s.seFile[2] = "Buzzer.wav";
    s.seFile[12] = "elevato2.wav";
    s.seFile[14] = "elevator.wav";
    s.tileAttr[kGrass] = 0;
    s.tileAttr[kWall] = 1;
    s.tileAttr[kWater] = 3;
    s.tileAttr[kBare] = 1;
    for (int y = 100; y <= 200; ++y)
      for (int x = 100; x <= 200; ++x) s.tileMap[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = kGrass;
    for (auto& slot : s.slotX) slot = -1;
    s.mapNo = mapNo;
    s.mapEncounterGroup.fill(-1);
    s.playerX = 150;
    s.playerY = 150;
    s.facing = Facing::Down;
    s.ailment = {0, 7, 7, 7};
    s.maxHp = {100, 0, 0, 0};
    s.hp = {100, 0, 0, 0};
    総合(s, Mode::Field);
  }
  void tile(int x, int y, int v) { g->tileMap[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = v; }
  void slot(int n, int x, int y) {
    g->slotX[static_cast<std::size_t>(n)] = x;
    g->slotY[static_cast<std::size_t>(n)] = y;
  }
  void press(Key keyCode) {
    g->keyCode = keyCode;
    total_Timer(*g);
  }
};

TEST(Walking, AStepMovesAndDrawsTheWholeScroll) {
  Field f;
  f.press(Key::Right);
  EXPECT_EQ(f.g->playerX, 151);
  EXPECT_EQ(f.g->facing, Facing::Right);
  EXPECT_EQ(f.platform.windowCopies, 33) << "32 scroll pictures and the final view";
  EXPECT_EQ(f.g->keyCode, Key::None);
  EXPECT_EQ(f.g->gameMode, Mode::Field);
}

TEST(Walking, AWallRefusesTheStepButStillPlaysItAndRolls) {
  Field f;
  f.tile(150, 149, kWall);
  f.g->ailment[0] = 1;  // poisoned: a wall deals no poison damage
  f.g->maxHp[0] = 1000;
  f.g->hp[0] = 1000;
  f.press(Key::Up);
  EXPECT_EQ(f.g->playerY, 150);
  EXPECT_EQ(f.g->facing, Facing::Up) << "the hero turns even when the step is refused";
  EXPECT_EQ(f.platform.windowCopies, 33);
  EXPECT_EQ(f.g->hp[0], 1000);
  Field ref;
  ref.tile(150, 149, kWall);
  ref.g->rnd();
  EXPECT_EQ(f.g->rng, ref.g->rng) << "the encounter roll is drawn on a refused step too";
}

TEST(Walking, EnterNeverMovesAndNeverRolls) {
  Field f;
  const auto before = f.g->rng;
  f.press(Key::Enter);
  EXPECT_EQ(f.g->playerX, 150);
  EXPECT_EQ(f.g->playerY, 150);
  EXPECT_EQ(f.g->rng, before);
  EXPECT_EQ(f.g->gameMode, Mode::Field) << "an empty cell shows nothing";
}

// Keeps the window's top-left pixel at every copy to the window.
struct WatchingPlatform : test::FakePlatform {
  std::vector<Pixel> corner;
  void windowCopied(const GameState& g) override {
    FakePlatform::windowCopied(g);
    corner.push_back(g.window.pixels[0]);
  }
};

TEST(Walking, TheTwoFrameScrollRoundsHalvesToEven) {
  // With two scroll steps the middle picture is offset by 15.5 pixels: from
  // buffer x 48 for a step right, 16 for a step left (32 ± 15.5, to even).
  for (auto [key, expectX] : {std::pair{Key::Right, 48}, std::pair{Key::Left, 16}}) {
    Field f(4, 0);
    WatchingPlatform watch;
    f.g->platform = &watch;
    // The map buffer shows its own x coordinate, so the copy tells its offset.
    for (int y = 0; y < f.g->mapfd.height; ++y)
      for (int x = 0; x < f.g->mapfd.width; ++x)
        f.g->mapfd.pixels[static_cast<std::size_t>(y * f.g->mapfd.width + x)] = static_cast<Pixel>(x);
    f.press(key);
    ASSERT_EQ(watch.corner.size(), 4u) << "three scroll pictures and the final view";
    EXPECT_EQ(watch.corner[0], 32u);
    EXPECT_EQ(watch.corner[1], static_cast<Pixel>(expectX));
    EXPECT_EQ(watch.corner[2], static_cast<Pixel>(key == Key::Right ? 63 : 1));
  }
}

TEST(Attributes, WaterWithoutTheBoatRefusesButPoisonsAndLooksUpTriggers) {
  Field f(5);
  f.tile(151, 150, kWater);
  f.g->ailment[0] = 1;
  f.g->maxHp[0] = 1000;
  f.g->hp[0] = 1000;
  f.slot(0, 150, 150);  // map 5 slot 0 raises event 15: the hero stays on it
  f.press(Key::Right);
  EXPECT_EQ(f.g->playerX, 150);
  EXPECT_EQ(f.g->hp[0], 995);
  EXPECT_EQ(f.g->eventNo, 15);
  EXPECT_EQ(f.g->gameMode, Mode::Transition) << "the raised event closes the field";
}

TEST(Attributes, TheBoatSailsOverWaterAndLandsOnGround) {
  Field f(11);
  f.tile(151, 150, kWater);
  f.tile(152, 150, kWater);
  f.g->boatState = 1;
  f.press(Key::Right);
  EXPECT_EQ(f.g->boatState, 2);
  EXPECT_EQ(f.platform.calls.back().rfind("musicPlay", 0), 0u);
  EXPECT_NE(std::find(f.platform.calls.begin(), f.platform.calls.end(), "musicOpen midi\\fieldw.mid"),
            f.platform.calls.end());
  f.press(Key::Right);
  EXPECT_EQ(f.g->boatState, 2);
  f.press(Key::Right);  // grass
  EXPECT_EQ(f.g->boatState, 0);
  EXPECT_NE(std::find(f.platform.calls.begin(), f.platform.calls.end(), "musicOpen midi\\field2.mid"),
            f.platform.calls.end());
}

TEST(Attributes, PoisonTakesHalfAPercentOfMaximumHp) {
  struct Case { int maxHp; int loss; } cases[] = {{199, 0}, {200, 1}, {1000, 5}};
  for (auto c : cases) {
    Field f;
    f.g->ailment[0] = 1;
    f.g->maxHp[0] = c.maxHp;
    f.g->hp[0] = c.maxHp;
    f.press(Key::Down);
    EXPECT_EQ(f.g->hp[0], c.maxHp - c.loss) << "maximum HP " << c.maxHp;
  }
}

// A poisoned party's step flashes the window red as a picture of its own,
// once however many are poisoned, before the step's pictures; a wall deals
// no poison and shows no flash.
TEST(Attributes, ThePoisonFlashIsAPictureOfItsOwnBeforeTheStep) {
  struct Case { int poisoned; bool wall; bool flash; } cases[] = {{0, false, false}, {1, false, true},
                                                                  {3, false, true},  {1, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.poisoned << " poisoned" << (c.wall ? ", into a wall" : ""));
    Field f;
    WatchingPlatform watch;
    f.g->platform = &watch;
    for (int m = 0; m < 4; ++m) {
      f.g->ailment[static_cast<std::size_t>(m)] = m < c.poisoned ? 1 : 0;
      f.g->maxHp[static_cast<std::size_t>(m)] = f.g->hp[static_cast<std::size_t>(m)] = 1000;
    }
    if (c.wall) f.tile(150, 151, kWall);
    f.press(Key::Down);
    ASSERT_EQ(watch.corner.size(), c.flash ? 34u : 33u);
    EXPECT_EQ(watch.corner[0] == rgb(255, 0, 0), c.flash);
    EXPECT_NE(watch.corner[1], rgb(255, 0, 0));  // the scroll covers it
  }
}

TEST(Attributes, PoisonThatFellsTheLastMemberEndsTheGameInTheSameTick) {
  Field f;
  f.g->ailment[0] = 1;
  f.g->maxHp[0] = 200;
  f.g->hp[0] = 1;
  f.press(Key::Down);
  EXPECT_EQ(f.g->ailment[0], 6);
  EXPECT_EQ(f.g->gameMode, Mode::Service);
  EXPECT_EQ(f.g->serviceNo, 0) << "the game-over sequence";
}

TEST(Triggers, ConditionalSettersRaiseTheWarpCount) {
  struct Case { int map; int slot; int event; int before; int after; } cases[] = {
      {4, 4, 13, 3, 4}, {4, 5, 13, 6, 6}, {5, 4, 18, 1, 5}, {33, 1, 105, 7, 8}, {37, 1, 113, 8, 9},
      {47, 1, 135, 9, 10}};
  for (auto c : cases) {
    Field f(c.map);
    f.slot(c.slot, 150, 151);
    f.g->warpCount = c.before;
    f.press(Key::Down);
    EXPECT_EQ(f.g->eventNo, c.event) << "map " << c.map;
    EXPECT_EQ(f.g->warpCount, c.after) << "map " << c.map;
  }
}

TEST(Triggers, RowsWithSwitchesAndFloors) {
  {  // The castle hall's door depends on the chosen room.
    Field f(7);
    f.slot(4, 150, 151);
    f.g->mapSwitch[0] = 2;
    f.press(Key::Down);
    EXPECT_EQ(f.g->eventNo, 24);
  }
  {  // Entering the tower elevator from floor 2 records the floor; its exit raises 126.
    Field f(43);
    f.slot(0, 150, 151);
    f.press(Key::Down);
    EXPECT_EQ(f.g->mapSwitch[5], 2);
    EXPECT_EQ(f.g->eventNo, 122);
    Field e(41);
    e.g->mapSwitch[5] = 2;
    e.slot(0, 150, 151);
    e.press(Key::Down);
    EXPECT_EQ(e.g->eventNo, 126);
  }
}

TEST(Encounters, TheRollCountsOnlyWhereItMay) {
  // Find a seed whose first roll is below 7 in 100.
  unsigned seed = 0;
  for (;; ++seed) {
    std::mt19937 r(seed);
    if (static_cast<int>(std::uniform_real_distribution<double>(0, 1)(r) * 100) < 7) break;
  }
  struct Case { int group; int boat; bool event; bool battle; const char* what; } cases[] = {
      {0, 0, false, true, "an ordinary step"},
      {-1, 0, false, false, "a map without encounters"},
      {0, 2, false, false, "sailing"},
      {0, 0, true, false, "a step that raised an event"},
      {0, 1, false, true, "the boat only called"}};
  for (auto c : cases) {
    Field f(4);
    f.g->rng.seed(seed);
    f.g->mapEncounterGroup[3] = c.group;
    f.g->boatState = c.boat;
    if (c.boat == 2) {
      f.tile(150, 151, kWater);
    }
    if (c.event) f.slot(0, 150, 151);
    f.press(Key::Down);
    EXPECT_EQ(f.g->afterEffect == Continuation::RandomBattle, c.battle) << c.what;
    if (c.battle) {
      EXPECT_EQ(f.g->boatState, 0) << c.what;
      EXPECT_EQ(f.g->effectKind, 4) << c.what;
    }
  }
}

TEST(Signs, TextsChestsAndTheBareWall) {
  {  // The bare wall answers even when a sign row matched too.
    Field f(4);
    f.tile(150, 151, kBare);
    f.slot(8, 150, 151);
    f.press(Key::Enter);
    EXPECT_EQ(f.g->signText, "カベがある");
    EXPECT_EQ(f.g->gameMode, Mode::KeyWait);
    EXPECT_EQ(f.g->keyWaitNext, AfterKey::ToMap);
  }
  {  // A chest with a full bag stays closed.
    Field f(3);
    f.slot(8, 150, 151);
    f.g->chestItem[0] = 1;
    f.g->inventory.fill(5);
    f.press(Key::Enter);
    EXPECT_EQ(f.g->chestResult, 0);
    EXPECT_EQ(f.g->chestOpened[0], 0);
    EXPECT_EQ(f.g->gameMode, Mode::Service);
    EXPECT_EQ(f.g->serviceNo, 32);
  }
  {  // An opened chest does nothing.
    Field f(3);
    f.slot(8, 150, 151);
    f.g->chestOpened[0] = 1;
    f.press(Key::Enter);
    EXPECT_EQ(f.g->gameMode, Mode::Field);
  }
}

TEST(Signs, TheWarpMachineShowsItsTwoTargetsInTurn) {
  Field f(36);
  f.slot(1, 150, 151);
  f.g->storyFlag[3] = 2;
  f.press(Key::Enter);
  EXPECT_EQ(f.g->signText, "スカイタウンへのワープ開始");
  EXPECT_EQ(f.g->mapSwitch[3], 1);
  f.press(Key::Other);  // any key ends the sign and returns to walking
  EXPECT_EQ(f.g->gameMode, Mode::Field);
  f.press(Key::Enter);
  EXPECT_EQ(f.g->signText, "氷の洞窟へのワープ開始");
  EXPECT_EQ(f.g->mapSwitch[3], 0);
}

TEST(MapChanges, EventRowsWithConditions) {
  {  // The tower front with a party of one: the partner check instead.
    Field f(12);
    f.g->partySize = 1;
    f.g->eventNo = 38;
    マップ変更(*f.g);
    EXPECT_EQ(f.g->gameMode, Mode::Service);
    EXPECT_EQ(f.g->serviceNo, 33);
  }
  {  // Tower floor 5 before its boss: the scene; after: map 19, facing left.
    Field f(18);
    f.g->eventNo = 59;
    マップ変更(*f.g);
    EXPECT_EQ(f.g->gameMode, Mode::Scene);
    EXPECT_EQ(f.g->sceneNo, 12);
  }
}

}  // namespace
}  // namespace lv

namespace lv {
namespace {

TEST(Elevator, TheRideTakesTwoAndAHalfSecondsAndRecordsTheFloor) {
  Field f(41);
  f.g->floorCount = {4, 5};
  f.g->mapSwitch[4] = 1;  // powered
  f.g->mapSwitch[5] = 0;
  f.slot(1, 150, 151);
  f.press(Key::Enter);
  ASSERT_EQ(f.g->gameMode, Mode::Menu);
  ASSERT_EQ(f.g->menuScreen, 18);
  EXPECT_TRUE(f.g->floor.visible);
  EXPECT_EQ(f.g->floor.height, 32 * 4);  // the drawing area: the frame lies outside
  EXPECT_EQ(f.g->floor.width, 64);

  f.press(Key::Down);  // floor 1
  f.press(Key::Down);  // floor 2
  ASSERT_EQ(f.g->floorCursor, 2);
  f.platform.calls.clear();
  f.press(Key::Enter);
  EXPECT_FALSE(f.g->floor.visible);
  EXPECT_EQ(f.g->gameMode, Mode::TimedWait);
  ASSERT_FALSE(f.platform.calls.empty());
  EXPECT_EQ(f.platform.calls.back(), "effectPlay se\\elevato2.wav");
  int ticks = 0;
  while (f.g->gameMode == Mode::TimedWait && ticks < 200) {
    total_Timer(*f.g);
    ++ticks;
  }
  EXPECT_EQ(ticks, 30 + 20) << "1.5 s and 1 s of 50 ms ticks";
  EXPECT_EQ(f.g->gameMode, Mode::Field);
  EXPECT_EQ(f.g->mapSwitch[5], 2);
  EXPECT_NE(std::find(f.platform.calls.begin(), f.platform.calls.end(), "effectPlay se\\elevator.wav"),
            f.platform.calls.end());
}

TEST(Elevator, ClosedAndCurrentFloorsAreRefused) {
  Field f(50);
  f.g->floorCount = {4, 5};
  f.g->mapSwitch[9] = 1;
  階数選択準備(*f.g, 1);
  EXPECT_EQ(f.g->floorCursor, 1);
  f.platform.calls.clear();
  f.press(Key::Enter);  // the floor the party is on
  ASSERT_FALSE(f.platform.calls.empty());
  EXPECT_EQ(f.platform.calls.back(), "effectPlay se\\Buzzer.wav");
  EXPECT_EQ(f.g->gameMode, Mode::Menu);
  f.press(Key::Down);  // floor 2 opens only once the first quiz is passed
  f.press(Key::Enter);
  EXPECT_EQ(f.g->gameMode, Mode::Service);
  EXPECT_EQ(f.g->serviceNo, 40);
}

}  // namespace
}  // namespace lv
