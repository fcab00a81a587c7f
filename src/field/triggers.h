// What a cell does: a step onto it (attributes, poison, the trigger table)
// and Enter facing it (signs, chests, elevator panels, scenes).
#pragma once
#include "core/game_state.h"

namespace lv {

// The hero already stands on the new cell.
void evtprc(GameState& g);
// Refuses the step.
void mpNg(GameState& g);
// Poison damage of a step: each poisoned member loses maxHp * fraction / 100.
void 味方ダメージ3(GameState& g, double fraction);
// Examines the cell in front of the hero.
void signread(GameState& g);
// Opens chest n (1..22).
void 宝物入手(GameState& g, int n);
// Opens elevator panel e (0 tower, 1 castle).
void 階数選択準備(GameState& g, int e);
// Enter on the floor list: a closed floor is refused with a message, the
// current one with the buzzer; any other floor starts the ride.
void 階数決定(GameState& g);
// Adds an item to the first empty bag slot; freeSlot is that slot or -1.
void アイテム所有(GameState& g, int itemId);

}  // namespace lv
