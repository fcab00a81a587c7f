#include "menus/field_magic.h"

#include <algorithm>

#include "field/map_change.h"
#include "field/map_files.h"
#include "field/walking.h"
#include "core/mode_switch.h"
#include "menus/cursor.h"
#include "menus/field_items.h"
#include "menus/windows.h"
#include "presentation/screen_ops.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"
#include "presentation/text.h"
#include "data/text_tables.h"

namespace lv {

namespace {

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The caster's member index, kept inside the tables.
int caster(const GameState& g) { return std::clamp(g.actor - 1, 0, 3); }

struct Slot {
  int id, use, cost;
};
Slot spellAt(const GameState& g, int i) {
  const auto c = at(caster(g));
  const auto s = at(std::clamp(i, 0, 8));
  return {g.memberSpellId[c][s], g.memberSpellUse[c][s], g.memberSpellCost[c][s]};
}

// Field uses of the recovery spells: the check and the member choice's
// purpose (0: the spell works on the whole party at once).
struct FieldSpell {
  int spell;
  Check check;
  int purpose;
};
constexpr FieldSpell kFieldSpells[] = {
    {1, Check::Hp, 45},        {2, Check::Hp, 46},     {3, Check::Hp, 47},
    {7, Check::Hp, 48},        {4, Check::Hp, 0},      {5, Check::Hp, 0},
    {6, Check::Hp, 0},         {8, Check::Hp, 0},      {9, Check::Poison, 49},
    {10, Check::Paralysis, 50}, {11, Check::Statue, 53}, {12, Check::Sleep, 51},
    {13, Check::Silence, 52},  {14, Check::Fallen, 54},
};

// The breakable walls: map and event slot of wall k.
struct Wall {
  int map, slot;
};
constexpr Wall wallAt(int k) {
  constexpr Wall kFirst[] = {{5, 5},   {14, 7}, {18, 2}, {18, 3}, {18, 4},  {30, 4},
                             {30, 5},  {30, 6}, {30, 7}, {31, 2}, {12, 13}, {12, 14}};
  return k < 12 ? kFirst[k] : Wall{46, k - 10};
}
constexpr int kWallCount = 26;

bool frontIsSlot(const GameState& g, int slot) {
  return g.slotX[at(slot)] == g.frontX && g.slotY[at(slot)] == g.frontY;
}

void spellCursorMove(GameState& g, int step) {
  const int before = g.spellCursor;
  listCursorMove(g, g.spellCursor, g.spellCount[at(caster(g))] - 1, step, 魔法カーソル);
  if (g.spellCursor != before) 魔法の効果解説(g);
}

// Who may cast recovery magic: a member who knows a spell and is normal or
// poisoned.
void blockNonCasters(GameState& g) {
  for (int i = 0; i <= 3; ++i)
    g.memberBlocked[at(i)] = (g.spellCount[at(i)] < 1 || g.ailment[at(i)] > 1) ? 1 : 0;
}

}  // namespace

void 選択決定(GameState& g) {
  g.keyCode = Key::None;
  g.Choice.visible = false;
  if (g.magicTypeCursor == 0) {
    blockNonCasters(g);
    g.whoPurpose = 44;
  } else {
    g.memberBlocked = {1 - g.artLearned[0], 1 - g.artLearned[1], 1, 1 - g.artLearned[2]};
    g.whoPurpose = 2;
  }
  誰にZ(g, 1, 1);
}

void 魔法選択画面準備2(GameState& g) {
  g.Chface1.visible = false;
  g.msgbx.visible = false;
  g.spellCursor = 0;
  g.rowsPerPage = 10;
  g.listCursorCells = 20;
  g.menuScreen = 22;
  resizeSurface(g.items2, 421, 32 * g.spellCount[at(caster(g))]);
  clearWindow(g.items2);
  g.items2.visible = true;
  clearSurface(g.msgbx);
  g.msgbx.visible = true;
  アイテム一覧(g);
  総合(g, Mode::Menu);
}

void drawSpellList(GameState& g) {
  g.spellListSide = g.menuScreen - 21;
  const bool battle = g.spellListSide == 0;
  clearWindow(battle ? g.Items : g.items2);
  const int c = caster(g);
  // A member knows nine spells at most.
  drawListRows(g, battle ? kItemsSlot : kItems2Slot, g.spellCount[at(c)], 0, 9, [&](int i) {
    const Slot s = spellAt(g, i);
    return rowColour(g.mp[at(c)] < s.cost || (!battle && s.use == 2)) + g.memberSpellName[at(c)][at(i)];
  });
  魔法カーソル(g);
  魔法の効果解説(g);
}

void 魔法の効果解説(GameState& g) {
  const int c = caster(g);
  const Slot s = spellAt(g, g.spellCursor);
  clearSurface(g.msgbx);
  Fprces(g, 0, 0,
         fillIn(g.texts.magicLine, {std::to_string(s.cost), std::to_string(g.mp[at(c)]),
                                    g.memberSpellText[at(c)][at(std::clamp(g.spellCursor, 0, 8))]}),
         kMsgbxSlot);
}

void 魔法上(GameState& g) { spellCursorMove(g, -1); }
void 魔法下(GameState& g) { spellCursorMove(g, +1); }

void 魔法決定(GameState& g) {
  g.keyCode = Key::None;
  const Slot s = spellAt(g, g.spellCursor);
  if (s.use == 2 || g.mp[at(caster(g))] < s.cost) {
    Soundpl(g, Sound::Buzzer);
    return;
  }
  for (const FieldSpell& f : kFieldSpells) {
    if (f.spell != s.id) continue;
    runCheck(g, f.check);
    if (g.checkCount == 0) {
      Soundpl(g, Sound::Buzzer);
      return;
    }
    if (f.purpose == 0) {
      マップ上味方回復選択対象(g, s.id, 6);
      回復マップ上(g);
      マップ移動時回復魔法使用後(g);
    } else {
      g.whoPurpose = f.purpose;
      誰にZ(g, 0, 1);
    }
    return;
  }
  Soundpl(g, Sound::Buzzer);  // an attack spell: battle only
}

void 魔法取消(GameState& g) {
  g.keyCode = Key::None;
  g.items2.visible = false;
  g.msgbx.visible = false;
  g.whoPurpose = 44;
  g.whoWindow = 1;
  g.wht2.visible = true;
  g.menuScreen = 9;
  // A target choice in between left its own greys; the caster choice gets
  // its own back (a spell cast meanwhile may have changed who can cast).
  blockNonCasters(g);
  g.whoBlocked = g.memberBlocked;
  g.whoCursor = caster(g);
  drawMemberChoice(g);
}

void マップ移動時回復魔法使用後(GameState& g) {
  g.items2.visible = true;
  g.whto.visible = false;
  g.menuScreen = 22;
  アイテム一覧(g);
  g.whoPurpose = 0;
  総合(g, Mode::Menu);
}

void 壁破壊(GameState& g, int k) {
  g.wallBroken[at(k)] = 1;
  Soundpl(g, Sound::Explosion);
  fin_prces(g);
  mapdisp2(g);
  bitBlt(g.Buffer1, 0, 0, 800, 544, g.buffer2, 0, 0, Rop::Copy);
  画面描き換え(g);
}

void special(GameState& g, int i) {
  g.frontX = g.playerX + g.dirDelta[0][at(toInt(g.facing) & 3)];
  g.frontY = g.playerY + g.dirDelta[1][at(toInt(g.facing) & 3)];
  g.wht2.visible = false;
  g.whto.visible = false;
  g.Cmw.visible = false;
  if (i == 0) {
    g.boatState = 1;
  } else if (i == 1) {
    for (int k = 0; k < kWallCount; ++k) {
      const Wall w = wallAt(k);
      if (g.mapNo == w.map && g.wallBroken[at(k)] == 0 && frontIsSlot(g, w.slot)) {
        壁破壊(g, k);
        break;
      }
    }
  } else if (i == 3) {
    if (g.mapNo == 28 && g.questFlag[kPowerStationQuest] == 0 && frontIsSlot(g, 1)) {
      総合(g, Mode::Idle);
      g.whoPurpose = 0;
      evttr(g, 24);
      return;
    }
    if (g.mapNo == 40 && g.mapSwitch[kTowerPower] == 0 && frontIsSlot(g, 1)) {
      g.whoPurpose = 0;
      evttr2(g, 39);
      return;
    }
  }
  総合(g, Mode::Idle);
  g.whoPurpose = 0;
  g.tickInterval = g.walkTicks[g.speedClass][0];
  総合(g, Mode::Field);
}

void ワープ準備(GameState& g) {
  g.Chface1.visible = false;
  g.msgbx.visible = false;
  resizeSurface(g.Warpch, 256, 32 * g.warpCount);
  g.Warpch.visible = true;
  clearWindow(g.Warpch);
  g.warpCursor = 0;
  g.menuScreen = 11;
  アイテム一覧(g);
  総合(g, Mode::Menu);
}

void ワープ決定(GameState& g) { ワープ決定(g, std::clamp(g.warpCursor, 0, 9)); }

}  // namespace lv
