// The word tables read at start-up from the UTF-8 files in text\ (formats in
// content/text/README.md): the scenario text, the quiz, the staff roll and the
// names. Each reads its file through g.platform and throws AssetError naming
// the file, and the line where there is one, when the file is missing or a
// line is malformed.
#pragma once
#include "core/game_state.h"

namespace lv {

// text\scenario.txt into scenarioText, then the price lines built from
// currencyUnit (which must be set) and the fortune teller's fixed ending.
void シナリオデータ(GameState& g);

// text\quiz.txt into questionCount, questionText and answerText; answers
// longer than an answer bar's 22 cells are cut to their first 22 characters.
// Each set must hold the 20 questions of one run.
void クイズデータ(GameState& g);

// text\staffroll.txt into staffLines. The file must hold the end line "*".
void staffRollData(GameState& g);

// text\names.txt: memberName 1..3, defaultHeroName, namePlate53, namePlate54.
void namesData(GameState& g);

}  // namespace lv
