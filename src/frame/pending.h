// Operations that the game calls but that later work provides: the service
// scenes, battles and the timed wait, using up an item. Until each lands, calling it logs once that it is not
// available yet and does nothing; this is the one place that lists them.
#pragma once
#include "frame/game_state.h"

namespace lv {

void アニメーション(GameState& g);
void 敵遭遇(GameState& g, int battleNo);
void 戦闘開始(GameState& g);
// Empties the bag slot of the item being used (selectedSlot).
void アイテム消耗(GameState& g);
// The quiz's continuation after an answer's pause (menus/quiz.cpp).
void クイズ次へ(GameState& g);

// Logs `what` once per game through the platform's log.
void logOnce(GameState& g, const std::string& what);

}  // namespace lv
