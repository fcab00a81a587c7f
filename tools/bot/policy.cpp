#include "policy.h"

namespace bot {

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

int chooseLoadSlot(const SaveSlots& saves) {
  int best = -1;
  for (int k = 0; k < 3; ++k) {
    const SaveSlot& s = saves[k];
    if (s.waypoint == std::string::npos || s.losses >= 2) continue;
    if (best < 0 || s.tick > saves[best].tick) best = k;
  }
  if (best >= 0) return best;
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

}  // namespace bot
