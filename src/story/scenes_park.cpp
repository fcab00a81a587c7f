#include "story/scenes_park.h"

#include "data/game_tables.h"
#include "story/scenes_steps.h"

namespace lv {

int fortuneOf(double r) {
  const int n = static_cast<int>(r * 100);
  if (n >= 50) return 0;
  if (n >= 40) return 1;
  if (n >= 30) return 2;
  if (n >= 10) return 3;
  return 4;
}

namespace {

using namespace scenes;

// --- 14: the ticket gate ------------------------------------------------------------
constexpr int kTicket = 160;  // per member

bool canPayTickets(const GameState& g) { return g.gold >= kTicket * g.partySize; }
void payTickets(GameState& g) { g.gold -= kTicket * g.partySize; }

constexpr SceneStep kParkOpen = open<"tpark2">;
constexpr SceneStep kPaid = all<payTickets, say<6, 5>>;
constexpr auto kTicketGate = script(
    when<bossIs<1, 1>, kParkOpen>,
    // Closed while the tower stands.
    shot<"tpark1">, lines<6, 0, 1>, closeShot, toField<1, Facing::Down>,
    kParkOpen, effect, lines<6, 2, 3>,
    when<canPayTickets, kPaid>,
    lines<6, 4, 4>, closeShot, toField<1, Facing::Unchanged, kNoMusicRestart>,
    kPaid, kwtt, closeShot, toMap<21, 0, Facing::Up>);

// --- 15, 16: the coaster and the Ferris wheel -------------------------------------------
constexpr auto kCoaster = script(
    shot<"tpark3">, lines<6, 7, 7>, closeShot, toField<2, Facing::Down, kNoMusicRestart>);

constexpr auto kFerrisWheel = script(
    shot<"tpark4">,
    when<[](const GameState& g) { return g.boatTaken != 0; }, say<6, 11>>,
    lines<6, 10, 10>, closeShot, toField<1, Facing::Down, kNoMusicRestart>,
    lines<6, 11, 11>, closeShot, toField<1, Facing::Down, kNoMusicRestart>);

// --- 17: the show tent ------------------------------------------------------------------
constexpr auto kShowTent = script(
    all<music<"anitra_a">, open<"tpark7">>, effect, lines<6, 18, 19>, closeShot,
    shot<"tpark8">, lines<6, 20, 21>, closeShot, toField<1, Facing::Right>);

// --- 18: the fortune teller ----------------------------------------------------------
// She teaches リンファ the steel fist for seven golden statues; then, or
// straight away once it is taught, she tells the party's fortune for 128 gold.
void learnSteelFist(GameState& g) {
  g.artLearned[1] = 1;
  revealSecretArtSpell(g);
}
void sayFortune(GameState& g) {
  showMessageWindow(g);
  Message(g, 6, 48 + fortuneOf(g.rnd()));
}

constexpr SceneStep kFortune = when<goldAtLeast<128>, all<payGold<128>, say<6, 47>>>;
constexpr SceneStep kTeachFist = all<music<"magic">, say<6, 41>>;

constexpr auto kFortuneTeller = script(
    all<music<"myhouses">, open<"tent">>, effect, lines<6, 24, 24>,
    when<artIs<1, 1>, kFortune>,
    lines<6, 25, 38>,
    when<statuesAtLeast<7>, kTeachFist>,
    lines<6, 39, 40>, closeShot, toField<2, Facing::Down>,
    kTeachFist, kwtt, lines<6, 42, 44>, all<learnSteelFist, say<6, 45>>, kwtt,
    all<music<"myhouses">, next>,
    kFortune,
    // Too little money for the fortune.
    lines<6, 46, 46>, lines<6, 40, 40>, closeShot, toField<2, Facing::Down>,
    all<payGold<128>, say<6, 47>>, kwtt, sayFortune, kwtt, lines<6, 53, 53>, closeShot,
    toField<2, Facing::Down>);

// --- 19: the rest area -------------------------------------------------------------------
// The massage chairs: 7 HP and 7 MP for every member who can still stand.
void restEveryone(GameState& g) {
  for (int m = 0; m < g.partySize && m <= 3; ++m) {
    if (g.ailment[m] >= 6) continue;  // knocked out: HP would not wake them
    HP回復実行(g, m + 1, 7);
    MP回復実行(g, m + 1, 7);
  }
}

constexpr SceneStep kRest = all<payGold<40>, say<6, 58>>;
constexpr auto kRestArea = script(
    all<music<"game_c">, open<"tpark9">>, effect, lines<6, 55, 56>,
    when<goldAtLeast<40>, kRest>,
    lines<6, 57, 57>, closeShot, toField<3, Facing::Left>,
    kRest, kwtt, all<restEveryone, say<6, 59>>, kwtt, lines<6, 60, 60>, closeShot,
    toField<3, Facing::Left>);

}  // namespace

std::span<const SceneStep> parkScene(int n) {
  switch (n) {
    case 14: return kTicketGate;
    case 15: return kCoaster;
    case 16: return kFerrisWheel;
    case 17: return kShowTent;
    case 18: return kFortuneTeller;
    case 19: return kRestArea;
    default: return {};
  }
}

}  // namespace lv
