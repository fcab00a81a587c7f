#include "story/scenes_castle.h"

#include "menus/quiz.h"
#include "story/scenes_steps.h"

namespace lv {

namespace {

using namespace scenes;

// --- 34: the sister's last tent --------------------------------------------------------
constexpr SceneStep kFirstVisit = all<setStory<kTentCVisited, 1>, say<15, 0>>;
constexpr auto kLastTent = script(
    all<music<"myhouses">, open<"tent">>, effect,
    when<storyIs<kTentCVisited, 0>, kFirstVisit>,
    lines<15, 4, 4>, goTo<say<15, 5>>,
    kFirstVisit, kwtt, lines<15, 1, 3>,
    lines<15, 5, 5>,
    // A healthy party has nothing to heal; the healing needs no words.
    healthCheck<close>, closeShot, toField<1, Facing::Down>);

// --- 35 to 38: the quiz masters -----------------------------------------------------------
template <int set>
void startQuiz(GameState& g) {
  putAwayMessage(g);
  総合(g, Mode::Idle);
  クイズ開始(g, set);
}

constexpr SceneStep kBaronFirst = all<setStory<kQuizRoom1Seen, 1>, say<15, 8>>;
constexpr auto kQuizBaron = script(
    all<music<"castle2m">, open<"quiz1">>, effect,
    when<storyIs<kQuizRoom1Seen, 0>, kBaronFirst>,
    lines<15, 15, 15>,
    when<questIs<kFloor3Key, 1>, say<15, 16>>,
    startQuiz<0>,
    kBaronFirst, kwtt, lines<15, 9, 12>, startQuiz<0>,
    // Passed already: the key is theirs.
    lines<15, 16, 16>, closeShot, toField<1, Facing::Down>);

constexpr SceneStep kCountFirst = all<setStory<kQuizRoom2Seen, 1>, say<15, 18>>;
constexpr auto kQuizCount = script(
    all<music<"castle2s">, open<"quiz2">>, effect,
    when<storyIs<kQuizRoom2Seen, 0>, kCountFirst>,
    lines<15, 21, 21>,
    when<questIs<kFloor4Key, 1>, say<15, 22>>,
    goTo<say<15, 23>>,
    kCountFirst, kwtt,
    lines<15, 23, 23>, startQuiz<1>,
    lines<15, 22, 22>, closeShot, toField<1, Facing::Down>);

// The result: sixteen of twenty wins the key. The jingle plays out before
// the castle's music comes back.
template <int n>
bool atLeastCorrect(const GameState& g) {
  return g.correctCount >= n;
}
void waitForTheJingle(GameState& g) {
  if (!g.bgmOpen) g.sceneStep += 1;
}

template <int quest, int passLine, int failLine, Facing facing>
constexpr auto quizResult = script(
    when<atLeastCorrect<16>, all<setQuest<quest, 1>, musicOnce<"fanfale">, say<15, passLine>>>,
    all<musicOnce<"mistake">, say<15, failLine>>, kwtt, goTo<waitForTheJingle>,
    all<setQuest<quest, 1>, musicOnce<"fanfale">, say<15, passLine>>, kwtt,
    waitForTheJingle,
    all<music<"castlet">, toField<1, facing, kNoMusicRestart>>);
constexpr auto kBaronResult = quizResult<kFloor3Key, 14, 13, Facing::Unchanged>;
constexpr auto kCountResult = quizResult<kFloor4Key, 20, 19, Facing::Down>;

// --- 39, 40: メデューサ -----------------------------------------------------------------
constexpr auto kMedusa = script(
    shot<"medusa">, lines<15, 24, 27>, battle<7>);

constexpr auto kMedusaBeaten = script(
    all<setBoss<6, 1>, open<"medusa2">>, effect, lines<15, 28, 31>, closeShot,
    toMap<54, 0, Facing::Unchanged>);

// --- 41, 42: 彩遅 ------------------------------------------------------------------------
// After his defeat his hall is empty, told over the field.
constexpr auto kSaichi = script(
    when<no<bossIs<7, 0>>, say<15, 6>>,
    all<music<"castle2t">, open<"man1">>, effect, lines<15, 32, 33>, cut<"man2">, lines<15, 34, 36>,
    cut<"man3">, lines<15, 37, 39>, battle<8>,
    lines<15, 6, 6>, toField<1, Facing::Down>);

constexpr auto kSaichiBeaten = script(
    all<setBoss<7, 1>, music<"castle2t">, open<"man4">>, effect, lines<15, 40, 50>, closeShot,
    toField<1, Facing::Down, kNoMusicRestart>);

// --- 43: ゲアゲス ----------------------------------------------------------------------
constexpr auto kGeages = script(
    shot<"roof1">, lines<15, 51, 52>, cut<"roof2">, lines<15, 53, 54>, battle<9>);

}  // namespace

std::span<const SceneStep> castleScene(int n) {
  switch (n) {
    case 34: return kLastTent;
    case 35: return kQuizBaron;
    case 36: return kBaronResult;
    case 37: return kQuizCount;
    case 38: return kCountResult;
    case 39: return kMedusa;
    case 40: return kMedusaBeaten;
    case 41: return kSaichi;
    case 42: return kSaichiBeaten;
    case 43: return kGeages;
    default: return {};
  }
}

}  // namespace lv
