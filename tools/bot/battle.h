// The battle choices: what a member does on their turn, from what the
// command screen shows.
#pragma once

namespace lv {
struct GameState;
}

namespace bot {

struct BattleChoice {
  int command = 2;  // the cross's arm: 1 item (up), 2 fight (right), 3 run (down), 4 spell (left)
  int spell = -1;   // row of the spell list, -1 none
  int item = -1;    // bag slot of the item, -1 none
  int target = 0;   // the member or foe the pointer should rest on
};

// The actor's choice, the first that applies: the whole party's recovery
// item when two or more are below 40 % (50 % with a boss) or fallen; heal
// the most hurt below 40 % (50 %), raise the fallen in a boss battle, a potion, cure
// the worst ailment, the strongest damage spell on a boss, else attack the
// weakest foe; run from a random battle that is being lost. `spellRefused`
// and `itemRefused`: the list refused the last choice this turn.
// `stranded`: training with no bed in reach, where running trains nothing.
BattleChoice chooseCommand(const lv::GameState& g, bool spellRefused, bool itemRefused, bool stranded);

}  // namespace bot
