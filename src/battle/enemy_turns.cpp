// What an enemy does on its turn: an ordinary attack or a special action
// chosen by its pattern.
#include <algorithm>

#include "battle/battle.h"
#include "battle/timed_wait.h"
#include "core/mode_switch.h"
#include "presentation/sound.h"

namespace lv {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

int roll100(GameState& g) { return static_cast<int>(g.rnd() * 100) + 1; }

// A pattern's table: the special for rolls up to `upTo`, in order.
struct Band {
  int upTo, special;
};

int pick(std::initializer_list<Band> bands, int d) {
  for (const Band& b : bands)
    if (d <= b.upTo) return b.special;
  return 0;
}

bool allDown(const GameState& g) {
  return std::none_of(g.ailment.begin(), g.ailment.end(), [](int a) { return a == 0; });
}

// The shown name of each special 1..21: a spell name, or a glare of its own.
std::string specialName(const GameState& g, int s) {
  constexpr int kSpell[] = {0, 1, 2, 3, 4, 5, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
  if (s == 20) return g.texts.glareParalysis;
  if (s == 21) return g.texts.glareStone;
  return s >= 1 && s <= 19 ? g.spellName[at(kSpell[s])] : std::string();
}

int enemySlot(const GameState& g) { return std::clamp(g.actor - 1, 0, 4); }

int memberSlot(const GameState& g) { return std::clamp(g.foeTarget - 1, 0, 3); }

void ordinaryAttack(GameState& g) {
  味方攻撃対象選択(g);
  敵の攻撃(g, g.foeTarget);
}

}  // namespace

int specialForRoll(int pattern, int d, bool down) {
  switch (pattern) {
    case 1: return pick({{50, 1}, {100, 6}}, d);
    case 2: return 10;
    case 3: return pick({{80, 6}, {100, 7}}, d);
    case 4: return down ? 0 : pick({{80, 14}, {100, 16}}, d);
    case 5: return pick({{80, 8}, {100, 9}}, d);
    case 6: return down ? 0 : pick({{80, 20}, {100, 21}}, d);
    case 7: return down ? 0 : pick({{80, 14}, {100, 15}}, d);
    case 8:
      return down ? pick({{20, 10}, {40, 11}, {59, 5}, {79, 12}, {100, 13}}, d)
                  : pick({{20, 10}, {40, 11}, {59, 5}, {80, 17}, {94, 12}, {100, 13}}, d);
    case 9: return pick({{25, 7}, {50, 9}, {75, 11}, {100, 13}}, d);
    case 10: return down ? 0 : pick({{80, 15}, {100, 21}}, d);
    case 11: return pick({{20, 3}, {40, 7}, {59, 9}, {79, 11}, {100, 13}}, d);
    case 12:
      return down ? specialForRoll(11, d, down)
                  : pick({{12, 3}, {24, 7}, {36, 9}, {48, 11}, {59, 13}, {72, 15}, {84, 18}, {100, 21}}, d);
    default: return 0;
  }
}

void 敵思考(GameState& g) {
  const int e = enemySlot(g);
  const int r = g.foeSpecial[at(e)] == 0 || g.foeAilment[at(e)] == 2 ? 1 : roll100(g);
  if (r <= 70) {
    ordinaryAttack(g);
  } else {
    敵の特殊攻撃選択(g, g.foeSpecial[at(e)]);
  }
}

void 味方攻撃対象選択(GameState& g) {
  if (g.partySize <= 1) {
    g.foeTarget = 1;
    return;
  }
  // Only called while someone stands; the bound guards a broken state.
  for (int tries = 0; tries < 100000; ++tries) {
    const int m = static_cast<int>(g.rnd() * 4) + 1;
    if (standing(g.ailment[at(m - 1)])) {
      g.foeTarget = m;
      return;
    }
  }
  g.foeTarget = 1;
}

void 敵回復対象選択(GameState& g) {
  for (int tries = 0; tries < 100000; ++tries) {
    const int e = static_cast<int>(g.rnd() * 5) + 1;
    if (standing(g.foeAilment[at(e - 1)])) {
      g.foeHealTarget = e;
      return;
    }
  }
  g.foeHealTarget = g.actor;
}

void 敵の攻撃(GameState& g, int memberNo) {
  g.foeSlot = g.actor - 1;
  g.foeTargetSlot = std::clamp(memberNo - 1, 0, 3);
  for (int k = 0; k <= 4; ++k) g.enemyFrame[at(k)] = 0;
  const int e = std::clamp(g.foeSlot, 0, 4), m = g.foeTargetSlot;
  const int lift = g.enemySize[at(e)] == 1 ? 0 : 32 * (g.enemySize[at(e)] - 1);
  g.animKind = toInt(Move::EnemyWalksUp);
  Chrst(g, e + 5, 20, homeX(g, 1, e) + 1, homeY(g, 1, e), homeX(g, 0, m) + 32, homeY(g, 0, m) - lift, 4);
  総合(g, Mode::Movement);
}

void 敵の特殊攻撃選択(GameState& g, int pattern) {
  const int d = roll100(g);
  const int s = specialForRoll(pattern, d, allDown(g));
  if (s == 0) {
    ordinaryAttack(g);
  } else {
    敵必殺技準備(g, s);
  }
}

void 敵必殺技準備(GameState& g, int special) {
  g.specialNo = special;
  文章表示上2(g, specialName(g, special));  // 敵必殺技表示
  タイマー待機初期(g, 0.3, Step::EnemySpecial);
}

void 敵必殺技使用(GameState& g) {
  const int e = enemySlot(g);
  const int ex = homeX(g, 1, e), ey = homeY(g, 1, e);
  const auto memberX = [&] { return homeX(g, 0, memberSlot(g)); };
  const auto memberY = [&] { return homeY(g, 0, memberSlot(g)); };
  switch (g.specialNo) {
    case 1: case 2: case 3:
      敵回復対象選択(g);
      敵回復選択対象(g, g.specialNo, g.foeHealTarget);
      break;
    case 4: case 5:
      敵回復対象選択(g);
      敵回復選択対象(g, g.specialNo, 6);
      break;
    case 6:
      味方攻撃対象選択(g);
      fly(g, "Flame2", Move::FlameToMember, ex + 1, ey, memberX() - 1, memberY(), 4);
      break;
    case 7: showOverlay(g, Overlay::MemberFire, 6); break;
    case 8:
      味方攻撃対象選択(g);
      魔法読み込み(g, "Ice");
      g.spriteOn[20] = 1;
      g.animKind = toInt(Move::IceShotOnMember);
      Chrst2(g, 20, 10, memberX(), memberY() - 255, memberY() + 1);
      総合(g, Mode::Movement);
      break;
    case 9: showOverlay(g, Overlay::MemberIce, 6); break;
    case 10:
      味方攻撃対象選択(g);
      showOverlay(g, Overlay::MemberThunder, g.foeTarget);
      break;
    case 11: showOverlay(g, Overlay::MemberThunder, 6); break;
    case 12:
      味方攻撃対象選択(g);
      fly(g, "meteo", Move::MeteorOnMember, memberX() + 32, memberY() - 256, memberX() - 1, memberY() - 1, 4);
      break;
    case 13: {
      const int x = homeX(g, 0, 1), y = homeY(g, 0, 1);
      fly(g, "meteo", Move::MeteorOnParty, x + 32, y - 256, x - 1, y - 1, 4);
      break;
    }
    case 14:
      味方攻撃対象選択(g);
      showOverlay(g, Overlay::MemberPoison, g.foeTarget);
      break;
    case 15: showOverlay(g, Overlay::MemberPoison, 6); break;
    case 16:
      味方攻撃対象選択(g);
      味方催眠(g, g.foeTarget);
      次ターン(g);
      break;
    case 17: case 20:
      味方攻撃対象選択(g);
      showOverlay(g, Overlay::MemberParalysis, g.foeTarget);
      break;
    case 18:
      味方攻撃対象選択(g);
      味方沈黙(g, g.foeTarget);
      次ターン(g);
      break;
    case 19: case 21:
      味方攻撃対象選択(g);
      味方石像化(g, g.foeTarget);
      次ターン(g);
      break;
    default: 次ターン(g); break;
  }
}

}  // namespace lv
