/*
 * Decides for the bot from plain data: which save to write or load, which item or spell mends a
 * member, which map trains fastest and which quiz answer to pick. Nothing here presses a key or
 * changes the game or the saves; the Player methods act on what is returned. The choosers give an
 * index or map number, with -1 for no candidate, while quizBar falls back to 0.
 */
#include "policy.h"

#include <algorithm>
#include <vector>

#include "core/encoding.h"
#include "core/game_state.h"

namespace bot {

// The newest sound save is never overwritten. Of the other slots the first empty one is taken,
// else the oldest: with ticks 100 (sound), 300 (not sound) and 200 (sound), slot 2 is kept and
// slot 0 returned.
int chooseSaveSlot(const SaveSlots& saves) {
  int keep = -1;
  for (int k = 0; k < 3; ++k)
    if (saves[k].sound && (keep < 0 || saves[k].tick > saves[keep].tick)) keep = k;
  int best = -1;
  for (int k = 0; k < 3; ++k) {
    if (k == keep) continue;
    if (saves[k].waypoint == std::string::npos) return k;
    if (best < 0 || saves[k].tick < saves[best].tick) best = k;
  }
  return best;
}

// Newest save with fewer than two losses. onLoadList adds a loss at each load and onSaveList
// clears it, so a save loaded twice without a new save between gives way to an older one.
int chooseLoadSlot(const SaveSlots& saves) {
  int best = -1;
  for (int k = 0; k < 3; ++k) {
    const SaveSlot& s = saves[k];
    if (s.waypoint == std::string::npos || s.losses >= 2) continue;
    if (best < 0 || s.tick > saves[best].tick) best = k;
  }
  if (best >= 0) return best;
  // Every used save has lost twice or more: fewest losses first, the newer on a tie. Only with all
  // slots empty does -1 remain.
  for (int k = 0; k < 3; ++k) {
    const SaveSlot& s = saves[k];
    if (s.waypoint == std::string::npos) continue;
    if (best < 0 || s.losses < saves[best].losses || (s.losses == saves[best].losses && s.tick > saves[best].tick))
      best = k;
  }
  return best;
}

int itemHeals(int id) {
  switch (id) {
    case 1: return 16;
    case 2: return 64;
    case 3: return 256;
    case 39: return 20;
    case 40: return 32;
    default: return 0;
  }
}

namespace {

// The one ailment an item cures alone, 0 none.
int singleCure(int id) {
  switch (id) {
    case 7: return 1;
    case 8: return 3;
    case 10: return 5;
    case 12: return 6;
    default: return 0;
  }
}

// How many ailments an item cures: the narrower cure is used first.
int breadth(int id) {
  if (id == 11) return 5;
  if (id == 9) return 2;
  return 1;
}

}  // namespace

bool itemCuresAilment(int id, int ailment) {
  if (ailment < 1) return false;
  if (id == 9) return ailment == 2 || ailment == 4;  // the juice: silence and sleep
  if (id == 11) return ailment <= 5;                 // every ailment up to stone
  return singleCure(id) == ailment;
}

int cureSpellFor(int ailment) {
  static const int spell[7] = {0, 9, 13, 10, 12, 11, 14};
  return ailment >= 1 && ailment <= 6 ? spell[ailment] : 0;
}

int wardRank(int item) {
  switch (item) {
    case 38: return 5;  // everything, stone too
    case 37: return 4;  // poison, silence, paralysis, sleep
    case 35: return 2;  // silence, sleep
    case 36: return 1;  // paralysis
    default: return 0;
  }
}

// Returns a bag index, not an item id. The smallest potion that fills the gap wins, else the
// biggest: for a gap of 50, heals of 16, 256 and 64 lead to the 64.
int potionFor(const Bag& bag, int gap) {
  int best = -1;
  for (int i = 0; i < 40; ++i) {
    const int heal = itemHeals(bag[i]);
    if (heal <= 0) continue;
    if (best < 0) {
      best = i;
      continue;
    }
    const int have = itemHeals(bag[best]);
    const bool fills = heal >= gap, haveFills = have >= gap;
    if ((fills && (!haveFills || heal < have)) || (!fills && !haveFills && heal > have)) best = i;
  }
  return best;
}

int cureFor(const Bag& bag, int ailment) {
  int best = -1;
  for (int i = 0; i < 40; ++i) {
    if (!itemCuresAilment(bag[i], ailment)) continue;
    if (best < 0 || breadth(bag[i]) < breadth(bag[best])) best = i;
  }
  return best;
}

int bestYield(const Yields& yields, const std::vector<int>& maps) {
  int best = -1;
  double bestRate = 0;
  for (int m : maps) {
    const auto it = yields.find(m);
    // Under six wins the rate says too little to choose by.
    if (it == yields.end() || it->second.wins < 6) continue;
    const double rate = it->second.perTick();
    if (best < 0 || rate > bestRate) best = m, bestRate = rate;
  }
  return best;
}

QuizBook readQuizBook(std::istream& in) {
  constexpr std::size_t kBarCharacters = 22;
  QuizBook book;
  std::string line;
  for (bool first = true; std::getline(in, line); first = false) {
    if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // a BOM from some editor
    if (!line.empty() && line.back() == '\r') line.pop_back();          // saved on Windows
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cols;
    for (std::size_t from = 0;;) {
      const std::size_t tab = line.find('\t', from);
      cols.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
    if (cols.size() < 3) continue;
    std::string shown;
    const std::vector<std::string> chars = lv::utf8Chars(cols[2]);
    // Cut by characters, not bytes, since quizBar compares the whole string for equality.
    for (std::size_t k = 0; k < chars.size() && k < kBarCharacters; ++k) shown += chars[k];
    // A question listed twice keeps its last answer.
    book[cols[1]] = shown;
  }
  return book;
}

int quizBar(const lv::GameState& g, const QuizBook& book) {
  const int set = std::clamp(g.quizSet, 0, 1);
  const int q = std::clamp(g.questionIndex, 0, 199);
  const auto it = book.find(g.questionText[q][set]);
  if (it == book.end()) return 0;
  // Searches in displayed order, so the result is the row on screen, not the answer's stored
  // index.
  for (int i = 0; i < 4; ++i)
    if (g.answerText[std::clamp(g.answerOrder[i][0], 0, 3)][q][set] == it->second) return i;
  return 0;
}

}  // namespace bot
