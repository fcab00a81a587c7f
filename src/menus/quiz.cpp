#include "menus/quiz.h"

#include <algorithm>
#include <string>

#include "battle/timed_wait.h"
#include "core/mode_switch.h"
#include "menus/cursor.h"
#include "menus/windows.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"
#include "presentation/text.h"
#include "data/text_tables.h"

namespace lv {

namespace {

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }
constexpr int kQuestionsPerRun = 20;
constexpr int kStartTime = 750;  // hundredths: 7 shown for half a second, then 6..1
constexpr int kRightMark = 1024, kWrongMark = 1152;

int set(const GameState& g) { return std::clamp(g.quizSet, 0, 1); }
int questionsInSet(const GameState& g) { return std::clamp(g.questionCount[at(set(g))], 1, 200); }

void showClock(GameState& g, int sheetX) {
  clearWindow(g.quiztim);
  bitBlt(g.quiztim, 0, 0, 128, 128, g.quizc, sheetX, 0, Rop::Copy);
}

// Up and Down while a question is on show; the keys rest during a pause.
void answerMove(GameState& g, int step) {
  if (g.gameMode != Mode::Menu) return;
  quizcc(g);
  const int next = g.answerCursor + step;
  if (next >= 0 && next <= 3) {
    Soundpl(g, Sound::Select);
    g.answerCursor = next;
  }
  quizcc(g);
}

}  // namespace

void クイズ開始(GameState& g, int s) {
  g.questionNo = 1;
  g.correctCount = 0;
  g.quizSet = s;
  g.Msgbx2.visible = true;
  for (int k = 0; k < 4; ++k) answerBar(g, k).visible = true;
  g.questionAsked.fill(0);
  clearWindow(g.quizqsn);
  g.quizqsn.visible = true;
  次の問題(g);
  総合(g, Mode::Menu);
  g.menuScreen = 20;
  clearWindow(g.quiztim);
  g.quiztim.visible = true;
}

void 次の問題(GameState& g) {
  const int n = questionsInSet(g);
  // A set always holds at least a run's worth; should every question have
  // been asked all the same, the run starts asking them afresh.
  if (std::all_of(g.questionAsked.begin(), g.questionAsked.begin() + n, [](int a) { return a == 1; }))
    g.questionAsked.fill(0);
  do {
    g.questionIndex = std::min(static_cast<int>(n * g.rnd()), n - 1);
  } while (g.questionAsked[at(g.questionIndex)] == 1);
  g.questionAsked[at(g.questionIndex)] = 1;
  選択肢交換(g);
  出題(g);
}

void 選択肢交換(GameState& g) {
  for (int k = 0; k <= 3; ++k) g.answerOrder[at(k)][1] = 0;
  for (int i = 0; i <= 3; ++i) {
    int s = 0;
    do {
      s = std::min(static_cast<int>(4 * g.rnd()), 3);
    } while (g.answerOrder[at(s)][1] == 1);
    g.answerOrder[at(i)][0] = s;
    g.answerOrder[at(s)][1] = 1;
  }
}

void 出題(GameState& g) {
  g.quizTime = kStartTime;
  g.quizSecondsShown = -1;
  g.answerCursor = 0;
  clearWindow(g.Msgbx2);
  for (int k = 0; k < 4; ++k) clearWindow(answerBar(g, k));
  const auto q = at(std::clamp(g.questionIndex, 0, 200));
  Fprces(g, 0, 0, g.questionText[q][at(set(g))], kMsgbx2Slot);
  for (int i = 0; i <= 3; ++i)
    Fprces(g, 0, 0, g.answerText[at(g.answerOrder[at(i)][0])][q][at(set(g))], kAnswer1Slot + i);
  quizcc(g);
  問題数表示(g);
}

void 問題数表示(GameState& g) {
  clearWindow(g.quizqsn);
  Fprces(g, 0, 0, fillIn(g.texts.quizCount, {std::to_string(g.questionNo), std::to_string(g.correctCount)}),
         kQuizqsnSlot);
}

void クイズタイマー(GameState& g) {
  if (g.gameMode != Mode::Menu) return;
  g.quizSeconds = g.quizTime / 100;
  if (g.quizSeconds <= 0) {
    クイズ不正解(g);
  } else {
    g.quizTime -= g.quizTimeStep[at(std::clamp(g.speedClass, 0, 2))];
  }
  if (g.quizSeconds != g.quizSecondsShown) {
    showClock(g, 128 * std::clamp(g.quizSeconds, 0, 7));
    g.quizSecondsShown = g.quizSeconds;
  }
}

void クイズ上(GameState& g) { answerMove(g, -1); }
void クイズ下(GameState& g) { answerMove(g, +1); }

void クイズ決定(GameState& g) {
  if (g.gameMode != Mode::Menu) return;  // the time ran out in this very tick
  g.keyCode = Key::None;
  if (g.answerOrder[at(std::clamp(g.answerCursor, 0, 3))][0] == 0) {
    クイズ正解(g);
  } else {
    クイズ不正解(g);
  }
}

void クイズ正解(GameState& g) {
  g.correctCount += 1;
  showClock(g, kRightMark);
  Soundpl(g, Sound::Chime);
  タイマー待機初期(g, 0.5, Step::QuizNext);
}

void クイズ不正解(GameState& g) {
  showClock(g, kWrongMark);
  Soundpl(g, Sound::Buzzer);
  タイマー待機初期(g, 0.38, Step::QuizNext);
}

void クイズ次へ(GameState& g) {
  if (g.questionNo >= kQuestionsPerRun) {
    クイズ終了(g);
    return;
  }
  g.questionNo += 1;
  次の問題(g);
  g.battleStep = Step::None;
  総合(g, Mode::Menu);
}

void クイズ終了(GameState& g) {
  総合(g, Mode::Idle);
  g.Msgbx2.visible = false;
  for (int k = 0; k < 4; ++k) answerBar(g, k).visible = false;
  g.quizqsn.visible = false;
  g.quiztim.visible = false;
  evttr(g, set(g) == 0 ? 36 : 38);
}

}  // namespace lv
