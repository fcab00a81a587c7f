// The item and spell lists of a battle (screens 2 and 21): what may be
// chosen, for whom, and the hand-over to the battle action.
#include <algorithm>

#include "battle/battle.h"
#include "core/mode_switch.h"
#include "menus/cursor.h"
#include "menus/field_items.h"
#include "menus/field_magic.h"
#include "menus/item_list.h"
#include "presentation/number_panels.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"
#include "presentation/surfaces.h"
#include "presentation/text.h"

namespace lv {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Who an item or spell may help: the list's check (someone must pass it,
// menus/field_items.h) and the target pointer's rule (a slot is blocked when
// the rule fails; for most items it is the check itself).
bool pointerAllows(const GameState& g, Check c, int m) {
  if (m >= g.partySize) return false;  // a slot nobody has joined
  const auto i = at(m);
  const int a = g.ailment[i];
  switch (c) {
    case Check::Hp: case Check::Mp: return a < 5;
    case Check::AnyAilment: return a != 0 && a <= 5;
    case Check::Full: return !(a == 0 && g.hp[i] == g.maxHp[i] && g.mp[i] == g.maxMp[i]);
    default: return g.memberBlocked[i] == 0;
  }
}

bool anyoneFits(GameState& g, Check c) {
  runCheck(g, c);
  return g.checkCount > 0;
}

void openPartyPointer(GameState& g, Check c) {
  runCheck(g, c);
  for (int m = 0; m <= 3; ++m) g.targetBlocked[at(m)] = pointerAllows(g, c, m) ? 0 : 1;
  g.targetBlocked[4] = 1;
  戦闘時対象カーソルON(g, 0);
}

void openEnemyPointer(GameState& g) {
  for (int e = 0; e <= 4; ++e) g.targetBlocked[at(e)] = g.foeAilment[at(e)] >= 5 ? 1 : 0;
  戦闘時対象カーソルON(g, 1);
}

struct ItemRow {
  int item;
  Check fits;
  int action;
};
constexpr ItemRow kItems[] = {
    {1, Check::Hp, 25},          {2, Check::Hp, 26},        {3, Check::Hp, 27},
    {4, Check::Mp, 28},          {5, Check::Mp, 29},        {6, Check::Mp, 30},
    {7, Check::Poison, 31},      {8, Check::Paralysis, 32}, {9, Check::SilenceOrSleep, 33},
    {10, Check::Statue, 34},     {11, Check::AnyAilment, 35}, {12, Check::Fallen, 36},
    {13, Check::Full, 37},       {39, Check::Hp, 38},       {40, Check::Hp, 39},
    {41, Check::Mp, 40},
};

int actorSlot(const GameState& g) { return std::clamp(g.actor - 1, 0, 3); }

void refuse(GameState& g) { Soundpl(g, Sound::Buzzer); }

void closeSpellList(GameState& g) {
  g.Items.visible = false;
  g.msgbx.visible = false;
  g.spellCursor = 0;
}

}  // namespace

// --- Items ----------------------------------------------------------------------

void アイテム選択準備2(GameState& g) {
  戦いステータス消去(g);
  g.keyCode = Key::None;
  g.itemRow = 0;
  g.rowsPerPage = 10;
  g.listCursorCells = 20;
  g.menuScreen = 2;
  resizeSurface(g.Items, g.Items.width, 320);
  clearSurface(g.Items);
  g.Items.visible = true;
  drawItemList(g);
  総合(g, Mode::Menu);
}

void 戦闘アイテム決定(GameState& g) {
  g.keyCode = Key::None;
  const int slot = std::clamp(g.itemRow + 10 * g.itemPage, 0, 39);
  const int item = g.inventory[at(slot)];
  g.battleItemSlot = slot;
  if (item == 0) return;  // an empty slot is taken silently and does nothing
  if (item < 0 || item > 64 || g.itemKind[at(item)] >= 2) {
    refuse(g);
    return;
  }
  if (item == 14) {
    if (!anyoneFits(g, Check::Full)) {
      refuse(g);
      return;
    }
    g.Items.visible = false;
    g.spriteOn[25] = 0;
    g.memberPose[at(actorSlot(g))] = 2;
    g.inventory[at(slot)] = 0;
    stopBattleTick(g);
    回復アイテムアニメ前(g, 14);
    return;
  }
  const auto row = std::find_if(std::begin(kItems), std::end(kItems), [&](const ItemRow& r) { return r.item == item; });
  if (row == std::end(kItems) || !anyoneFits(g, row->fits)) {
    refuse(g);
    return;
  }
  g.Items.visible = false;
  g.battleAction = row->action;
  openPartyPointer(g, row->fits);
}

void 戦闘アイテム取り消し(GameState& g) {
  g.keyCode = Key::None;
  g.Items.visible = false;
  戦いステータス出現(g);
  戦闘時コマンド画面出現(g);
}

// --- Spells ---------------------------------------------------------------------

void 魔法選択画面準備(GameState& g) {
  戦いステータス消去(g);
  const auto m = at(actorSlot(g));
  g.spellCursor = 0;
  g.rowsPerPage = 10;
  g.listCursorCells = 20;
  g.spellListSide = 0;
  g.menuScreen = 21;
  resizeSurface(g.Items, g.Items.width, 32 * std::clamp(g.spellCount[m], 1, 9));
  g.Items.visible = true;
  clearSurface(g.msgbx);
  g.msgbx.visible = true;
  drawSpellList(g);
  総合(g, Mode::Menu);
}

void 戦闘魔法決定(GameState& g) {
  g.keyCode = Key::None;
  const auto m = at(actorSlot(g));
  const auto k = at(std::clamp(g.spellCursor, 0, 8));
  const int spell = g.memberSpellId[m][k];
  if (g.mp[m] < g.memberSpellCost[m][k]) {
    refuse(g);
    return;
  }
  // Recovery spells on one member: [spell] = action and check.
  struct Single {
    int spell, action;
    Check fits;
  };
  constexpr Single kOnOne[] = {
      {1, 2, Check::Hp},          {2, 3, Check::Hp},         {3, 4, Check::Hp},       {7, 18, Check::Hp},
      {9, 19, Check::Poison},     {10, 20, Check::Paralysis}, {11, 21, Check::Statue}, {12, 22, Check::Sleep},
      {13, 23, Check::Silence},   {14, 24, Check::Fallen},
  };
  struct OnEnemy {
    int spell, action;
  };
  constexpr OnEnemy kOnEnemy[] = {{15, 5}, {17, 6}, {19, 7}, {21, 8}, {25, 10}, {26, 11},
                                  {27, 12}, {28, 13}, {31, 16}, {23, 9}, {32, 17}};
  for (const Single& s : kOnOne) {
    if (s.spell != spell) continue;
    if (!anyoneFits(g, s.fits)) {
      refuse(g);
      return;
    }
    closeSpellList(g);
    g.battleAction = s.action;
    openPartyPointer(g, s.fits);
    return;
  }
  for (const OnEnemy& s : kOnEnemy) {
    if (s.spell != spell) continue;
    if (spell == 32 && g.artLearned[1] != 1) {
      refuse(g);
      return;
    }
    closeSpellList(g);
    g.battleAction = s.action;
    openEnemyPointer(g);
    return;
  }
  switch (spell) {
    case 29: case 30:
      closeSpellList(g);
      g.battleAction = spell == 29 ? 14 : 15;
      openPartyPointer(g, Check::Hp);  // blocked when out of the fight
      return;
    case 4: case 5: case 6: case 8:
      if (!anyoneFits(g, Check::Hp)) {
        refuse(g);
        return;
      }
      [[fallthrough]];
    case 16: case 18: case 20: case 22: case 24:
      closeSpellList(g);
      戦いステータス出現(g);
      stopBattleTick(g);
      味方魔法使用準備(g, spell);
      return;
    default: refuse(g); return;
  }
}

void 戦闘魔法取消(GameState& g) {
  g.keyCode = Key::None;
  closeSpellList(g);
  戦いステータス出現(g);
  戦闘時コマンド画面出現(g);
}

}  // namespace lv
