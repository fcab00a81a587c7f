// The staging of battle actions: the scheduled steps of mode 8, the
// movements of mode 9 and their arrivals, the effect overlays and the
// bouncing numbers.
#include <algorithm>

#include "battle/battle.h"
#include "battle/timed_wait.h"
#include "core/mode_switch.h"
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

void startMove(GameState& g, int kind, int sprite, int speed, int x1, int y1, int x2, int y2, int dir) {
  g.animKind = kind;
  Chrst(g, sprite, speed, x1, y1, x2, y2, dir);
  総合(g, Mode::Movement);
}

int targetEnemy(const GameState& g) { return g.targetCursor + 1; }

// Hides the overlays, stops and composes: the common start of the damage steps.
void quietDamage(GameState& g) {
  hideOverlays(g);
  stopBattleTick(g);
  スプライト(g);
}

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

void showNumbers(GameState& g, int colour, int kind) {
  void (*panels[])(GameState&, int, int) = {nummk, nummk2, nummk3, nummk4, nummk5};
  const bool enemies = kind == 5 || kind == 7 || kind == 9;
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
  g.animKind = kind;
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

void アニメーション(GameState& g) {
  const int k = g.animKind;
  if ((k >= 1 && k <= 4) || (k >= 10 && k <= 13) || (k >= 18 && k <= 25) || (k >= 28 && k <= 31)) {
    斜め(g);
  } else if (k >= 5 && k <= 9) {
    弾み(g);
  } else if (k >= 14 && k <= 17) {
    落下(g);
  } else if (k == 26) {
    上昇(g);
  }
  スプライト(g);
}

// --- Arrivals -----------------------------------------------------------------

namespace {

void numbersDone(GameState& g, int lastSlot) {
  for (int s = 10; s <= lastSlot; ++s) g.spriteOn[at(s)] = 0;
  スプライト(g);
  stopBattleTick(g);
}

void projectileHit(GameState& g, Sound sound, int spell, Overlay overlay, int target, Step next) {
  stopBattleTick(g);
  Soundpl(g, sound);
  g.spriteOn[20] = 0;
  if (spell != 0) MP消耗(g, g.actor, spell);
  showOverlay(g, overlay, target);
  タイマー待機初期(g, 0.3, next);
}

}  // namespace

void fly(GameState& g, const char* picture, int kind, int x1, int y1, int x2, int y2, int dir) {
  魔法読み込み(g, picture);
  g.spriteOn[20] = 1;
  g.animKind = kind;
  Chrst(g, 20, 10, x1, y1, x2, y2, dir);
  総合(g, Mode::Movement);
}

void chmov_off(GameState& g) {
  switch (g.animKind) {
    case 1:
      attackerPose(g, 1);
      スプライト(g);
      Soundpl(g, Sound::Swing);
      タイマー待機初期(g, 0.128, Step::MemberStrikes);
      break;
    case 2:
      Soundpl(g, Sound::Attack);
      showOverlay(g, Overlay::MemberDamage, g.foeTargetSlot + 1);
      g.enemyFrame[at(g.foeSlot)] = 1;
      スプライト(g);
      タイマー待機初期(g, 0.3, Step::EnemyWalksBack);
      break;
    case 3:
      stopBattleTick(g);
      敵ダメージ(g, g.targetSlot + 1, 1);
      break;
    case 4:
      stopBattleTick(g);
      敵表示(g);
      味方ダメージ(g, g.foeTargetSlot + 1, 1);
      break;
    case 5:
      numbersDone(g, 14);
      敵表示(g);
      スプライト(g);
      for (int m = 0; m <= 3; ++m) g.memberPose[at(m)] = 0;
      次ターン(g);
      break;
    case 6:
      numbersDone(g, 13);
      for (int m = 0; m <= 3; ++m) g.memberPose[at(m)] = 0;
      スプライト(g);
      次ターン(g);
      break;
    case 7: case 9:
      numbersDone(g, 14);
      次ターン(g);
      break;
    case 8:
      numbersDone(g, 13);
      次ターン(g);
      break;
    case 10: projectileHit(g, Sound::Explosion, 15, Overlay::EnemyDamage, targetEnemy(g), Step::EnemyFlameDamage); break;
    case 12: projectileHit(g, Sound::Explosion, 0, Overlay::MemberDamage, g.foeTarget, Step::MemberFlameDamage); break;
    case 14: projectileHit(g, Sound::Crack, 17, Overlay::EnemyDamage, targetEnemy(g), Step::EnemyIceRainDamage); break;
    case 16: projectileHit(g, Sound::Crack, 0, Overlay::MemberDamage, g.foeTarget, Step::MemberIceShotDamage); break;
    case 18: projectileHit(g, Sound::Fall, 21, Overlay::EnemyDamage, targetEnemy(g), Step::EnemyMeteorDamage); break;
    case 20: projectileHit(g, Sound::Crash2, 22, Overlay::EnemyDamage, 6, Step::EnemiesMeteorDamage); break;
    case 22: projectileHit(g, Sound::Fall, 0, Overlay::MemberDamage, g.foeTarget, Step::MemberMeteorDamage); break;
    case 24: projectileHit(g, Sound::Crash2, 0, Overlay::MemberDamage, 5, Step::PartyMeteorDamage); break;
    case 26:
      stopBattleTick(g);
      タイマー待機初期(g, 0.6, Step::ItemShown);
      break;
    case 28:
      stopBattleTick(g);
      attackerPose(g, 1);
      スプライト(g);
      Soundpl(g, Sound::Swing);
      タイマー待機初期(g, 0.128, Step::FistStrikes);
      break;
    case 29:
      MP消耗(g, g.actor, 32);
      敵ダメージ(g, targetEnemy(g), 2);
      break;
    case 30: {
      stopBattleTick(g);
      attackerPose(g, 0);
      g.spriteOn[31] = 0;
      スプライト(g);
      // The hit of a firing weapon, one per weapon.
      Soundpl(g, static_cast<Sound>(toInt(Sound::Attack3) + g.memberStep[at(std::clamp(g.attackerSlot, 0, 3))] - 7));
      showOverlay(g, Overlay::EnemyDamage, g.targetSlot + 1);
      タイマー待機初期(g, 0.3, Step::StrikeDamage);
      break;
    }
    default: break;  // other kinds do nothing on arrival
  }
}

// --- Scheduled steps ------------------------------------------------------------

namespace {

// Steps 8..15: an area or single overlay, then the damage step `next`.
void overlayThen(GameState& g, Overlay overlay, int target, double delay, Step next) {
  showOverlay(g, overlay, target);
  タイマー待機初期(g, delay, next);
}

void spellOnAllEnemies(GameState& g, int spell, Step next) {
  stopBattleTick(g);
  hideOverlays(g);
  casterPose0(g);
  MP消耗(g, g.actor, spell);
  overlayThen(g, Overlay::EnemyDamage, 6, 0.3, next);
}

void partyOverlayThen(GameState& g, Step next) {
  hideOverlays(g);
  stopBattleTick(g);
  overlayThen(g, Overlay::MemberDamage, 5, 0.3, next);
}

}  // namespace

bool 戦闘ステップ(GameState& g, Step code) {
  const int slot = std::clamp(g.attackerSlot, 0, 3);
  switch (code) {
    case Step::MemberStrikes: {
      showOverlay(g, Overlay::EnemyDamage, g.targetSlot + 1);
      const int step = g.memberStep[at(slot)];
      Soundpl(g, step == 2 || step == 5 ? Sound::Attack2 : step == 6 ? Sound::Stun : Sound::Attack);
      タイマー待機初期(g, 0.3, Step::MemberWalksBack);
      return true;
    }
    case Step::MemberWalksBack: {
      attackerPose(g, 0);
      hideOverlays(g);
      const int e = std::clamp(g.targetSlot, 0, 4);
      startMove(g, 3, slot + 1, 10, homeX(g, 1, e), homeY(g, 1, e) + lift(g, e), homeX(g, 0, slot) + 1,
                homeY(g, 0, slot), 4);
      return true;
    }
    case Step::EnemyWalksBack: {
      const int e = std::clamp(g.foeSlot, 0, 4), m = std::clamp(g.foeTargetSlot, 0, 3);
      g.enemyFrame[at(e)] = 0;
      hideOverlays(g);
      startMove(g, 4, e + 5, 10, homeX(g, 0, m) + 32, homeY(g, 0, m) - lift(g, e), homeX(g, 1, e) + 1,
                homeY(g, 1, e), 1);
      return true;
    }
    case Step::HealShown:
      hideOverlays(g);
      stopBattleTick(g);
      if (g.healSide == 0) {
        味方回復アニメ処理後(g);
      } else {
        敵回復アニメ処理後(g);
      }
      return true;
    case Step::FireOnParty: partyOverlayThen(g, Step::PartyFireDamage); return true;
    case Step::FireOnEnemies: spellOnAllEnemies(g, 16, Step::EnemiesFireDamage); return true;
    case Step::IceOnEnemies: spellOnAllEnemies(g, 18, Step::EnemiesIceDamage); return true;
    case Step::IceOnParty: partyOverlayThen(g, Step::PartyIceDamage); return true;
    case Step::ThunderOnMember:
      hideOverlays(g);
      stopBattleTick(g);
      overlayThen(g, Overlay::MemberDamage, g.foeTarget, 0.1, Step::MemberThunderDamage);
      return true;
    case Step::ThunderOnEnemy:
      stopBattleTick(g);
      casterPose0(g);
      hideOverlays(g);
      MP消耗(g, g.actor, 19);
      overlayThen(g, Overlay::EnemyDamage, targetEnemy(g), 0.1, Step::EnemyThunderDamage);
      return true;
    case Step::ThunderOnParty: partyOverlayThen(g, Step::PartyThunderDamage); return true;
    case Step::ThunderOnEnemies: spellOnAllEnemies(g, 20, Step::EnemiesThunderDamage); return true;
    case Step::ParalysisOnEnemy:
      stopBattleTick(g);
      casterPose0(g);
      hideOverlays(g);
      MP消耗(g, g.actor, 26);
      敵麻痺(g, targetEnemy(g));
      次ターン(g);
      return true;
    case Step::ParalysisOnMember:
      stopBattleTick(g);
      hideOverlays(g);
      味方麻痺(g, g.foeTarget);
      次ターン(g);
      return true;
    case Step::PoisonOnEnemy:
      stopBattleTick(g);
      casterPose0(g);
      hideOverlays(g);
      次ターン(g);
      return true;
    case Step::PoisonOnMember:
      hideOverlays(g);
      stopBattleTick(g);
      味方毒(g, g.foeTarget);
      次ターン(g);
      return true;
    case Step::AttackUp: case Step::DefenseUp: {
      stopBattleTick(g);
      hideOverlays(g);
      const auto m = at(std::clamp(g.targetCursor, 0, 3));
      (code == Step::AttackUp ? g.attackUp : g.defenseUp)[m] += 16;
      casterPose0(g);
      MP消耗(g, g.actor, code == Step::AttackUp ? 29 : 30);
      次ターン(g);
      return true;
    }
    case Step::EnemySpecial:
      g.Msgbx3.visible = false;
      clearSurface(g.Msgbx3);
      stopBattleTick(g);
      敵必殺技使用(g);
      return true;
    case Step::FistStrikes:
      showOverlay(g, Overlay::EnemyDamage, g.targetSlot + 1);
      Soundpl(g, Sound::Attack);
      タイマー待機初期(g, 0.3, Step::FistWalksBack);
      return true;
    case Step::FistWalksBack: {
      attackerPose(g, 0);
      hideOverlays(g);
      const int e = std::clamp(g.targetSlot, 0, 4);
      startMove(g, 29, slot + 1, 10, homeX(g, 1, e) - 32, homeY(g, 1, e), homeX(g, 0, slot) + 1,
                homeY(g, 0, slot), 4);
      return true;
    }
    case Step::ItemShown:
      g.spriteOn[30] = 0;
      stopBattleTick(g);
      回復アイテム出現後(g);
      return true;
    case Step::AfterMessage:
      g.Msgbx3.visible = false;
      clearSurface(g.Msgbx3);
      stopBattleTick(g);
      次ターン(g);
      return true;
    default: break;
  }
  if (code < Step::StrikeDamage || code > Step::EnemyIceRainDamage) return false;

  // The damage steps.
  struct DamageStep {
    bool onEnemies;
    int target;  // 0: the single target of the step (see below)
    double multiplier;
    bool casterPose;
  };
  static constexpr DamageStep kDamage[] = {
      {true, 0, 1, false},    // StrikeDamage targetSlot
      {false, 5, 1.5, false},  // PartyFireDamage
      {true, 6, 1.5, false},   // EnemiesFireDamage
      {false, 5, 1.7, false},  // PartyIceDamage
      {true, 6, 1.7, false},   // EnemiesIceDamage
      {false, 0, 3, false},    // MemberThunderDamage foeTarget
      {true, 0, 3, false},     // EnemyThunderDamage targetCursor
      {false, 5, 3, false},    // PartyThunderDamage
      {true, 6, 3, false},     // EnemiesThunderDamage
      {false, 0, 1.5, false},  // MemberFlameDamage
      {true, 0, 1.5, true},    // EnemyFlameDamage
      {false, 0, 1.7, false},  // MemberMeteorDamage
      {true, 0, 1.7, true},    // EnemyMeteorDamage
      {false, 5, 1.75, false}, // PartyMeteorDamage
      {true, 6, 1.8, true},    // EnemiesMeteorDamage
      {false, 0, 1.7, false},  // MemberIceShotDamage
      {true, 0, 1.7, true},    // EnemyIceRainDamage
  };
  const DamageStep& d = kDamage[toInt(code) - toInt(Step::StrikeDamage)];
  quietDamage(g);
  if (d.casterPose) casterPose0(g);
  if (d.onEnemies) {
    const int t = d.target != 0 ? d.target : code == Step::StrikeDamage ? g.targetSlot + 1 : targetEnemy(g);
    敵ダメージ(g, t, d.multiplier);
  } else {
    味方ダメージ(g, d.target != 0 ? d.target : g.foeTarget, d.multiplier);
  }
  return true;
}

}  // namespace lv
