#include "story/scenes_home.h"

#include "story/scenes_steps.h"

namespace lv {

namespace {

using namespace scenes;

// --- 3: the home town's pub -----------------------------------------------------
// The keeper's rumour opens every visit; after each boss he has news.
constexpr auto kPub = script(
    all<music<"mytowng">, open<"pub1">>, effect, lines<1, 0, 0>,
    when<storyIs<kBossVictories, 2>, say<1, 4>>,
    when<storyIs<kBossVictories, 1>, say<1, 1>>,
    closeShot, toField<0, Facing::Down>,
    lines<1, 1, 3>, closeShot, toField<0, Facing::Down>,
    lines<1, 4, 7>, closeShot, toField<0, Facing::Down>);

// --- 4: the sister's tent in the ruins ----------------------------------------------

// A hint for where the story stands.
int tentHint(const GameState& g) {
  if (g.bossBeaten[0] == 0) return 19;                      // the castle's master
  if (g.mapSwitch[kBridgeDown] == 0) return 20;                       // the bridge is up
  if (g.partySize < 2) return 21;                           // the girl of the dream
  if (g.bossBeaten[1] == 0) return g.mapSwitch[kTowerDoorOpen] == 0 ? 22 : 27;  // the tower
  if (g.artLearned[1] == 0) return 24;                      // the fortune teller
  if (g.crystalHeld[0] == 0) return g.boatTaken == 0 ? 25 : 26;  // the coast, the island
  if (g.crystalHeld[1] == 0 || g.crystalHeld[2] == 0 || g.crystalHeld[3] == 0) return 28;
  return 29;
}
void sayTentHint(GameState& g) {
  showMessageWindow(g);
  Message(g, 2, tentHint(g));
}

constexpr SceneStep kFirstVisit = all<setStory<kSisterMet, 1>, say<2, 0>>;
constexpr SceneStep kArt = when<artIs<0, 1>, healthCheck<say<2, 17>>>;
constexpr SceneStep kTeach = all<music<"magic">, say<2, 6>>;
constexpr SceneStep kAfterTeaching = all<setArt<0, 1>, music<"myhouses">, say<2, 11>>;

constexpr auto kTentInTheRuins = script(
    all<music<"myhouses">, open<"tent">>, effect,
    when<storyIs<kSisterMet, 0>, kFirstVisit>,
    lines<2, 16, 16>, goTo<kArt>,
    kFirstVisit, kwtt, lines<2, 1, 5>,
    // The boat art, for four golden statues.
    kArt,
    when<statuesAtLeast<4>, kTeach>,
    lines<2, 12, 15>, goTo<healthCheck<say<2, 17>>>,
    kTeach, kwtt, lines<2, 7, 10>, kAfterTeaching, kwtt,
    // She heals a party that needs it.
    healthCheck<say<2, 17>>,
    lines<2, 18, 18>, goTo<sayTentHint>,
    lines<2, 17, 17>,
    sayTentHint, kwtt, lines<2, 30, 30>,
    closeShot, toField<1, Facing::Down>);

// --- 5, 6: 13面相 ------------------------------------------------------------------
// After the victory the room stands empty: its lines are said over the field.
constexpr auto kBossOneRoom = script(
    when<bossIs<0, 1>, say<3, 22>>,
    shot<"castle1">, lines<3, 8, 19>, battle<1>,
    lines<3, 22, 23>, toField<2, Facing::Left>);

constexpr auto kBossOneBeaten = script(
    all<setStory<kBossVictories, 1>, setBoss<0, 1>, addStatue, open<"castle2">>, effect, lines<3, 20, 20>,
    closeShot,
    shot<"castle3">, lines<3, 21, 21>, closeShot, toField<2, Facing::Left>);

// --- 7: the drawbridge ---------------------------------------------------------------
constexpr auto kDrawbridge = script(
    shot<"tower3">, lines<4, 0, 1>, closeShot,
    all<setSwitch<kBridgeDown, 1>, reapplyMap, open<"tower4">>, effect, lines<4, 2, 3>, closeShot,
    toField<2, Facing::Down, kNoMusicRestart>);

}  // namespace

std::span<const SceneStep> homeScene(int n) {
  switch (n) {
    case 3: return kPub;
    case 4: return kTentInTheRuins;
    case 5: return kBossOneRoom;
    case 6: return kBossOneBeaten;
    case 7: return kDrawbridge;
    default: return {};
  }
}

}  // namespace lv
