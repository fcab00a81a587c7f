// The fixed game tables, filled once at start-up (data/game_tables.h) and
// read-only afterwards. Index 0 of the spell, item, weapon, armour,
// accessory and enemy tables is the empty entry, so an equipment field of 0
// adds nothing.
#pragma once
#include "core/state_types.h"

namespace lv {

struct DataState {
  // Spells, ids 1..32.
  Arr<std::string, 32> spellName{};
  Arr<int, 32> spellUse{};    // 1 field and battle, 2 battle only
  Arr<int, 32> spellPower{};  // HP restored by the healing spells; 9999 = to maximum
  Arr<int, 32> spellCost{};
  Arr<std::string, 32> spellText{};

  // Learning table [slot 0..8][member 0..3]; slot 8 is the end marker.
  Arr2<int, 8, 3> learnSpell{};
  Arr2<int, 8, 3> learnLevel{};

  // Each member's spell list [member 0..3][position 0..8], copied from the
  // spell table by the learning table at start-up. Position 0 of member 1
  // reads "？？？？？？？" until the secret art is learned; its real name
  // and description wait in hiddenSpellName and hiddenSpellText.
  Arr2<int, 3, 8> memberSpellId{};
  Arr2<std::string, 3, 8> memberSpellName{};
  Arr2<int, 3, 8> memberSpellUse{};
  Arr2<int, 3, 8> memberSpellPower{};
  Arr2<int, 3, 8> memberSpellCost{};
  Arr2<std::string, 3, 8> memberSpellText{};
  std::string hiddenSpellName;
  std::string hiddenSpellText;

  // Items, ids 0..43. Kind: 1 consumable, 2 special, 3 weapon, 4 armour, 5 accessory.
  Arr<std::string, 64> itemName{};
  Arr<int, 64> itemPrice{};
  Arr<int, 64> itemKind{};

  // Equipment lists: an equipment field holds an index into these.
  Arr<int, 32> weaponItem{};
  Arr<int, 32> weaponAttack{};
  Arr<int, 32> armorItem{};
  Arr<int, 32> armorDefense{};
  Arr2<int, 3, 32> armorAllowed{};  // [member][armour index]: 1 = may wear
  Arr<int, 32> accessoryItem{};

  // Shop stock: [shop][position] item ids.
  Arr<int, 15> stockCount{};
  Arr2<int, 15, 10> stock{};

  // Places by map number - 1, with their random-encounter group (-1 none).
  Arr<std::string, 54> placeName{};
  Arr<int, 54> mapEncounterGroup{};

  // Warp destinations: map number - 1 and start position on arrival.
  Arr<int, 9> warpMap{};
  Arr<int, 9> warpStart{};

  // Chest n (1..22) gives chestItem[n - 1]; -1: the chest routine decides.
  Arr<int, 22> chestItem{};

  // Battle home positions [axis 0 x, 1 y][slot 0..4][side 0 party, 1 enemies].
  Arr<Arr2<int, 4, 1>, 1> battlePos{};

  // Encounter groups and their formations [enemy slot 0..4][formation][group].
  Arr<int, 30> groupFormations{};
  Arr<int, 30> groupBackground{};
  Arr<Arr2<int, 9, 30>, 4> formation{};

  // Enemies, ids 1..31.
  Arr<std::string, 32> enemyName{};
  Arr<int, 32> enemyHp{};
  Arr<int, 32> enemyAttack{};
  Arr<int, 32> enemyDefense{};
  Arr<int, 32> enemyAgility{};
  Arr<int, 32> enemyExp{};
  Arr<int, 32> enemyGold{};
  Arr<int, 32> enemySpecial{};
  Arr<int, 32> enemyScale{};  // 1, 2 or 4: a picture of 32, 64 or 128 pixels
  Arr<int, 32> enemyImmune{};

  // From text\names.txt: the name the name entry offers, and the two name
  // plates read on maps 53 and 54.
  std::string defaultHeroName;
  std::string namePlate53;
  std::string namePlate54;

  template <class V>
  void members(V& v) {
    LV_MEMBER(spellName); LV_MEMBER(spellUse); LV_MEMBER(spellPower);
    LV_MEMBER(spellCost); LV_MEMBER(spellText);
    LV_MEMBER(learnSpell); LV_MEMBER(learnLevel);
    LV_MEMBER(memberSpellId); LV_MEMBER(memberSpellName); LV_MEMBER(memberSpellUse);
    LV_MEMBER(memberSpellPower); LV_MEMBER(memberSpellCost); LV_MEMBER(memberSpellText);
    LV_MEMBER(hiddenSpellName); LV_MEMBER(hiddenSpellText);
    LV_MEMBER(itemName); LV_MEMBER(itemPrice); LV_MEMBER(itemKind);
    LV_MEMBER(weaponItem); LV_MEMBER(weaponAttack); LV_MEMBER(armorItem);
    LV_MEMBER(armorDefense); LV_MEMBER(armorAllowed); LV_MEMBER(accessoryItem);
    LV_MEMBER(stockCount); LV_MEMBER(stock);
    LV_MEMBER(placeName); LV_MEMBER(mapEncounterGroup);
    LV_MEMBER(warpMap); LV_MEMBER(warpStart); LV_MEMBER(chestItem);
    LV_MEMBER(battlePos); LV_MEMBER(groupFormations); LV_MEMBER(groupBackground);
    LV_MEMBER(formation);
    LV_MEMBER(enemyName); LV_MEMBER(enemyHp); LV_MEMBER(enemyAttack);
    LV_MEMBER(enemyDefense); LV_MEMBER(enemyAgility); LV_MEMBER(enemyExp);
    LV_MEMBER(enemyGold); LV_MEMBER(enemySpecial); LV_MEMBER(enemyScale);
    LV_MEMBER(enemyImmune);
    LV_MEMBER(defaultHeroName); LV_MEMBER(namePlate53); LV_MEMBER(namePlate54);
  }
};

}  // namespace lv
