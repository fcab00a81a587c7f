// Set-up, the turn loop, the command cross and the target pointer.
#include <algorithm>

#include "battle/battle.h"
#include "core/mode_switch.h"
#include "core/log_once.h"
#include "presentation/transitions.h"
#include "presentation/number_panels.h"
#include "presentation/screen.h"
#include "presentation/screen_ops.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"
#include "presentation/surfaces.h"
#include "presentation/text.h"

namespace lv {

namespace {

// The encounter group of the scripted battles 1..9.
constexpr int kBossGroups[] = {3, 5, 7, 10, 11, 15, 16, 17, 18};

// Battle music by battleNo.
constexpr const char* kBattleMusic[] = {
    "midi\\battle.mid", "midi\\boss1.mid", "midi\\boss2.mid",  "midi\\boss4.mid",
    "midi\\powst_m.mid", "midi\\boss5.mid", "midi\\boss7.mid", "midi\\boss8.mid",
    "midi\\boss9.mid",  "midi\\final.mid",
};

std::size_t at(int i) { return static_cast<std::size_t>(i); }

void stop(GameState& g) { 総合(g, Mode::Idle); }

std::string backgroundPath(int n) { return "graphic\\bg\\bg" + std::to_string(n) + "."; }

// Characters (not bytes) of a UTF-8 name.
int characterCount(const std::string& s) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

bool slotBlocked(const GameState& g, int slot) {
  if (slot < 0 || slot > 4) return true;
  if (g.targetSide == 0 && slot == 4) return true;
  return g.targetBlocked[at(slot)] != 0;
}

void drawTargetPointer(GameState& g) {
  const int side = g.targetSide, slot = g.targetCursor;
  const int x = homeX(g, side, slot), y = homeY(g, side, slot);
  g.spriteOn[25] = 1;
  g.spriteX[25] = x - 32;
  g.spriteY[25] = y;
  スプライト(g);
  const std::string name = side == 0 ? g.memberName[at(slot)] : g.foeName[at(slot)];
  const int width = 32 * std::max(1, characterCount(name));
  // The label keeps its place beside the target but stays on the screen
  // (its frame included): the top enemy slot and the right-hand ones would
  // push it past the top and the right edge.
  g.name_c.left = std::clamp(x - 32, 0, kScreenWidth - width - 4);
  g.name_c.top = std::max(0, side == 1 && slot == 1 ? y - 32 : y - 36);
  resizeSurface(g.name_c, width, 32);
  clearSurface(g.name_c);
  Fprces(g, 0, 0, name, kNameCSlot);
  g.name_c.visible = true;
}

void hideTargetPointer(GameState& g) {
  g.name_c.visible = false;
  g.spriteOn[25] = 0;
  スプライト(g);
}

void pickCommand(GameState& g, int command) {
  if (g.battleCommand == command) return;
  g.battleCommand = command;
  battleccc(g);
  Soundpl(g, Sound::Select);
}

// Member turn after poison: either skip or open the command cross.
void memberTurn(GameState& g, int entry) {
  g.actor = entry;
  味方ダメージ2(g, 7);
  if (g.ailment[at(entry - 1)] >= 3) {
    次ターン(g);
    return;
  }
  戦いステータス出現(g);
  戦闘時体力チェック(g);
  戦闘時コマンド画面出現(g);
}

void enemyTurn(GameState& g, int entry) {
  g.actor = entry - 4;
  敵ダメージ2(g, 7);
  敵表示(g);
  スプライト(g);
  if (g.foeAilment[at(g.actor - 1)] >= 3) {
    次ターン(g);
    return;
  }
  戦いステータス出現(g);
  戦闘時体力チェック(g);
  敵思考(g);
}

}  // namespace

int homeX(const GameState& g, int side, int slot) { return g.battlePos[0][at(slot)][at(side)]; }
int homeY(const GameState& g, int side, int slot) { return g.battlePos[1][at(slot)][at(side)]; }

void 敵遭遇(GameState& g, int battleNo) {
  Midistop(g);
  for (int m = 0; m <= 3; ++m) {
    g.attackUp[at(m)] = 0;
    g.defenseUp[at(m)] = 0;
  }
  g.battleNo = battleNo;
  int group = 0;
  if (battleNo >= 1 && battleNo <= 9) {
    group = kBossGroups[battleNo - 1];
  } else {
    const int map = std::clamp(g.mapNo - 1, 0, 54);
    group = g.mapEncounterGroup[at(map)];
    if (group < 0 || group > 30) {
      logOnce(g, "map " + std::to_string(g.mapNo) + " has no encounter group; group 0 fights instead");
      group = 0;
    }
  }
  敵選別(g, group, battleNo);

  g.battleBackground = g.groupBackground[at(group)];
  loadPictureInto(g, backgroundPath(g.battleBackground), g.buffer2);

  for (int s = 1; s <= 34; ++s) g.spriteOn[at(s)] = 0;
  for (int m = 0; m <= 3; ++m) {
    g.memberPose[at(m)] = 0;
    g.spriteOn[at(m + 1)] = g.ailment[at(m)] < 7 ? 1 : 0;
    g.spriteX[at(m + 1)] = homeX(g, 0, m);
    g.spriteY[at(m + 1)] = homeY(g, 0, m);
  }
  for (int e = 0; e <= 4; ++e) g.enemyFrame[at(e)] = 0;
  敵表示(g);

  g.holdPresent = 1;
  スプライト(g);
  bitBlt(g.buffer2, 0, 0, 800, 576, g.Buffer1, 0, 0, Rop::Copy);
  順位設定(g);
  g.afterEffect = Continuation::StartBattle;
  g.sceneStep = 0;
  画面エフェクト初期(g, 3);
  総合(g, Mode::Transition);
}

void 敵選別(GameState& g, int group, int battleNo) {
  int f = 0;
  const int count = g.groupFormations[at(group)];
  if (battleNo == 0 && count > 0) {
    // Drawn again in the rare case r * count rounds up to the count itself.
    do {
      f = static_cast<int>(g.rnd() * count);
    } while (f == count);
  } else if (battleNo == 0) {
    logOnce(g, "encounter group " + std::to_string(group) + " has no formation");
  }
  g.formationNo = std::clamp(f, 0, 9);
  敵設定(g, group, g.formationNo);
}

void 敵設定(GameState& g, int group, int formationNo) {
  for (int i = 0; i <= 4; ++i) {
    const auto s = at(i);
    int id = g.formation[s][at(formationNo)][at(group)];
    if (id < 0 || id > 31) {
      logOnce(g, "formation " + std::to_string(formationNo) + " of group " + std::to_string(group) +
                     " names enemy " + std::to_string(id) + ", which does not exist");
      id = 0;
    }
    const auto e = at(id);
    g.foeName[s] = g.enemyName[e];
    g.foeHp[s] = g.foeMaxHp[s] = g.enemyHp[e];
    g.foeAttack[s] = g.enemyAttack[e];
    g.foeDefense[s] = g.enemyDefense[e];
    g.foeAgility[s] = g.enemyAgility[e];
    g.foeGold[s] = g.enemyGold[e];
    g.foeExp[s] = g.enemyExp[e];
    g.foeSpecial[s] = g.enemySpecial[e];
    g.enemySize[s] = std::clamp(g.enemyScale[e], 1, 4);
    g.foeImmune[s] = g.enemyImmune[e];
    if (id == 0) {
      g.foeAilment[s] = 7;
    } else {
      敵読み込み(g, id, i + 1);
      g.foeAilment[s] = 0;
    }
  }
  g.battleGroup = group;
}

void 敵読み込み(GameState& g, int enemyId, int slot) {
  Surface* pictures[] = {&g.enemy1, &g.enemy2, &g.enemy3, &g.enemy4, &g.enemy5};
  Surface* masks[] = {&g.enemym1, &g.enemym2, &g.enemym3, &g.enemym4, &g.enemym5};
  if (slot < 1 || slot > 5) return;
  const std::string base = "charact\\enemy\\enemy" + std::to_string(enemyId);
  loadPictureSized(g, base + ".", *pictures[slot - 1]);
  loadPictureSized(g, base + "m.", *masks[slot - 1]);
}

void 順位設定(GameState& g) {
  for (int i = 0; i <= 8; ++i) {
    g.turnOrder[at(i)] = i + 1;
    g.turnKey[at(i)] = i < 4 ? g.agility[at(i)] + (3 - i) : g.foeAgility[at(i - 4)] + (8 - i);
  }
  for (int p = 0; p <= 8; ++p) {
    int best = p;
    for (int q = p + 1; q <= 8; ++q)
      if (g.turnKey[at(q)] > g.turnKey[at(best)]) best = q;
    std::swap(g.turnKey[at(p)], g.turnKey[at(best)]);
    std::swap(g.turnOrder[at(p)], g.turnOrder[at(best)]);
  }
  g.turnIndex = 0;
}

void 戦闘開始(GameState& g) {
  stop(g);
  loadPictureInto(g, backgroundPath(g.battleBackground), g.buffer2);
  スプライト(g);
  Midistop(g);
  if (g.battleNo >= 0 && g.battleNo <= 9) Midiplay(g, kBattleMusic[g.battleNo], 1);
  g.turnIndex = 0;
  g.battleOutcome = 0;
  戦いステータス出現(g);
  現在ターン(g);
}

void 現在ターン(GameState& g) {
  stop(g);
  if (g.battleOutcome == 1) {
    evttr2(g, 29);
    return;
  }
  if (g.battleOutcome == 2) {
    bitBlt(g.buffer2, 0, 0, 800, 576, g.Buffer1, 0, 0, Rop::Copy);
    evttr2(g, 0);
    return;
  }
  const int e = g.turnOrder[at(std::clamp(g.turnIndex, 0, 8))];
  if (e >= 1 && e <= 4) {
    memberTurn(g, e);
  } else if (e >= 5 && e <= 9) {
    enemyTurn(g, e);
  }
}

void 次ターン(GameState& g) {
  戦闘時体力チェック(g);
  g.turnIndex = g.turnIndex >= 8 ? 0 : g.turnIndex + 1;
  現在ターン(g);
}

void 戦闘時体力チェック(GameState& g) {
  stop(g);
  const bool partyOut = std::all_of(g.ailment.begin(), g.ailment.end(), [](int a) { return !standing(a); });
  const bool foesOut = std::all_of(g.foeAilment.begin(), g.foeAilment.end(), [](int a) { return !standing(a); });
  if (partyOut) {
    g.battleOutcome = 2;
  } else if (foesOut) {
    g.battleOutcome = 1;
  }
}

void 敵表示(GameState& g) {
  for (int e = 0; e <= 4; ++e) {
    const auto s = at(e + 5);
    g.spriteOn[s] = standing(g.foeAilment[at(e)]) ? 1 : 0;
    g.spriteX[s] = homeX(g, 1, e);
    g.spriteY[s] = homeY(g, 1, e);
  }
}

void 中立座標(GameState& g) {
  for (int m = 0; m <= 3; ++m) {
    g.spriteX[at(m + 1)] = homeX(g, 0, m);
    g.spriteY[at(m + 1)] = homeY(g, 0, m);
  }
  for (int e = 0; e <= 4; ++e) {
    g.spriteX[at(e + 5)] = homeX(g, 1, e);
    g.spriteY[at(e + 5)] = homeY(g, 1, e);
  }
}

// --- The command cross --------------------------------------------------------

void 戦闘時コマンド画面出現(GameState& g) {
  g.battleCommand = 0;
  for (int s = 26; s <= 29; ++s) g.spriteOn[at(s)] = 1;
  const int m = std::clamp(g.actor - 1, 0, 3);
  g.spriteOn[25] = 1;
  g.spriteX[25] = homeX(g, 0, m);
  g.spriteY[25] = homeY(g, 0, m);
  g.menuScreen = 15;
  battleccc(g);
  総合(g, Mode::Menu);
}

void battleccc(GameState& g) {
  const int m = std::clamp(g.actor - 1, 0, 3);
  const int x = homeX(g, 0, m), y = homeY(g, 0, m);
  const int place[4][2] = {{x - 16, y - 32}, {x + 32, y}, {x - 16, y + 32}, {x - 64, y}};
  for (int k = 0; k < 4; ++k) {
    g.spriteX[at(26 + k)] = place[k][0];
    g.spriteY[at(26 + k)] = place[k][1];
  }
  スプライト(g);
}

void 戦いアイテム(GameState& g) { pickCommand(g, 1); }
void 戦い攻撃(GameState& g) { pickCommand(g, 2); }
void 戦い退却(GameState& g) { pickCommand(g, 3); }
void 戦い魔法(GameState& g) { pickCommand(g, 4); }

void 戦い決定(GameState& g) {
  g.keyCode = Key::None;
  const int command = g.battleCommand;
  const int m = std::clamp(g.actor - 1, 0, 3);
  if (command == 0) {
    Soundpl(g, Sound::Buzzer);
    return;
  }
  if ((command == 3 && g.battleNo != 0) ||
      (command == 4 && (g.spellCount[at(m)] == 0 || g.ailment[at(m)] == 2))) {
    g.battleCommand = 0;
    Soundpl(g, Sound::Buzzer);
    return;
  }
  for (int s = 26; s <= 29; ++s) g.spriteOn[at(s)] = 0;
  スプライト(g);
  g.battleCommand = 0;
  switch (command) {
    case 1: アイテム選択準備2(g); break;
    case 2:
      g.battleAction = 1;
      for (int e = 0; e <= 4; ++e) g.targetBlocked[at(e)] = g.foeAilment[at(e)] >= 5 ? 1 : 0;
      戦闘時対象カーソルON(g, 1);
      break;
    case 3: 逃走(g); break;
    default: 魔法選択画面準備(g); break;
  }
}

// --- The target pointer ---------------------------------------------------------

void 戦闘時対象カーソルON(GameState& g, int side) {
  g.targetSide = side;
  for (int s = 0; s <= 4; ++s) {
    if (!slotBlocked(g, s)) {
      g.targetCursor = s;
      break;
    }
  }
  g.menuScreen = 17;
  drawTargetPointer(g);
  総合(g, Mode::Menu);
}

void 対象選択左(GameState& g) {
  for (int s = g.targetCursor - 1; s >= 0; --s) {
    if (slotBlocked(g, s)) continue;
    g.targetCursor = s;
    Soundpl(g, Sound::Select);
    drawTargetPointer(g);
    return;
  }
}

void 対象選択右(GameState& g) {
  for (int s = g.targetCursor + 1; s <= 4; ++s) {
    if (slotBlocked(g, s)) continue;
    g.targetCursor = s;
    Soundpl(g, Sound::Select);
    drawTargetPointer(g);
    return;
  }
}

void 対象選択決定(GameState& g) {
  g.keyCode = Key::None;
  hideTargetPointer(g);
  stop(g);
  startPartyAction(g);
}

void 対象選択取消(GameState& g) {
  g.keyCode = Key::None;
  hideTargetPointer(g);
  戦いステータス出現(g);
  戦闘時コマンド画面出現(g);
}

}  // namespace lv
