// The bot's choices that look at nothing but a few numbers: which save slot
// to write and which to load, which item in the bag mends what, which bar
// answers the quiz, and where training pays best.
#pragma once
#include <array>
#include <cstddef>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace lv {
struct GameState;
}

namespace bot {

// A save slot as the bot remembers it.
struct SaveSlot {
  std::size_t waypoint = std::string::npos;  // npos: never written
  long tick = 0;
  bool sound = false;  // the whole party stood nearly full
  int losses = 0;      // defeats since it was loaded, with no new save since
};
using SaveSlots = std::array<SaveSlot, 3>;

// The slot to write: never the newest sound save (it is the fallback); an
// empty slot first, else the one written longest ago.
int chooseSaveSlot(const SaveSlots& saves);
// The slot to load after a defeat: the newest save that has not lost twice;
// when every save has, the one that lost least (the newer of equals). -1
// when nothing was saved.
int chooseLoadSlot(const SaveSlots& saves);

using Bag = std::array<int, 40>;  // item ids, 0 empty

// The HP an item restores (0 for all but the potions and the snacks).
int itemHeals(int id);
// Whether item `id` cures `ailment` (1 poison .. 6 fallen).
bool itemCuresAilment(int id, int ailment);
// The cure spell for an ailment (1 poison .. 6 fallen), 0 none.
int cureSpellFor(int ailment);
// How much an accessory wards off: more ailments, higher.
int wardRank(int item);

// The bag slot of the potion for a gap of `gap` HP: the smallest that fills
// it, else the biggest there is; -1 without potions.
int potionFor(const Bag& bag, int gap);
// The bag slot of the cure for `ailment`: the one that cures fewest other
// ailments (the dear ones that cure more are kept); -1 none.
int cureFor(const Bag& bag, int ailment);

// What a map gave, as a player remembers it: the ticks played there
// (walking and random battles) and the experience the party won in them.
struct MapYield {
  long ticks = 0;
  long exp = 0;
  int wins = 0;
  double perTick() const { return ticks > 0 ? static_cast<double>(exp) / static_cast<double>(ticks) : 0.0; }
};
using Yields = std::map<int, MapYield>;
// Of `maps`, the one whose experience a tick is best, among those won on
// six times or more (a few quick encounters on a short crossing promise
// twice what the map gives); -1 when none was.
int bestYield(const Yields& yields, const std::vector<int>& maps);

// The quiz answers as a player who has read the question book remembers
// them: question -> the right answer as its bar shows it. A bar holds 22
// characters; a longer answer shows its first 22.
using QuizBook = std::map<std::string, std::string>;
QuizBook readQuizBook(std::istream& in);
// The bar (0..3) that shows the answer to the question on show; 0 when the
// book does not know it.
int quizBar(const lv::GameState& g, const QuizBook& book);

}  // namespace bot
