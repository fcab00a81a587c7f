#include "menus/field_items.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/mode_switch.h"
#include "menus/party.h"
#include "menus/cursor.h"
#include "menus/field_magic.h"
#include "menus/item_list.h"
#include "menus/windows.h"
#include "presentation/number_panels.h"
#include "presentation/screen_ops.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"
#include "presentation/surfaces.h"
#include "presentation/text.h"
#include "data/text_tables.h"

namespace lv {

namespace {

constexpr int kInventorySlots = 40;
constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

bool helps(const GameState& g, Check c, int i) {
  const int a = g.ailment[at(i)];
  switch (c) {
    case Check::Hp: return g.hp[at(i)] < g.maxHp[at(i)] && a < 5;
    case Check::Mp: return g.mp[at(i)] < g.maxMp[at(i)] && a < 5;
    case Check::Poison: return a == 1;
    case Check::Silence: return a == 2;
    case Check::Paralysis: return a == 3;
    case Check::Sleep: return a == 4;
    case Check::Statue: return a == 5;
    case Check::Fallen: return a == 6;
    case Check::SilenceOrSleep: return a == 2 || a == 4;
    case Check::AnyAilment: return a >= 1 && a <= 5;
    case Check::Full: return g.hp[at(i)] < g.maxHp[at(i)] || a != 0 || g.mp[at(i)] < g.maxMp[at(i)];
  }
  return false;
}

// The recovery items of the field list: the check that must find someone and
// the member choice's purpose (the effect applied is purpose + 12, or 29..31
// for the three late drinks).
struct RecoveryItem {
  int item;
  Check check;
  int purpose;
};
constexpr RecoveryItem kRecoveryItems[] = {
    {1, Check::Hp, 3},           {2, Check::Hp, 4},        {3, Check::Hp, 5},
    {4, Check::Mp, 6},           {5, Check::Mp, 7},        {6, Check::Mp, 8},
    {7, Check::Poison, 9},       {8, Check::Paralysis, 10}, {9, Check::SilenceOrSleep, 11},
    {10, Check::Statue, 12},     {11, Check::AnyAilment, 13}, {12, Check::Fallen, 14},
    {13, Check::Full, 15},       {39, Check::Hp, 16},      {40, Check::Hp, 17},
    {41, Check::Mp, 18},
};

// Equipment numbers of purposes 19..29 (weapons, items 15..25).
constexpr int kWeaponOfPurpose[] = {1, 3, 4, 2, 5, 6, 7, 8, 9, 10, 11};
// Spell effects of purposes 45..54.
constexpr int kSpellEffectOfPurpose[] = {1, 2, 3, 7, 9, 10, 12, 13, 11, 14};

void refuse(GameState& g) {
  Soundpl(g, Sound::Buzzer);
  g.itemAccepted = 0;
}

Surface& whoSurface(GameState& g) { return g.whoWindow == 0 ? g.whto : g.wht2; }

void hpGainAll(GameState& g, int n) {
  for (int i = 0; i <= 3; ++i) g.hpGain[at(i)] = std::min(n, g.maxHp[at(i)] - g.hp[at(i)]);
}
void mpGainAll(GameState& g, int n) {
  for (int i = 0; i <= 3; ++i) g.mpGain[at(i)] = std::min(n, g.maxMp[at(i)] - g.mp[at(i)]);
}
void healOne(GameState& g, int m) {
  if (m < 1 || m > 4) return;
  if (g.ailment[at(m - 1)] < 5) g.hp[at(m - 1)] += g.hpGain[at(m - 1)];
}
void mpOne(GameState& g, int m) {
  if (m < 1 || m > 4) return;
  if (g.ailment[at(m - 1)] < 5) g.mp[at(m - 1)] += g.mpGain[at(m - 1)];
}
void cure(GameState& g, int m) {
  if (m >= 1 && m <= 4) g.ailment[at(m - 1)] = 0;
}
void revive(GameState& g, int m) {
  if (m < 1 || m > 4) return;
  g.ailment[at(m - 1)] = 0;
  g.hp[at(m - 1)] = g.maxHp[at(m - 1)];
}

// A spell's caster pays its cost; the fifth accessory saves one MP.
void pay(GameState& g, int spell) {
  if (g.actor < 1 || g.actor > 4) return;
  const auto c = at(g.actor - 1);
  int cost = g.spellCost[at(spell)];
  if (g.accessoryId[c] == 5) cost -= 1;
  g.mp[c] = std::max(0, g.mp[c] - cost);
}

void openWhoWindow(GameState& g, int window) {
  g.whoWindow = window;
  Surface& s = whoSurface(g);
  resizeSurface(s, 161, 32 * g.partySize);
  s.visible = true;
  clearWindow(s);
}

void showValuables(GameState& g) {
  g.import.visible = true;
  drawValuables(g);
  g.keyWaitNext = AfterKey::ToMenu;
  総合(g, Mode::KeyWait);
}

}  // namespace

void runCheck(GameState& g, Check c) {
  g.checkCount = 0;
  for (int i = 0; i <= 3; ++i) {
    // A member who has not joined is nobody to help, whatever the check.
    const bool yes = i < g.partySize && helps(g, c, i);
    g.memberBlocked[at(i)] = yes ? 0 : 1;
    if (yes) ++g.checkCount;
  }
}

void コマンド決定(GameState& g) {
  g.keyCode = Key::None;
  総合(g, Mode::Idle);
  switch (g.commandCursor) {
    case 0:
      アイテム選択準備(g);
      break;
    case 1:
      g.magicTypeCursor = 0;
      g.Choice.visible = true;
      g.menuScreen = 4;
      アイテム一覧(g);
      総合(g, Mode::Menu);
      break;
    case 2:
      showValuables(g);
      break;
    case 3:
      g.whoPurpose = 1;
      誰にZ(g, 1, 0);
      break;
    default:  // 4 save, 5 load
      g.Cmw.visible = false;
      g.menuScreen = g.commandCursor == 4 ? 7 : 6;
      アイテム一覧(g);
      総合(g, Mode::Menu);
      break;
  }
}

void アイテム選択準備(GameState& g) {
  g.Chface1.visible = false;
  g.msgbx.visible = false;
  g.keyCode = Key::None;
  g.itemRow = 0;
  g.itemPage = 0;
  g.rowsPerPage = 10;
  g.listCursorCells = 20;
  g.menuScreen = 3;
  resizeSurface(g.items2, 421, 320);
  clearWindow(g.items2);
  g.items2.visible = true;
  アイテム一覧(g);
  総合(g, Mode::Menu);
}

void アイテム取り消し(GameState& g) {
  g.keyCode = Key::None;
  g.menuScreen = 1;
  g.items2.visible = false;
}

void アイテム決定(GameState& g) {
  g.keyCode = Key::None;
  g.selectedSlot = std::clamp(g.itemRow + 10 * g.itemPage, 0, kInventorySlots - 1);
  g.selectedItem = g.inventory[at(g.selectedSlot)];
  const int id = g.selectedItem;
  for (const RecoveryItem& r : kRecoveryItems) {
    if (r.item != id) continue;
    runCheck(g, r.check);
    if (g.checkCount == 0) return refuse(g);
    g.itemAccepted = 1;
    g.whoPurpose = r.purpose;
    誰にZ(g, 0, 1);
    return;
  }
  if (id == 14) {
    runCheck(g, Check::Full);
    if (g.checkCount == 0) return refuse(g);
    g.itemAccepted = 1;
    g.inventory[at(g.selectedSlot)] = 0;
    Soundpl(g, Sound::HpHeal);
    完全回復(g);
    マップ移動時アイテム画面へ戻る(g);
    return;
  }
  if ((id >= 15 && id <= 38) || id == 42) {
    g.itemAccepted = 1;
    g.whoPurpose = id == 42 ? 43 : id + 4;
    誰にZ(g, 0, 0);
    return;
  }
  if (id == 43) {
    g.itemAccepted = 0;
    ワープ準備(g);
    return;
  }
  // An empty slot is taken and does nothing; no other item exists.
  g.itemAccepted = 1;
}

void 誰にZ(GameState& g, int window, int mode) {
  for (int i = 0; i <= 3; ++i) {
    if (mode == 0) g.memberBlocked[at(i)] = 0;
    g.whoBlocked[at(i)] = g.memberBlocked[at(i)];
  }
  openWhoWindow(g, window);
  g.whoCursor = 0;
  g.menuScreen = 8 + window;
  アイテム一覧(g);
  総合(g, Mode::Menu);
}

void drawMemberChoice(GameState& g) {
  g.whoWindow = g.menuScreen - 8;
  Surface& s = whoSurface(g);
  clearWindow(s);
  const int slot = g.whoWindow == 0 ? kWhtoSlot : kWht2Slot;
  drawListRows(g, slot, 4, 0, 4, [&](int p) { return rowColour(g.memberBlocked[at(p)] == 1) + g.memberName[at(p)]; });
  誰カーソル(g);
}

void 誰決定(GameState& g) {
  g.keyCode = Key::None;
  const int c = std::clamp(g.whoCursor, 0, 3);
  if (g.whoBlocked[at(c)] == 1) {
    Soundpl(g, Sound::Buzzer);
    return;
  }
  const int m = c + 1;
  const int p = g.whoPurpose;
  if (p == 1) {
    ステータス表示(g);
  } else if (p == 2) {
    special(g, c);
  } else if (p >= 3 && p <= 18) {
    g.whoPurpose = 0;
    g.inventory[at(g.selectedSlot)] = 0;
    マップ上味方回復選択対象(g, p <= 15 ? p + 12 : p + 13, m);
    回復マップ上(g);
    マップ移動時アイテム画面へ戻る(g);
  } else if (p >= 19 && p <= 29) {
    g.whoPurpose = 0;
    武器装備(g, m, kWeaponOfPurpose[p - 19]);
  } else if (p >= 30 && p <= 38) {
    g.whoPurpose = 0;
    防具装備(g, m, p - 29);
  } else if (p >= 39 && p <= 43) {
    g.whoPurpose = 0;
    アクセサリー装備(g, m, p - 38);
  } else if (p == 44) {
    g.whoPurpose = 0;
    g.actor = m;
    g.wht2.visible = false;
    魔法選択画面準備2(g);
  } else if (p >= 45 && p <= 54) {
    g.whoPurpose = 0;
    マップ上味方回復選択対象(g, kSpellEffectOfPurpose[p - 45], m);
    回復マップ上(g);
    マップ移動時回復魔法使用後(g);
  }
}

void 誰取消(GameState& g) {
  g.keyCode = Key::None;
  const int p = g.whoPurpose;
  if (p == 1) {
    g.wht2.visible = false;
    g.menuScreen = 1;
    g.whoPurpose = 0;
  } else if (p == 2 || p == 44) {
    whoSurface(g).visible = false;
    g.whoPurpose = 0;
    g.Choice.visible = true;
    g.menuScreen = 4;
    アイテム一覧(g);
  } else if (p >= 3 && p <= 43) {
    g.itemAccepted = 0;
    マップ移動時アイテム画面へ戻る(g);
  } else if (p >= 45 && p <= 54) {
    マップ移動時回復魔法使用後(g);
  }
}

void マップ上味方回復選択対象(GameState& g, int effect, int target) {
  g.effectNo = effect;
  g.effectTarget = (effect >= 4 && effect <= 6) ? 6 : target;
  Sound sound = Sound::HpHeal;
  if ((effect >= 9 && effect <= 14) || (effect >= 21 && effect <= 26)) sound = Sound::CureHeal;
  if ((effect >= 18 && effect <= 20) || effect == 31) sound = Sound::MpHeal;
  Soundpl(g, sound);
}

void 回復マップ上(GameState& g) {
  const int e = g.effectNo;
  const int t = g.effectTarget;
  switch (e) {
    case 1: case 2: case 3: case 7:
      pay(g, e);
      hpGainAll(g, g.spellPower[at(e)]);
      healOne(g, t);
      break;
    case 4: case 5: case 6: case 8:
      pay(g, e);
      hpGainAll(g, g.spellPower[at(e)]);
      マップ上味方全員HP回復実行(g);
      break;
    case 9: case 10: case 11: case 12: case 13:
      pay(g, e);
      cure(g, t);
      break;
    case 14:
      pay(g, e);
      revive(g, t);
      break;
    case 15: case 16: case 17:
      hpGainAll(g, std::array{16, 64, 256}[at(e - 15)]);
      healOne(g, t);
      break;
    case 18: case 19: case 20:
      mpGainAll(g, std::array{20, 60, 160}[at(e - 18)]);
      mpOne(g, t);
      break;
    case 21: case 22: case 23: case 24: case 25:
      cure(g, t);
      break;
    case 26:
      revive(g, t);
      break;
    case 27:
      hpGainAll(g, 9999);
      if (t >= 1 && t <= 4) {
        cure(g, t);
        g.mp[at(t - 1)] = g.maxMp[at(t - 1)];
      }
      healOne(g, t);
      break;
    case 29: case 30:
      hpGainAll(g, e == 29 ? 20 : 32);
      healOne(g, t);
      break;
    case 31:
      mpGainAll(g, 40);
      mpOne(g, t);
      break;
    default:
      break;
  }
}

void 武器装備(GameState& g, int m, int n) {
  if (m >= 1 && m <= 4) {
    int& id = g.weaponId[at(m - 1)];
    g.inventory[at(g.selectedSlot)] = g.weaponItem[at(id)];
    id = n;
  }
  マップ移動時アイテム画面へ戻る(g);
}

void 防具装備(GameState& g, int m, int n) {
  if (m >= 1 && m <= 4) {
    if (g.armorAllowed[at(m - 1)][at(n)] == 0) {
      Soundpl(g, Sound::Buzzer);
    } else {
      int& id = g.armorId[at(m - 1)];
      g.inventory[at(g.selectedSlot)] = g.armorItem[at(id)];
      id = n;
    }
  }
  マップ移動時アイテム画面へ戻る(g);
}

void アクセサリー装備(GameState& g, int m, int n) {
  if (m >= 1 && m <= 4) {
    int& id = g.accessoryId[at(m - 1)];
    g.inventory[at(g.selectedSlot)] = g.accessoryItem[at(id)];
    id = n;
  }
  マップ移動時アイテム画面へ戻る(g);
}

void マップ移動時アイテム画面へ戻る(GameState& g) {
  g.whto.visible = false;
  g.menuScreen = 3;
  g.items2.visible = true;
  アイテム一覧(g);
  g.whoPurpose = 0;
  総合(g, Mode::Menu);
}

void drawValuables(GameState& g) {
  clearWindow(g.import);
  struct Cell {
    int x, y, icon;
    bool shown;
  };
  const Cell cells[] = {
      {0, 0, 64, g.goldStatues >= 1},      {64, 0, 128, g.crystalHeld[0] != 0},
      {128, 0, 192, g.crystalHeld[1] != 0}, {192, 0, 256, g.crystalHeld[3] != 0},
      {256, 0, 320, g.crystalHeld[2] != 0}, {0, 64, 384, g.questFlag[kPowerStationQuest] != 0},
      {64, 64, 448, g.questFlag[kIceFairyMet] != 0},  {128, 64, 512, g.questFlag[kFloor3Key] != 0},
      {192, 64, 576, g.questFlag[kFloor4Key] != 0}, {256, 64, 640, g.bossBeaten[7] != 0},
  };
  for (const Cell& c : cells)
    bitBlt(g.import, c.x, c.y, 64, 64, g.importt, c.shown ? c.icon : 0, 0, Rop::Copy);
  if (g.goldStatues >= 1) {
    nummk6(g, g.goldStatues, 1);
    bitBlt(g.import, 0, 0, 64, 32, g.numk11, 0, 0, Rop::And);
    bitBlt(g.import, 0, 0, 64, 32, g.numk12, 0, 0, Rop::Xor);
  }
}

void ステータス表示(GameState& g) {
  g.paintSource = 0;
  const int p = std::clamp(g.whoCursor, 0, 3);
  const auto i = at(p);
  g.Chface1.visible = true;
  loadPictureInto(g, "charact\\face\\face" + std::to_string(p + 1) + ".", g.Chface1);
  g.msgbx.visible = false;
  g.Cmw.visible = false;
  g.wht2.visible = false;
  clearSurface(g.Buffer1);
  clearSurface(g.window);
  const FixedTexts& t = g.texts;
  // A row of the screen: its label with the value filled in.
  auto put = [&](int x, int y, const std::string& label, const std::string& value) {
    Fprces(g, x, y, fillIn(label, {value}), kBuffer1Slot);
  };
  auto num = [](int n) { return std::to_string(n); };
  auto itemOr = [&](int item) { return item > 0 ? g.itemName[at(item)] : t.statusNone; };
  const int a = std::clamp(g.ailment[i], 0, 6);
  Fprces(g, 145, 32, g.memberName[i], kBuffer1Slot);
  put(448, 32, t.statusAilment, g.ailmentName[at(a)]);
  put(145, 64, t.statusHp, num(g.hp[i]));
  put(448, 64, t.statusMp, num(g.mp[i]));
  put(145, 96, t.statusMaxHp, num(g.maxHp[i]));
  put(448, 96, t.statusMaxMp, num(g.maxMp[i]));
  put(145, 128, t.statusAttack, num(g.baseAttack[i] + g.weaponAttack[at(g.weaponId[i])]));
  put(448, 128, t.statusDefense, num(g.baseDefense[i] + g.armorDefense[at(g.armorId[i])]));
  put(145, 160, t.statusAgility, num(g.agility[i]));
  put(448, 160, t.statusLevel, num(g.level[i]));
  put(145, 192, t.statusExp, g.level[i] > 63 ? t.statusFull : num(g.exp[i]));
  if (g.level[i] <= 63) put(145, 224, t.statusToNext, num(g.expToNext[i]));
  put(145, 256, t.statusWeapon, itemOr(g.weaponItem[at(g.weaponId[i])]));
  put(145, 288, t.statusArmour, itemOr(g.armorItem[at(g.armorId[i])]));
  put(113, 320, t.statusAccessory, itemOr(g.accessoryItem[at(g.accessoryId[i])]));
  put(145, 352, t.statusGold, num(g.gold));
  画面描き換え(g);
  総合(g, Mode::KeyWait);
  g.whoPurpose = 0;
  g.keyWaitNext = AfterKey::ToField;
}

void アイテム消耗(GameState& g) {
  if (g.selectedSlot >= 0 && g.selectedSlot <= 39) g.inventory[static_cast<std::size_t>(g.selectedSlot)] = 0;
}

}  // namespace lv
