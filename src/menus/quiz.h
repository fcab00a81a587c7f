// The quiz of the last castle: 20 questions drawn from one master's set,
// answers shuffled into the four bars, a clock of 6.5 seconds, a pause after
// each answer (the timed wait's step 1) and the result scene after the last.
#pragma once
#include "core/game_state.h"

namespace lv {

// Starts a run of set 0 or 1 (menu screen 20).
void クイズ開始(GameState& g, int set);

// Draws a question not yet asked in this run, shuffles and shows it.
void 次の問題(GameState& g);
// Shuffles the answers of the question drawn.
void 選択肢交換(GameState& g);
// Shows the question and its answers.
void 出題(GameState& g);
// Shows the number of the question in this run.
void 問題数表示(GameState& g);

// The clock, on every tick of screen 20 before the keys.
void クイズタイマー(GameState& g);
// Up on the quiz's answers.
void クイズ上(GameState& g);
// Down on the quiz's answers.
void クイズ下(GameState& g);
// Enter on the quiz: the answer at the cursor.
void クイズ決定(GameState& g);

// A right answer: its mark and chime, counted.
void クイズ正解(GameState& g);
// A wrong answer, or the time ran out: its mark and buzzer.
void クイズ不正解(GameState& g);
// After an answer's pause: the next question, or the end of the run.
void クイズ次へ(GameState& g);
// Hands back to the story: scene 36 after set 0, 38 after set 1.
void クイズ終了(GameState& g);

}  // namespace lv
