// The fixed game tables: spells, learning, items, equipment, shops, places,
// warps, chests, battle positions, encounter formations, enemies and the
// sound-effect files, plus the word tables read from text\ (data/text_tables.h).
#pragma once
#include "core/game_state.h"

namespace lv {

// Start-up step 12, the texts that are data: the currency unit "G", the
// ailment names and, from text\names.txt, the companions' names
// (memberName 1..3), the default hero name and the two name plates.
// Throws AssetError when names.txt is missing or malformed.
void setFixedNames(GameState& g);

// Fills every table in its order of filling, then the quiz, the scenario
// text (its price lines need currencyUnit, so setFixedNames runs first), the
// enemy table and the staff roll. Throws AssetError when a text file is
// missing or malformed.
void メインデータ展開(GameState& g);

// The enemy table alone (メインデータ展開 runs it after the scenario text).
void 敵キャラデータ(GameState& g);

// Start-up steps 14 and 15: each member's spell list from the learning
// table, with member 1's first entry hidden until the secret art is learned.
void buildMemberSpellLists(GameState& g);

// Gives member 1's first spell list entry back the name and description that
// were set aside (after loading a game with the art learned, or learning it),
// or hides them again (after loading a game without it).
void revealSecretArtSpell(GameState& g);
void hideSecretArtSpell(GameState& g);

}  // namespace lv
