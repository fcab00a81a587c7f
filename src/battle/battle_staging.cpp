// The staging of battle actions: the scheduled steps of mode 8 (the
// battle's, the quiz's and the elevator's), the movements of mode 9 and
// their arrivals, the effect overlays and the bouncing numbers.
#include <algorithm>

#include "battle/battle.h"
#include "battle/timed_wait.h"
#include "core/mode_switch.h"
#include "menus/quiz.h"
#include "presentation/number_panels.h"
#include "presentation/screen_ops.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"
#include "presentation/surfaces.h"
#include "presentation/text.h"

namespace lv {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

int lift(const GameState& g, int enemySlot) { return 32 * (g.enemySize[at(enemySlot)] - 1); }

void casterPose0(GameState& g) {
  if (g.actor >= 1 && g.actor <= 4) g.memberPose[at(g.actor - 1)] = 0;
}

void attackerPose(GameState& g, int pose) { g.memberPose[at(std::clamp(g.attackerSlot, 0, 3))] = pose; }

void startMove(GameState& g, Move kind, int sprite, int speed, int x1, int y1, int x2, int y2, int dir) {
  g.animKind = toInt(kind);
  Chrst(g, sprite, speed, x1, y1, x2, y2, dir);
  総合(g, Mode::Movement);
}

int targetEnemy(const GameState& g) { return g.targetCursor + 1; }

struct OverlayRow {
  int side;          // 0 members, 1 enemies
  int picture;       // 変化読み込み number
  int size;          // in 32-pixel units
  bool all;          // shown over every slot, not only the standing ones
  int singleBelow;   // a target below this covers one slot
  Sound soundSingle, soundAll;
  double delay;      // 0: nothing is scheduled
  Step stepSingle, stepAll;
};

// By Overlay, in its order.
constexpr OverlayRow kOverlays[] = {
    {0, 1, 2, false, 5, Sound::None, Sound::None, 0.7, Step::HealShown, Step::HealShown},      // member heal
    {0, 2, 2, false, 5, Sound::None, Sound::None, 0, Step::None, Step::None},        // member damage
    {0, 3, 2, false, 6, Sound::Ice, Sound::Ice, 1.25, Step::IceOnParty, Step::IceOnParty}, // member ice
    {0, 4, 2, false, 6, Sound::Thunder, Sound::Electric, 1.8, Step::ThunderOnMember, Step::ThunderOnParty},  // member thunder
    {0, 5, 5, true, 6, Sound::None, Sound::None, 0.5, Step::ParalysisOnMember, Step::ParalysisOnMember},     // member paralysis
    {0, 6, 2, false, 6, Sound::None, Sound::None, 0.5, Step::PoisonOnMember, Step::PoisonOnMember},    // member poison
    {0, 7, 2, true, 6, Sound::Electric, Sound::Electric, 1.25, Step::AttackUp, Step::AttackUp},  // member power up
    {0, 8, 2, true, 6, Sound::Electric, Sound::Electric, 1.25, Step::DefenseUp, Step::DefenseUp},  // member guard up
    {0, 9, 2, false, 6, Sound::Fire, Sound::Fire, 1.25, Step::FireOnParty, Step::FireOnParty},   // member fire
    {1, 1, 2, false, 6, Sound::None, Sound::None, 0.7, Step::HealShown, Step::HealShown},      // enemy heal
    {1, 2, 2, false, 6, Sound::None, Sound::None, 0, Step::None, Step::None},        // enemy damage
    {1, 3, 2, false, 6, Sound::Ice, Sound::Ice, 1.25, Step::IceOnEnemies, Step::IceOnEnemies}, // enemy ice
    {1, 4, 2, false, 6, Sound::Thunder, Sound::Electric, 1.8, Step::ThunderOnEnemy, Step::ThunderOnEnemies},  // enemy thunder
    {1, 5, 5, true, 6, Sound::None, Sound::None, 0.5, Step::ParalysisOnEnemy, Step::ParalysisOnEnemy},     // enemy paralysis
    {1, 6, 2, false, 6, Sound::None, Sound::None, 0.5, Step::PoisonOnEnemy, Step::PoisonOnEnemy},    // enemy poison
    {1, 9, 2, false, 6, Sound::Fire, Sound::Fire, 1.25, Step::FireOnEnemies, Step::FireOnEnemies},   // enemy fire
};

constexpr const char* kOverlayPictures[] = {"", "heal", "damage", "bigice", "elecitel",
                                            "paralize", "smoke", "powerup", "powerup2", "flame3"};

}  // namespace

void stopBattleTick(GameState& g) { 総合(g, Mode::Idle); }

void hideOverlays(GameState& g) {
  for (int s = 15; s <= 19; ++s) g.spriteOn[at(s)] = 0;
}

void 文章表示上2(GameState& g, const std::string& text) {
  g.Msgbx3.visible = true;
  clearSurface(g.Msgbx3);
  Fprces(g, 0, 0, "Ｃ7" + text, kMsgbx3Slot);
}

// --- Pictures -----------------------------------------------------------------

void 変化読み込み(GameState& g, int picture) {
  if (picture < 1 || picture > 9) return;
  const std::string base = std::string("charact\\magic\\") + kOverlayPictures[picture];
  Surface* pictures[] = {&g.parac1, &g.parac2, &g.parac3, &g.parac4, &g.parac5};
  Surface* masks[] = {&g.paracm1, &g.paracm2, &g.paracm3, &g.paracm4, &g.paracm5};
  for (int k = 0; k < 5; ++k) {
    loadPictureSized(g, base + ".", *pictures[k]);
    loadPictureSized(g, base + "m.", *masks[k]);
  }
}

void 魔法読み込み(GameState& g, const std::string& name) {
  loadPictureSized(g, "charact\\magic\\" + name + ".", g.magic1);
  loadPictureSized(g, "charact\\magic\\" + name + "m.", g.magicm1);
}

void 弾丸読み込み(GameState& g, const std::string& name) {
  loadPictureSized(g, "charact\\magic\\" + name + ".", g.blt1);
  loadPictureSized(g, "charact\\magic\\" + name + "m.", g.bltm1);
}

// --- Overlays -----------------------------------------------------------------

void showOverlay(GameState& g, Overlay kind, int target) {
  const OverlayRow& row = kOverlays[static_cast<int>(kind)];
  g.overlayTarget = target;
  const int slots = row.side == 0 ? 4 : 5;
  hideOverlays(g);
  for (int i = 0; i < slots; ++i) {
    const auto s = at(15 + i);
    if (row.side == 0) {
      g.spriteX[s] = homeX(g, 0, i);
      g.spriteY[s] = homeY(g, 0, i);
      g.spriteOn[s] = row.all || standing(g.ailment[at(i)]) ? 1 : 0;
    } else {
      g.spriteX[s] = homeX(g, 1, i) + 16 * (g.enemySize[at(i)] - 1);
      g.spriteY[s] = homeY(g, 1, i) + 16 * (g.enemySize[at(i)] - 1);
      g.spriteOn[s] = row.all || standing(g.foeAilment[at(i)]) ? 1 : 0;
    }
  }
  const bool single = target < row.singleBelow;
  if (single) {
    hideOverlays(g);
    if (target >= 1 && target <= 5) g.spriteOn[at(14 + target)] = 1;
  }
  変化読み込み(g, row.picture);
  g.overlaySize = row.size;
  スプライト(g);
  const Sound sound = single ? row.soundSingle : row.soundAll;
  if (sound != Sound::None) Soundpl(g, sound);
  if (kind == Overlay::MemberHeal) g.healSide = 0;
  if (kind == Overlay::EnemyHeal) g.healSide = 1;
  if (kind == Overlay::MemberPoison) g.foeTarget = target;
  if (row.delay > 0) タイマー待機初期(g, row.delay, single ? row.stepSingle : row.stepAll);
}

// --- Numbers ------------------------------------------------------------------

void showNumbers(GameState& g, int colour, Move kind) {
  void (*panels[])(GameState&, int, int) = {nummk, nummk2, nummk3, nummk4, nummk5};
  const bool enemies = kind == Move::NumbersOnEnemies || kind == Move::HealOnEnemies || kind == Move::EnemyHpShown;
  const int count = enemies ? 5 : 4;
  for (int k = 0; k < 5; ++k) {
    panels[k](g, g.damage[at(k)], colour);
    g.spriteOn[at(10 + k)] = k < count && g.damageShown[at(k)] == 1 ? 1 : 0;
  }
  // キャラクター数値セット
  g.bounceCount = 0;
  g.numberCount = count;
  for (int k = 0; k < count; ++k) {
    const int up = enemies ? lift(g, k) : 32;
    const int x = homeX(g, enemies ? 1 : 0, k);
    const int y = homeY(g, enemies ? 1 : 0, k) + up;
    g.bounceX[at(k)] = x;
    g.spriteX[at(10 + k)] = x;
    g.spriteY[at(10 + k)] = y - 16;
    g.bounceTop[at(k)] = y - 16;
    g.bounceBottom[at(k)] = y;
    g.bounceFalling[at(k)] = 1;
  }
  g.animKind = toInt(kind);
  総合(g, Mode::Movement);
}

void 弾み(GameState& g) {
  const int s = 2 * g.bounceStep[at(g.speedClass)];
  const int count = g.numberCount;
  const auto last = at(std::max(count - 1, 0));
  for (int k = 0; k < count; ++k) {
    const auto i = at(k);
    if (g.bounceTop[last] > g.bounceBottom[last]) {
      // chmov_off2: every number counts; the last count ends the display.
      g.bounceCount += 1;
      if (g.bounceCount >= count - 1) {
        chmov_off(g);
        return;
      }
    }
    int y = g.spriteY[at(10 + k)];
    if (g.bounceFalling[i] == 1) {
      if (y <= g.bounceBottom[i]) {
        y += s;
      } else {
        g.bounceTop[i] += s;
        g.bounceFalling[i] = 0;
      }
    }
    if (g.bounceFalling[i] == 0) {
      if (y >= g.bounceTop[i]) {
        y -= s;
      } else {
        g.bounceTop[i] += s;
        g.bounceFalling[i] = 1;
      }
    }
    g.spriteX[at(10 + k)] = g.bounceX[i];
    g.spriteY[at(10 + k)] = y;
  }
}

// --- Movements ----------------------------------------------------------------

void Chrst(GameState& g, int sprite, int speed, int x1, int y1, int x2, int y2, int direction) {
  const double step = g.battleMoveStep[at(g.speedClass)] * speed;
  g.moveSprite = sprite;
  g.moveStep = step;
  g.moveX = x1;
  g.moveY = y1;
  g.moveToX = x2;
  g.moveToY = y2;
  g.moveDir = direction;
  g.spriteX[at(sprite)] = x1;
  g.spriteY[at(sprite)] = y1;
  double dx = 0, dy = 0;
  switch (direction) {
    case 1: dx = x2 - x1; dy = y1 - y2; break;
    case 2: dx = x2 - x1; dy = y2 - y1; break;
    case 3: dx = x1 - x2; dy = y1 - y2; break;
    default: dx = x1 - x2; dy = y2 - y1; break;
  }
  g.moveDy = step;
  // No move of the game has equal end heights; one would otherwise divide by 0.
  g.moveDx = dy != 0 ? step * dx / dy : step;
}

void Chrst2(GameState& g, int sprite, int speed, int x, int y, int endY) {
  g.moveSprite = sprite;
  g.moveStep = g.battleMoveStep[at(g.speedClass)] * speed;
  g.moveX = x;
  g.moveY = y;
  g.moveToY = endY;
  g.spriteX[at(sprite)] = x;
  g.spriteY[at(sprite)] = y;
}

namespace {

void putMover(GameState& g) {
  g.spriteX[at(g.moveSprite)] = static_cast<int>(g.moveX);
  g.spriteY[at(g.moveSprite)] = static_cast<int>(g.moveY);
}

void 斜め(GameState& g) {
  const bool right = g.moveDir == 1 || g.moveDir == 2;
  const bool shortOf = right ? g.moveX < g.moveToX : g.moveX > g.moveToX;
  if (!shortOf) {
    chmov_off(g);
    return;
  }
  g.moveX += right ? g.moveDx : -g.moveDx;
  g.moveY += g.moveDir == 1 || g.moveDir == 3 ? -g.moveDy : g.moveDy;
  putMover(g);
}

void 落下(GameState& g) {
  if (g.moveY <= g.moveToY) {
    g.moveY += g.moveStep;
    putMover(g);
  } else {
    chmov_off(g);
  }
}

void 上昇(GameState& g) {
  if (g.moveY > g.moveToY) {
    g.moveY -= g.moveStep;
    putMover(g);
  } else {
    chmov_off(g);
  }
}

}  // namespace


// --- The scripts ----------------------------------------------------------------
//
// A movement's arrival and a scheduled step are each written as one row: the
// pieces it runs in order, the next step named where it is scheduled
// (after<300, Step::MemberWalksBack>). Pieces that take the battle's numbers
// read them when they run.

namespace {

using Piece = void (*)(GameState&);
using Target = int (*)(const GameState&);

template <Piece... P>
void all(GameState& g) {
  (P(g), ...);
}

// Targets, in the numbering of 敵ダメージ and 味方ダメージ (6 all enemies, 5 the party).
int struckEnemy(const GameState& g) { return g.targetSlot + 1; }
int chosenEnemy(const GameState& g) { return targetEnemy(g); }
int allEnemies(const GameState&) { return 6; }
int foeTarget(const GameState& g) { return g.foeTarget; }
int struckMember(const GameState& g) { return g.foeTargetSlot + 1; }
int wholeParty(const GameState&) { return 5; }

void stop(GameState& g) { stopBattleTick(g); }
void hide(GameState& g) { hideOverlays(g); }
void compose(GameState& g) { スプライト(g); }
void casterRests(GameState& g) { casterPose0(g); }
void partyRests(GameState& g) {
  for (int m = 0; m <= 3; ++m) g.memberPose[at(m)] = 0;
}
void showEnemies(GameState& g) { 敵表示(g); }
void nextTurn(GameState& g) { 次ターン(g); }
void closeBattleMessage(GameState& g) {
  g.Msgbx3.visible = false;
  clearSurface(g.Msgbx3);
}
template <int pose>
void attackerTakes(GameState& g) {
  attackerPose(g, pose);
}
template <Sound s>
void play(GameState& g) {
  Soundpl(g, s);
}
template <int spell>
void spendMp(GameState& g) {
  MP消耗(g, g.actor, spell);
}
template <Overlay kind, Target target>
void overlay(GameState& g) {
  showOverlay(g, kind, target(g));
}
// Times and multipliers are written in thousandths: not every compiler we
// build with (clang 14 for the fuzzers) takes a floating-point template
// argument, and n / 1000.0 is exactly the double the decimal literal gives.
template <int milliseconds, Step next>
void after(GameState& g) {
  タイマー待機初期(g, milliseconds / 1000.0, next);
}
template <Target target, int thousandths>
void hitEnemies(GameState& g) {
  敵ダメージ(g, target(g), thousandths / 1000.0);
}
template <Target target, int thousandths>
void hitMembers(GameState& g) {
  味方ダメージ(g, target(g), thousandths / 1000.0);
}
// The bouncing numbers go away (slots 10..lastSlot) and the tick stops.
template <int lastSlot>
void numbersAway(GameState& g) {
  for (int s = 10; s <= lastSlot; ++s) g.spriteOn[at(s)] = 0;
  スプライト(g);
  stopBattleTick(g);
}
template <int sprite>
void spriteAway(GameState& g) {
  g.spriteOn[at(sprite)] = 0;
}
constexpr int kSpellSprite = 20, kItemSprite = 30, kBulletSprite = 31;

// --- Pieces of one action ---

void enemyLunges(GameState& g) { g.enemyFrame[at(g.foeSlot)] = 1; }
// The hit of a firing weapon, one per weapon.
void bulletHits(GameState& g) {
  Soundpl(g, static_cast<Sound>(toInt(Sound::Attack3) + g.memberStep[at(std::clamp(g.attackerSlot, 0, 3))] - 7));
}
void blowSound(GameState& g) {
  const int step = g.memberStep[at(std::clamp(g.attackerSlot, 0, 3))];
  Soundpl(g, step == 2 || step == 5 ? Sound::Attack2 : step == 6 ? Sound::Stun : Sound::Attack);
}
void memberWalksBack(GameState& g) {
  const int slot = std::clamp(g.attackerSlot, 0, 3), e = std::clamp(g.targetSlot, 0, 4);
  startMove(g, Move::MemberWalksBack, slot + 1, 10, homeX(g, 1, e), homeY(g, 1, e) + lift(g, e),
            homeX(g, 0, slot) + 1, homeY(g, 0, slot), 4);
}
void enemyWalksBack(GameState& g) {
  const int e = std::clamp(g.foeSlot, 0, 4), m = std::clamp(g.foeTargetSlot, 0, 3);
  g.enemyFrame[at(e)] = 0;
  hideOverlays(g);
  startMove(g, Move::EnemyWalksBack, e + 5, 10, homeX(g, 0, m) + 32, homeY(g, 0, m) - lift(g, e),
            homeX(g, 1, e) + 1, homeY(g, 1, e), 1);
}
void fistWalksBack(GameState& g) {
  const int slot = std::clamp(g.attackerSlot, 0, 3), e = std::clamp(g.targetSlot, 0, 4);
  startMove(g, Move::FistWalksBack, slot + 1, 10, homeX(g, 1, e) - 32, homeY(g, 1, e),
            homeX(g, 0, slot) + 1, homeY(g, 0, slot), 4);
}
void healDone(GameState& g) {
  if (g.healSide == 0) {
    味方回復アニメ処理後(g);
  } else {
    敵回復アニメ処理後(g);
  }
}
template <bool attack>
void raiseMember(GameState& g) {
  (attack ? g.attackUp : g.defenseUp)[at(std::clamp(g.targetCursor, 0, 3))] += 16;
}
void paralyseEnemy(GameState& g) { 敵麻痺(g, targetEnemy(g)); }
void paralyseMember(GameState& g) { 味方麻痺(g, g.foeTarget); }
void poisonMember(GameState& g) { 味方毒(g, g.foeTarget); }
void enemySpecial(GameState& g) { 敵必殺技使用(g); }
void itemShown(GameState& g) { 回復アイテム出現後(g); }

// A projectile has landed: its sound, the spell's cost (0: an enemy's, free),
// the damage overlay, then the damage step.
template <Sound sound, int spell, Target target, Step next>
void landsOnEnemy(GameState& g) {
  all<stop, play<sound>, spriteAway<kSpellSprite>, spendMp<spell>, overlay<Overlay::EnemyDamage, target>,
      after<300, next>>(g);
}
template <Sound sound, Target target, Step next>
void landsOnMember(GameState& g) {
  all<stop, play<sound>, spriteAway<kSpellSprite>, overlay<Overlay::MemberDamage, target>, after<300, next>>(g);
}
// A spell over all enemies: its cost, the area overlay, then the damage step.
template <int spell, Step next>
void spellOnAllEnemies(GameState& g) {
  all<stop, hide, casterRests, spendMp<spell>, overlay<Overlay::EnemyDamage, allEnemies>, after<300, next>>(g);
}
template <Step next>
void onWholeParty(GameState& g) {
  all<hide, stop, overlay<Overlay::MemberDamage, wholeParty>, after<300, next>>(g);
}
// The common start of the damage steps.
constexpr Piece quiet = all<hide, stop, compose>;

// --- The movements ---

enum class Path { None, Slant, Bounce, Fall, Rise };

struct MoveRow {
  Move kind;
  Path path;
  Piece arrival;
};

constexpr MoveRow kMoves[] = {
    {Move::MemberWalksUp, Path::Slant,
     all<attackerTakes<1>, compose, play<Sound::Swing>, after<128, Step::MemberStrikes>>},
    {Move::EnemyWalksUp, Path::Slant,
     all<play<Sound::Attack>, overlay<Overlay::MemberDamage, struckMember>, enemyLunges, compose,
         after<300, Step::EnemyWalksBack>>},
    {Move::MemberWalksBack, Path::Slant, all<stop, hitEnemies<struckEnemy, 1000>>},
    {Move::EnemyWalksBack, Path::Slant, all<stop, showEnemies, hitMembers<struckMember, 1000>>},
    {Move::NumbersOnEnemies, Path::Bounce, all<numbersAway<14>, showEnemies, compose, partyRests, nextTurn>},
    {Move::NumbersOnParty, Path::Bounce, all<numbersAway<13>, partyRests, compose, nextTurn>},
    {Move::HealOnEnemies, Path::Bounce, all<numbersAway<14>, nextTurn>},
    {Move::HealOnParty, Path::Bounce, all<numbersAway<13>, nextTurn>},
    {Move::EnemyHpShown, Path::Bounce, all<numbersAway<14>, nextTurn>},
    {Move::FlameToEnemy, Path::Slant, landsOnEnemy<Sound::Explosion, 15, chosenEnemy, Step::EnemyFlameDamage>},
    {Move::FlameToMember, Path::Slant, landsOnMember<Sound::Explosion, foeTarget, Step::MemberFlameDamage>},
    {Move::IceRainOnEnemy, Path::Fall, landsOnEnemy<Sound::Crack, 17, chosenEnemy, Step::EnemyIceRainDamage>},
    {Move::IceShotOnMember, Path::Fall, landsOnMember<Sound::Crack, foeTarget, Step::MemberIceShotDamage>},
    {Move::MeteorOnEnemy, Path::Slant, landsOnEnemy<Sound::Fall, 21, chosenEnemy, Step::EnemyMeteorDamage>},
    {Move::MeteorOnEnemies, Path::Slant, landsOnEnemy<Sound::Crash2, 22, allEnemies, Step::EnemiesMeteorDamage>},
    {Move::MeteorOnMember, Path::Slant, landsOnMember<Sound::Fall, foeTarget, Step::MemberMeteorDamage>},
    {Move::MeteorOnParty, Path::Slant, landsOnMember<Sound::Crash2, wholeParty, Step::PartyMeteorDamage>},
    {Move::ItemRises, Path::Rise, all<stop, after<600, Step::ItemShown>>},
    {Move::FistWalksUp, Path::Slant,
     all<stop, attackerTakes<1>, compose, play<Sound::Swing>, after<128, Step::FistStrikes>>},
    {Move::FistWalksBack, Path::Slant, all<spendMp<32>, hitEnemies<chosenEnemy, 2000>>},
    {Move::BulletFlies, Path::Slant,
     all<stop, attackerTakes<0>, spriteAway<kBulletSprite>, compose, bulletHits,
         overlay<Overlay::EnemyDamage, struckEnemy>, after<300, Step::StrikeDamage>>},
};

// Numbers no movement starts keep the path of their neighbours; they do
// nothing on arrival.
constexpr int kSpareSlants[] = {11, 13, 19, 21, 23, 25, 31};
constexpr int kSpareFalls[] = {15, 17};

const MoveRow* moveRow(int kind) {
  for (const MoveRow& row : kMoves) {
    if (toInt(row.kind) == kind) return &row;
  }
  return nullptr;
}

Path pathOf(int kind) {
  if (const MoveRow* row = moveRow(kind)) return row->path;
  if (std::find(std::begin(kSpareSlants), std::end(kSpareSlants), kind) != std::end(kSpareSlants)) return Path::Slant;
  if (std::find(std::begin(kSpareFalls), std::end(kSpareFalls), kind) != std::end(kSpareFalls)) return Path::Fall;
  return Path::None;
}

// --- The scheduled steps ---

// The elevator's car is at the floor chosen: the field goes on there.
void elevatorArrives(GameState& g) {
  g.mapSwitch[g.elevatorNo == 0 ? kTowerElevatorFloor : kCastleElevatorFloor] = g.floorCursor;
  g.tickInterval = g.walkTicks[g.speedClass][0];
  総合(g, Mode::Field);
}

struct StepRow {
  Step step;
  Piece run;
};

constexpr StepRow kSteps[] = {
    {Step::QuizNext, クイズ次へ},
    // The doors have closed: the car moves, then arrives.
    {Step::ElevatorMoves, all<play<Sound::Elevator>, after<1000, Step::ElevatorArrives>>},
    {Step::ElevatorArrives, elevatorArrives},
    {Step::MemberStrikes, all<overlay<Overlay::EnemyDamage, struckEnemy>, blowSound, after<300, Step::MemberWalksBack>>},
    {Step::MemberWalksBack, all<attackerTakes<0>, hide, memberWalksBack>},
    {Step::EnemyWalksBack, enemyWalksBack},
    {Step::HealShown, all<hide, stop, healDone>},
    {Step::FireOnParty, onWholeParty<Step::PartyFireDamage>},
    {Step::FireOnEnemies, spellOnAllEnemies<16, Step::EnemiesFireDamage>},
    {Step::IceOnEnemies, spellOnAllEnemies<18, Step::EnemiesIceDamage>},
    {Step::IceOnParty, onWholeParty<Step::PartyIceDamage>},
    {Step::ThunderOnMember,
     all<hide, stop, overlay<Overlay::MemberDamage, foeTarget>, after<100, Step::MemberThunderDamage>>},
    {Step::ThunderOnEnemy, all<stop, casterRests, hide, spendMp<19>, overlay<Overlay::EnemyDamage, chosenEnemy>,
                               after<100, Step::EnemyThunderDamage>>},
    {Step::ThunderOnParty, onWholeParty<Step::PartyThunderDamage>},
    {Step::ThunderOnEnemies, spellOnAllEnemies<20, Step::EnemiesThunderDamage>},
    {Step::ParalysisOnEnemy, all<stop, casterRests, hide, spendMp<26>, paralyseEnemy, nextTurn>},
    {Step::ParalysisOnMember, all<stop, hide, paralyseMember, nextTurn>},
    {Step::PoisonOnEnemy, all<stop, casterRests, hide, nextTurn>},
    {Step::PoisonOnMember, all<hide, stop, poisonMember, nextTurn>},
    {Step::AttackUp, all<stop, hide, raiseMember<true>, casterRests, spendMp<29>, nextTurn>},
    {Step::DefenseUp, all<stop, hide, raiseMember<false>, casterRests, spendMp<30>, nextTurn>},
    {Step::EnemySpecial, all<closeBattleMessage, stop, enemySpecial>},
    {Step::FistStrikes, all<overlay<Overlay::EnemyDamage, struckEnemy>, play<Sound::Attack>, after<300, Step::FistWalksBack>>},
    {Step::FistWalksBack, all<attackerTakes<0>, hide, fistWalksBack>},
    {Step::ItemShown, all<spriteAway<kItemSprite>, stop, itemShown>},
    {Step::StrikeDamage, all<quiet, hitEnemies<struckEnemy, 1000>>},
    {Step::PartyFireDamage, all<quiet, hitMembers<wholeParty, 1500>>},
    {Step::EnemiesFireDamage, all<quiet, hitEnemies<allEnemies, 1500>>},
    {Step::PartyIceDamage, all<quiet, hitMembers<wholeParty, 1700>>},
    {Step::EnemiesIceDamage, all<quiet, hitEnemies<allEnemies, 1700>>},
    {Step::MemberThunderDamage, all<quiet, hitMembers<foeTarget, 3000>>},
    {Step::EnemyThunderDamage, all<quiet, hitEnemies<chosenEnemy, 3000>>},
    {Step::PartyThunderDamage, all<quiet, hitMembers<wholeParty, 3000>>},
    {Step::EnemiesThunderDamage, all<quiet, hitEnemies<allEnemies, 3000>>},
    {Step::MemberFlameDamage, all<quiet, hitMembers<foeTarget, 1500>>},
    {Step::EnemyFlameDamage, all<quiet, casterRests, hitEnemies<chosenEnemy, 1500>>},
    {Step::MemberMeteorDamage, all<quiet, hitMembers<foeTarget, 1700>>},
    {Step::EnemyMeteorDamage, all<quiet, casterRests, hitEnemies<chosenEnemy, 1700>>},
    {Step::PartyMeteorDamage, all<quiet, hitMembers<wholeParty, 1750>>},
    {Step::EnemiesMeteorDamage, all<quiet, casterRests, hitEnemies<allEnemies, 1800>>},
    {Step::MemberIceShotDamage, all<quiet, hitMembers<foeTarget, 1700>>},
    {Step::EnemyIceRainDamage, all<quiet, casterRests, hitEnemies<chosenEnemy, 1700>>},
    {Step::AfterMessage, all<closeBattleMessage, stop, nextTurn>},
};

}  // namespace

void fly(GameState& g, const char* picture, Move kind, int x1, int y1, int x2, int y2, int dir) {
  魔法読み込み(g, picture);
  g.spriteOn[kSpellSprite] = 1;
  g.animKind = toInt(kind);
  Chrst(g, kSpellSprite, 10, x1, y1, x2, y2, dir);
  総合(g, Mode::Movement);
}

void アニメーション(GameState& g) {
  switch (pathOf(g.animKind)) {
    case Path::Slant: 斜め(g); break;
    case Path::Bounce: 弾み(g); break;
    case Path::Fall: 落下(g); break;
    case Path::Rise: 上昇(g); break;
    case Path::None: break;
  }
  スプライト(g);
}

void chmov_off(GameState& g) {
  if (const MoveRow* row = moveRow(g.animKind)) row->arrival(g);
}

bool 戦闘ステップ(GameState& g, Step code) {
  for (const StepRow& row : kSteps) {
    if (row.step == code) {
      row.run(g);
      return true;
    }
  }
  return false;
}

}  // namespace lv
