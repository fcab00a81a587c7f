// The party, its money and its bag.
#pragma once
#include "core/state_types.h"

namespace lv {

struct PartyState {
  Arr<std::string, 3> memberName{};
  Arr<int, 3> hp{}, maxHp{}, mp{}, maxMp{};
  Arr<int, 3> baseAttack{}, baseDefense{}, agility{}, ailment{}, level{};
  Arr<std::int32_t, 3> exp{}, expToNext{};
  Arr<int, 3> weaponId{}, armorId{}, accessoryId{}, spellCount{};
  Arr<std::string, 6> ailmentName{};
  Arr<int, 3> hpGain{};
  int partySize = 0;
  int gold = 0;
  Arr<int, 39> inventory{};
  int freeSlot = 0;  // where the last item went into the bag, -1 when it was full

  template <class V>
  void members(V& v) {
    LV_MEMBER(memberName); LV_MEMBER(hp); LV_MEMBER(maxHp); LV_MEMBER(mp);
    LV_MEMBER(maxMp); LV_MEMBER(baseAttack); LV_MEMBER(baseDefense);
    LV_MEMBER(agility); LV_MEMBER(ailment); LV_MEMBER(level); LV_MEMBER(exp);
    LV_MEMBER(expToNext); LV_MEMBER(weaponId); LV_MEMBER(armorId);
    LV_MEMBER(accessoryId); LV_MEMBER(spellCount); LV_MEMBER(ailmentName);
    LV_MEMBER(hpGain); LV_MEMBER(partySize); LV_MEMBER(gold); LV_MEMBER(inventory); LV_MEMBER(freeSlot);
  }
};

}  // namespace lv
