// What the party's actions do once a target is chosen, and the rules every
// battle action shares: damage, misses, MP, ailments and recovery.
#include <algorithm>

#include "battle/battle.h"
#include "battle/timed_wait.h"
#include "core/mode_switch.h"
#include "presentation/number_panels.h"
#include "presentation/screen_ops.h"
#include "presentation/sound.h"

namespace lv {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The acting member's index. The clamp keeps an actor outside 1..4 from reaching past the four
// members.
int member(const GameState& g) { return std::clamp(g.actor - 1, 0, 3); }

// Both arrays are shared by damage, misses, recovery and the HP display, so each new action
// empties them first. Otherwise a slot marked by the last action would bounce its old number
// again.
void clearNumbers(GameState& g) {
  g.damage.fill(0);
  g.damageShown.fill(0);
}

// A 10 % miss of single-target hits.
bool misses(GameState& g) { return static_cast<int>(g.rnd() * 100) < 10; }

// Accessory wards: [accessory index][ailment 1..5].
constexpr bool kWards[6][6] = {
    {false, false, false, false, false, false},
    {false, false, true, false, true, false},
    {false, false, false, true, false, false},
    {false, true, true, true, true, false},
    {false, true, true, true, true, true},
    {false, false, false, false, false, false},
};

// Accessory numbers outside 0..5 ward nothing, and the range test must come before the table
// lookup. Accessory 2, for example, stops ailment 3 only, while accessory 4 stops all of 1..5.
bool warded(const GameState& g, int m, int ailment) {
  const int a = g.accessoryId[at(m)];
  return a >= 0 && a <= 5 && kWards[a][ailment];
}

// An ailment lands only on a member whose ailment is 0, so a second one never replaces the first,
// and a fallen member (6) is left alone. The sound plays only when a single target was really
// affected; with target 5 or 6 the whole party is tried in silence.
void giveMember(GameState& g, int target, int ailment, Sound sound) {
  const auto give = [&](int m) {
    if (g.ailment[at(m)] != 0 || warded(g, m, ailment)) return false;
    g.ailment[at(m)] = ailment;
    return true;
  };
  if (target >= 1 && target <= 4) {
    if (give(target - 1) && sound != Sound::None) Soundpl(g, sound);
  } else if (target == 5 || target == 6) {
    for (int m = 0; m <= 3; ++m) give(m);
  }
}

// The enemies' counterpart of giveMember: any nonzero foeImmune blocks every ailment, where a
// member's ward depends on the ailment. Targets 1..5 are single enemies and 6 tries all five
// without a sound.
void giveEnemy(GameState& g, int target, int ailment, Sound sound) {
  const auto give = [&](int e) {
    if (g.foeAilment[at(e)] != 0 || g.foeImmune[at(e)] != 0) return false;
    g.foeAilment[at(e)] = ailment;
    return true;
  };
  if (target >= 1 && target <= 5) {
    if (give(target - 1) && sound != Sound::None) Soundpl(g, sound);
  } else if (target == 6) {
    for (int e = 0; e <= 4; ++e) give(e);
  }
}

// Party recovery effects 1..31 (index 0 unused): what each restores.
enum class Heal { HpOne, HpAll, MpOne, Cure, CureFull, Revive, ReviveAll };
// For the gains, amount is an upper limit: hpGains and mpGains cut it to what is missing, so 9999
// serves as a full recovery. The cures ignore it.
struct HealRow {
  Heal what;
  int amount;
};
// The index is the effect number. Effects 1..14 are also spell numbers, as the MP is charged by
// the same number; effects from 15 up come from items and cost nothing. Moving a row would
// therefore change both what is restored and what is paid.
constexpr HealRow kHeals[] = {
    {Heal::HpOne, 0},
    {Heal::HpOne, 10}, {Heal::HpOne, 50}, {Heal::HpOne, 100},         // 1..3
    {Heal::HpAll, 10}, {Heal::HpAll, 50}, {Heal::HpAll, 100},         // 4..6
    {Heal::HpOne, 9999}, {Heal::HpAll, 9999},                         // 7, 8
    {Heal::Cure, 0}, {Heal::Cure, 0}, {Heal::Cure, 0}, {Heal::Cure, 0}, {Heal::Cure, 0},  // 9..13
    {Heal::CureFull, 0},                                              // 14
    {Heal::HpOne, 16}, {Heal::HpOne, 64}, {Heal::HpOne, 256},         // 15..17
    {Heal::MpOne, 20}, {Heal::MpOne, 60}, {Heal::MpOne, 160},         // 18..20
    {Heal::Cure, 0}, {Heal::Cure, 0}, {Heal::Cure, 0}, {Heal::Cure, 0}, {Heal::Cure, 0},  // 21..25
    {Heal::CureFull, 0},                                              // 26
    {Heal::Revive, 9999}, {Heal::ReviveAll, 9999},                    // 27, 28
    {Heal::HpOne, 20}, {Heal::HpOne, 32}, {Heal::MpOne, 40},          // 29..31
};

// The gain is cut to the missing HP, so adding it can't pass the maximum and the number shown is
// the true gain: 50 on a member with 80 of 100 HP gives 20. It is worked out for all four members;
// the caller decides who receives it.
void hpGains(GameState& g, int amount) {
  for (int m = 0; m <= 3; ++m) g.hpGain[at(m)] = std::min(amount, g.maxHp[at(m)] - g.hp[at(m)]);
}

void mpGains(GameState& g, int amount) {
  for (int m = 0; m <= 3; ++m) g.mpGain[at(m)] = std::min(amount, g.maxMp[at(m)] - g.mp[at(m)]);
}

}  // namespace

// Weapons 0..5 keep their number, 6 becomes 0, 7..11 move down by one to 6..10, and anything else
// becomes 0. Steps from 7 up shoot in 味方の攻撃, so weapon 7 (step 6) still walks and weapon 8 (step
// 7) is the first to fire.
void deriveWeaponSteps(GameState& g) {
  for (int m = 0; m <= 3; ++m) {
    const int w = g.weaponId[at(m)];
    g.memberStep[at(m)] = w == 6 ? 0 : w >= 0 && w <= 5 ? w : w >= 7 && w <= 11 ? w - 1 : 0;
  }
}

// --- Party actions --------------------------------------------------------------

void startPartyAction(GameState& g) {
  g.keyCode = Key::None;
  g.spriteOn[25] = 0;
  stopBattleTick(g);
  const int a = g.battleAction;
  // Spells take pose 3 and items pose 2. The plain attack (1) and the steel fist (17) are left out
  // because their own staging resets the poses.
  if ((a >= 2 && a <= 16) || (a >= 18 && a <= 24)) g.memberPose[at(member(g))] = 3;
  if (a >= 25 && a <= 40) g.memberPose[at(member(g))] = 2;
  // The cursor counts from 0 while every action below takes target numbers from 1.
  const int t = g.targetCursor + 1;
  constexpr int kRecoverySpells[] = {7, 9, 10, 11, 12, 13, 14};  // actions 18..24
  switch (a) {
    case 1: 味方の攻撃(g, t); break;
    // Actions 2..4 are recovery effects 1..3, hence a - 1.
    case 2: case 3: case 4: 味方回復選択対象(g, a - 1, t); break;
    case 5: フレイムシュート準備(g, t); break;
    case 6: アイスレイン準備(g, t); break;
    case 7: showOverlay(g, Overlay::EnemyThunder, t); break;
    case 8: メテオ準備(g, t); break;
    case 9:  // paid here, once the target is chosen, like the area poison
      MP消耗(g, g.actor, 23);
      敵毒(g, t);
      showOverlay(g, Overlay::EnemyPoison, t);
      break;
    // Sleep, silence and stone have no overlay whose end could carry the battle on, so these cases
    // call the next turn themselves.
    case 10: MP消耗(g, g.actor, 25); 敵催眠(g, t); 次ターン(g); break;
    case 11: showOverlay(g, Overlay::EnemyParalysis, t); break;
    case 12: MP消耗(g, g.actor, 27); 敵沈黙(g, t); 次ターン(g); break;
    case 13: MP消耗(g, g.actor, 28); 敵石像化(g, t); 次ターン(g); break;
    case 14: showOverlay(g, Overlay::MemberPowerUp, t); break;
    case 15: showOverlay(g, Overlay::MemberGuardUp, t); break;
    case 16: MP消耗(g, g.actor, 31); 体力敵確認(g, t); break;
    case 17: スチールフィスト準備(g, t); break;
    default:
      if (a >= 18 && a <= 24) {
        // Actions 18..24 look up their effect in the table, since the numbers have a gap: 18 gives
        // effect 7, 19 gives effect 9.
        味方回復選択対象(g, kRecoverySpells[a - 18], t);
      } else if (a >= 25 && a <= 37) {
        // Actions 25..37 are items 1..13.
        回復アイテムアニメ前(g, a - 24);
      } else if (a >= 38 && a <= 40) {
        // Actions 38..40 are items 15..17; number 14 is skipped, so the offset is one less than
        // above.
        回復アイテムアニメ前(g, a - 23);
      }
      break;
  }
}

// Every spell here works on a whole side, which is why target 6 is passed throughout. A number
// without a case does nothing beyond the pose, and no next turn is started for it.
void 味方魔法使用準備(GameState& g, int spell) {
  g.spriteOn[25] = 0;  // no target to point at: the actor's pointer goes
  g.memberPose[at(member(g))] = 3;
  switch (spell) {
    case 4: case 5: case 6: case 8: 味方回復選択対象(g, spell, 6); break;
    case 16: showOverlay(g, Overlay::EnemyFire, 6); break;
    case 18: showOverlay(g, Overlay::EnemyIce, 6); break;
    case 20: showOverlay(g, Overlay::EnemyThunder, 6); break;
    case 22: メテオ2準備(g); break;
    case 24:
      MP消耗(g, g.actor, 24);
      敵毒(g, 6);
      showOverlay(g, Overlay::EnemyPoison, 6);
      break;
    default: break;
  }
}

// Stores attacker and target in the state, because the blow itself comes only after the movement
// has arrived. The weapon steps are derived afresh, which also undoes the step 0 that the steel
// fist leaves behind.
void 味方の攻撃(GameState& g, int target) {
  g.attackerSlot = g.actor - 1;
  g.targetSlot = std::clamp(target - 1, 0, 4);
  deriveWeaponSteps(g);
  for (int m = 0; m <= 3; ++m) g.memberPose[at(m)] = 0;
  const int m = std::clamp(g.attackerSlot, 0, 3), e = g.targetSlot;
  const int step = g.memberStep[at(m)];
  if (step < 7) {
    g.animKind = toInt(Move::MemberWalksUp);
    // The member stops 32 pixels left of the enemy. A larger enemy moves the end point down by 32
    // for each size above 1, so size 3 adds 64.
    Chrst(g, m + 1, 10, homeX(g, 0, m) + 1, homeY(g, 0, m), homeX(g, 1, e) - 32,
          homeY(g, 1, e) + 32 * (g.enemySize[at(e)] - 1), 1);
  } else {
    // 弾丸準備: a firing weapon sends its bullet instead of walking.
    const int kind = step - 6;
    // The shooter stays at home in pose 1 while sprite 31 makes the flight. Kinds run from 1 to 4,
    // so step 7 uses "shot" and step 10 "shot4".
    g.memberPose[at(m)] = 1;
    constexpr const char* kBullets[] = {"shot", "shot2", "shot3", "shot4"};
    弾丸読み込み(g, kBullets[std::clamp(kind, 1, 4) - 1]);
    g.spriteOn[31] = 1;
    // Relies on the firing sounds standing next to each other in Sound, beginning with Bow, in the
    // same order as the bullets.
    Soundpl(g, static_cast<Sound>(toInt(Sound::Bow) + kind - 1));  // one per firing weapon
    g.animKind = toInt(Move::BulletFlies);
    Chrst(g, 31, 10, homeX(g, 0, m) + 1, homeY(g, 0, m), homeX(g, 1, e) - 1, homeY(g, 1, e), 1);
  }
  総合(g, Mode::Movement);
}

void スチールフィスト準備(GameState& g, int target) {
  g.attackerSlot = g.actor - 1;
  g.targetSlot = std::clamp(target - 1, 0, 4);
  const int m = std::clamp(g.attackerSlot, 0, 3), e = g.targetSlot;
  // The fist ignores the weapon held: step 0 makes even a member with a firing weapon walk up. It
  // stays 0 until deriveWeaponSteps runs again.
  g.memberStep[at(m)] = 0;
  for (int k = 0; k <= 3; ++k) g.memberPose[at(k)] = 0;
  g.animKind = toInt(Move::FistWalksUp);
  Chrst(g, m + 1, 10, homeX(g, 0, m) + 1, homeY(g, 0, m), homeX(g, 1, e) - 32, homeY(g, 1, e), 1);
  総合(g, Mode::Movement);
}

void フレイムシュート準備(GameState& g, int target) {
  const int m = member(g), e = std::clamp(target - 1, 0, 4);
  fly(g, "Flame", Move::FlameToEnemy, homeX(g, 0, m) + 1, homeY(g, 0, m), homeX(g, 1, e) - 1, homeY(g, 1, e), 1);
}

// The ice falls straight down from the top of the screen to one pixel below the enemy's home
// position, so only the vertical movement is needed.
void アイスレイン準備(GameState& g, int target) {
  const int e = std::clamp(target - 1, 0, 4);
  魔法読み込み(g, "Ice");
  g.spriteOn[20] = 1;
  g.animKind = toInt(Move::IceRainOnEnemy);
  Chrst2(g, 20, 7, homeX(g, 1, e), 0, homeY(g, 1, e) + 1);
  総合(g, Mode::Movement);
}

void メテオ準備(GameState& g, int target) {
  const int e = std::clamp(target - 1, 0, 4);
  fly(g, "meteo", Move::MeteorOnEnemy, homeX(g, 1, e) + 32, 0, homeX(g, 1, e) - 1, homeY(g, 1, e) - 1, 4);
}

// One meteor stands for the hit on the whole group: it comes down on the middle slot (index 2),
// starting 256 pixels above it and 32 to the right.
void メテオ2準備(GameState& g) {
  const int x = homeX(g, 1, 2), y = homeY(g, 1, 2);
  fly(g, "meteo", Move::MeteorOnEnemies, x + 32, y - 256, x - 1, y - 1, 4);
}

// --- Damage ---------------------------------------------------------------------

void 敵ダメージ(GameState& g, int target, double multiplier) {
  clearNumbers(g);
  const int m = member(g);
  const int w = std::clamp(g.weaponId[at(m)], 0, 32);
  const double strength = g.weaponAttack[at(w)] + g.attackUp[at(m)] + g.baseAttack[at(m)];
  const auto hit = [&](int e) {
    // At least 1, so a defense of 0 can't lead to a division by zero.
    const double defense = std::max(1, g.foeDefense[at(e)]);
    const int d = static_cast<int>(multiplier * (strength / defense));
    g.damage[at(e)] = d;
    g.foeHp[at(e)] -= d;
    if (g.foeHp[at(e)] <= 0) {
      g.foeHp[at(e)] = 0;
      // Ailment 6 takes the enemy out of standing(), which is what later turns and area hits go
      // by, and it overwrites any ailment it had.
      g.foeAilment[at(e)] = 6;
    }
  };
  if (target >= 1 && target <= 5) {
    const int e = target - 1;
    g.damageShown[at(e)] = 1;
    if (misses(g)) {
      // -1 marks a miss in the number display, which keeps it apart from a hit that took 0.
      g.damage[at(e)] = -1;
    } else {
      hit(e);
    }
  } else {
    for (int e = 0; e <= 4; ++e) {
      if (!standing(g.foeAilment[at(e)])) continue;
      g.damageShown[at(e)] = 1;
      hit(e);
    }
  }
  中立座標(g);
  showNumbers(g, 1, Move::NumbersOnEnemies);
}

// The mirror of 敵ダメージ, but here actor is an enemy number from 1 to 5. Armor, raised defense and
// base defense add up to the divisor, again at least 1.
void 味方ダメージ(GameState& g, int target, double multiplier) {
  clearNumbers(g);
  const int e = std::clamp(g.actor - 1, 0, 4);
  const double attack = g.foeAttack[at(e)];
  const auto hit = [&](int m) {
    const int armor = std::clamp(g.armorId[at(m)], 0, 32);
    const double defense = std::max(1, g.armorDefense[at(armor)] + g.defenseUp[at(m)] + g.baseDefense[at(m)]);
    const int d = static_cast<int>(multiplier * (attack / defense));
    g.damage[at(m)] = d;
    g.hp[at(m)] -= d;
    if (g.hp[at(m)] <= 0) {
      g.hp[at(m)] = 0;
      g.ailment[at(m)] = 6;
    }
  };
  if (target >= 1 && target <= 4) {
    const int m = target - 1;
    g.memberPose[at(m)] = 4;
    g.damageShown[at(m)] = 1;
    if (misses(g)) {
      g.damage[at(m)] = -1;
    } else {
      hit(m);
    }
  } else {
    for (int m = 0; m <= 3; ++m) {
      g.memberPose[at(m)] = 4;
      if (!standing(g.ailment[at(m)])) continue;
      g.damageShown[at(m)] = 1;
      hit(m);
    }
  }
  中立座標(g);
  // The status panel is redrawn after the hits and before the numbers, so it already shows the
  // reduced HP.
  戦いステータス出現(g);
  showNumbers(g, 1, Move::NumbersOnParty);
}

// Can kill: at 0 HP the poison (1) gives way to ailment 6. The bite is rounded down, so 10 percent
// of 95 takes 9 HP and a very small maximum may lose nothing. No numbers are staged here.
void 味方ダメージ2(GameState& g, int percent) {
  for (int m = 0; m <= 3; ++m) {
    if (g.ailment[at(m)] != 1) continue;
    g.hp[at(m)] -= static_cast<int>(percent / 100.0 * g.maxHp[at(m)]);
    if (g.hp[at(m)] <= 0) {
      g.hp[at(m)] = 0;
      g.ailment[at(m)] = 6;
    }
  }
}

void 敵ダメージ2(GameState& g, int percent) {
  for (int e = 0; e <= 4; ++e) {
    if (g.foeAilment[at(e)] != 1) continue;
    g.foeHp[at(e)] -= static_cast<int>(percent / 100.0 * g.foeMaxHp[at(e)]);
    if (g.foeHp[at(e)] <= 0) {
      g.foeHp[at(e)] = 0;
      g.foeAilment[at(e)] = 6;
    }
  }
}

// Accessory 5 makes each spell 1 MP cheaper, though never below 0. MP stops at 0 too, so this does
// not tell whether the member could afford the spell; that must be settled before the call.
void MP消耗(GameState& g, int memberNo, int spell) {
  if (memberNo < 1 || memberNo > 4 || spell < 1 || spell > 32) return;
  const auto m = at(memberNo - 1);
  const int cost = g.spellCost[at(spell)] - (g.accessoryId[m] == 5 ? 1 : 0);
  g.mp[m] = std::max(0, g.mp[m] - std::max(0, cost));
}

// --- Ailments -------------------------------------------------------------------

void 味方毒(GameState& g, int target) { giveMember(g, target, 1, Sound::None); }
void 味方沈黙(GameState& g, int target) { giveMember(g, target, 2, Sound::Jingle); }
void 味方麻痺(GameState& g, int target) { giveMember(g, target, 3, Sound::None); }
void 味方催眠(GameState& g, int target) { giveMember(g, target, 4, Sound::None); }
// Stone is the one ailment given here that standing() rejects, so it takes its victim out of the
// fight at once.
void 味方石像化(GameState& g, int target) { giveMember(g, target, 5, Sound::Crack); }
void 敵毒(GameState& g, int target) { giveEnemy(g, target, 1, Sound::None); }
void 敵沈黙(GameState& g, int target) { giveEnemy(g, target, 2, Sound::Jingle); }
void 敵麻痺(GameState& g, int target) { giveEnemy(g, target, 3, Sound::None); }
void 敵催眠(GameState& g, int target) { giveEnemy(g, target, 4, Sound::None); }
void 敵石像化(GameState& g, int target) { giveEnemy(g, target, 5, Sound::Crack); }

// Borrows the damage numbers to show HP. Both values are written for all five slots, so nothing
// old remains, and only the target's slot is marked as shown.
void 体力敵確認(GameState& g, int target) {
  for (int m = 0; m <= 3; ++m) g.memberPose[at(m)] = 0;
  for (int e = 0; e <= 4; ++e) {
    g.damage[at(e)] = g.foeHp[at(e)];
    g.damageShown[at(e)] = e == target - 1 ? 1 : 0;
  }
  showNumbers(g, 3, Move::EnemyHpShown);
}

// --- Recovery -------------------------------------------------------------------

void 味方回復選択対象(GameState& g, int effect, int target) {
  g.effectNo = effect;
  // Effects on the whole party get target 6 whatever the cursor pointed at. Effect 8 is not in
  // this list; the spell list already passes 6 for it.
  g.effectTarget = effect == 4 || effect == 5 || effect == 6 || effect == 28 ? 6 : target;
  if ((effect >= 9 && effect <= 14) || (effect >= 21 && effect <= 26)) {
    Soundpl(g, Sound::CureHeal);
  } else if ((effect >= 18 && effect <= 20) || effect == 31) {
    Soundpl(g, Sound::MpHeal);
  } else {
    Soundpl(g, Sound::HpHeal);
  }
  showOverlay(g, Overlay::MemberHeal, g.effectTarget);
}

// Charges the MP, applies the row of kHeals and shows the gains as numbers, or goes straight to
// the next turn when there is nothing to count.
void 味方回復アニメ処理後(GameState& g) {
  for (int m = 0; m <= 3; ++m) g.memberPose[at(m)] = 0;
  const int e = g.effectNo;
  if (e < 1 || e > 31) {
    次ターン(g);
    return;
  }
  // Only the spell effects 1..14 are paid for; effect 16, from item 2, leaves the MP alone.
  if (e <= 14) MP消耗(g, g.actor, e);
  const HealRow row = kHeals[e];
  const int t = std::clamp(g.effectTarget - 1, 0, 3);
  const auto tt = at(t);
  clearNumbers(g);
  switch (row.what) {
    case Heal::HpOne:
      hpGains(g, row.amount);
      if (standing(g.ailment[tt])) g.hp[tt] += g.hpGain[tt];
      g.damage[tt] = g.hpGain[tt];
      g.damageShown[tt] = 1;
      break;
    case Heal::HpAll:
      hpGains(g, row.amount);
      for (int m = 0; m <= 3; ++m) {
        if (!standing(g.ailment[at(m)])) continue;
        g.hp[at(m)] += g.hpGain[at(m)];
        g.damage[at(m)] = g.hpGain[at(m)];
        g.damageShown[at(m)] = 1;
      }
      break;
    case Heal::MpOne:
      mpGains(g, row.amount);
      if (standing(g.ailment[tt])) g.mp[tt] += g.mpGain[tt];
      g.damage[tt] = g.mpGain[tt];
      g.damageShown[tt] = 1;
      break;
    case Heal::Cure:
    case Heal::CureFull:
      // Cures have no number to bounce, so this branch redraws and starts the next turn itself,
      // returning before showNumbers.
      g.ailment[tt] = 0;
      if (row.what == Heal::CureFull) g.hp[tt] = g.maxHp[tt];
      戦いステータス出現(g);
      スプライト(g);
      次ターン(g);
      return;
    case Heal::Revive:
    case Heal::ReviveAll:
      hpGains(g, row.amount);
      for (int m = 0; m <= 3; ++m) {
        const auto i = at(m);
        // The single revival takes only the chosen member, the other takes all but those with
        // ailment 7. The gains were worked out beforehand from the HP at that moment, so a member
        // at 0 rises to the full maximum, with MP refilled.
        if (row.what == Heal::Revive ? m != t : g.ailment[i] == 7) continue;
        g.ailment[i] = 0;
        g.mp[i] = g.maxMp[i];
        g.hp[i] += g.hpGain[i];
        g.damage[i] = g.hpGain[i];
        g.damageShown[i] = 1;
      }
      break;
  }
  戦いステータス出現(g);
  showNumbers(g, 2, Move::HealOnParty);
}

void 敵回復選択対象(GameState& g, int effect, int target) {
  g.effectNo = effect;
  g.effectTarget = target;
  Soundpl(g, Sound::HpHeal);
  showOverlay(g, Overlay::EnemyHeal, target);
}

// Effects 1..3 heal the chosen enemy and 4 and 5 every standing one, by at most the power listed.
// Other numbers are pulled into 1..5, and no MP is taken.
void 敵回復アニメ処理後(GameState& g) {
  constexpr int kPower[] = {0, 10, 50, 100, 10, 50};
  const int e = std::clamp(g.effectNo, 1, 5);
  clearNumbers(g);
  for (int k = 0; k <= 4; ++k) g.foeHpGain[at(k)] = std::min(kPower[e], g.foeMaxHp[at(k)] - g.foeHp[at(k)]);
  for (int k = 0; k <= 4; ++k) {
    const auto i = at(k);
    const bool chosen = e >= 4 || k == g.effectTarget - 1;
    if (!chosen || !standing(g.foeAilment[i])) continue;
    g.foeHp[i] += g.foeHpGain[i];
    g.damage[i] = g.foeHpGain[i];
    g.damageShown[i] = 1;
  }
  showNumbers(g, 2, Move::HealOnEnemies);
}

// --- Items ----------------------------------------------------------------------

void 回復アイテムアニメ前(GameState& g, int item) {
  Soundpl(g, Sound::ItemUse);
  g.itemFrame = item - 1;
  g.spriteOn[30] = 1;
  g.effectNo = item;  // the item until it turns into its effect
  const int m = member(g);
  g.animKind = toInt(Move::ItemRises);
  Chrst2(g, 30, 2, homeX(g, 0, m) + 32, homeY(g, 0, m), homeY(g, 0, m) - 70);
  総合(g, Mode::Movement);
}

void 回復アイテム出現後(GameState& g) {
  const int n = g.effectNo;
  // Items 1..13 give effects 15..27, item 14 effect 28, items 39..41 (15..17 here) 29..31.
  const int effect = n + 14;
  // Item 14 left the bag when it was chosen.
  if (n >= 1 && n <= 17 && n != 14) g.inventory[at(std::clamp(g.battleItemSlot, 0, 39))] = 0;
  味方回復選択対象(g, effect, g.targetCursor + 1);
}

}  // namespace lv
