// Numbers drawn from the digit sheets: the six number panels (a mask and a
// picture surface each, 64 x 32, four digits) and the party status lines of
// the battle screen.
#pragma once
#include "core/game_state.h"

namespace lv {

// Fill a panel pair with the value, left-aligned, from the digit sheet of
// colour 1 (Numw), 2 (numG) or 3 (numc); another colour draws only the mask
// digits. A value below 0 shows "miss".
void nummk(GameState& g, int value, int colour);  // fills the panels numk1 and numk6
void nummk2(GameState& g, int value, int colour);  // fills the panels numk2 and numk7
void nummk3(GameState& g, int value, int colour);  // fills the panels numk3 and numk8
void nummk4(GameState& g, int value, int colour);  // fills the panels numk4 and numk9
void nummk5(GameState& g, int value, int colour);  // fills the panels numk5 and numk10
void nummk6(GameState& g, int value, int colour);  // fills the panels numk11 and numk12

// Redraw the status line of member 0, 1, 2, 3 (condition1..condition4).
void 戦闘時状態1(GameState& g);
// Redraws member 1's status line.
void 戦闘時状態2(GameState& g);
// Redraws member 2's status line.
void 戦闘時状態3(GameState& g);
// Redraws member 3's status line.
void 戦闘時状態4(GameState& g);

// Shows the status lines of the members in the party and redraws them.
void 戦いステータス出現(GameState& g);
// Hides all four status lines.
void 戦いステータス消去(GameState& g);

}  // namespace lv
