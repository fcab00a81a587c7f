// The word tables read at start-up from the UTF-8 files in text\ (formats in
// content/text/README.md): the scenario text, the quiz, the staff roll and the
// names. Each reads its file through g.platform and throws AssetError naming
// the file, and the line where there is one, when the file is missing or a
// line is malformed.
#pragma once
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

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

// text\tables.txt: spellName and spellText 1..32, itemName 1..43, placeName
// 0..54, enemyName 1..31, ailmentName 0..6 and the secret art's stand-in.
void tableWordsData(GameState& g);

// Where each key of a KEY<TAB>TEXT file goes.
using KeyedTexts = std::map<std::string, std::string*, std::less<>>;

// How many values the game fills into the text of a key ({0}, {1}, ...).
using Holes = std::map<std::string, int, std::less<>>;

// Reads a KEY<TAB>TEXT file into the strings of `keys`: every key must be
// given exactly once, and no other; the text of a key in `holes` must hold
// each of its holes exactly once.
void keyedData(GameState& g, const std::string& file, const KeyedTexts& keys, const Holes& holes = {});

// text\menus.txt and text\battle.txt into g.texts.
void fixedWordsData(GameState& g);

// The text with {0}, {1}, ... replaced by the values, in one pass (a value
// holding "{0}" stays as it is).
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace lv
