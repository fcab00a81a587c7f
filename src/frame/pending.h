// Operations that the game calls across its parts: using up an item, the
// quiz's continuation, and the log of things not available yet.
#pragma once
#include "frame/game_state.h"

namespace lv {

// Empties the bag slot of the item being used (selectedSlot).
void アイテム消耗(GameState& g);
// The quiz's continuation after an answer's pause (menus/quiz.cpp).
void クイズ次へ(GameState& g);

// Logs `what` once per game through the platform's log.
void logOnce(GameState& g, const std::string& what);

}  // namespace lv
