/*
 * Cross-checks the field tables and the lookups over them. Trigger rows and event rows are matched
 * by event number, event rows are asked for their outcome while flags in a game state change, and
 * breakable walls are matched with the lasting map changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "field/field_tables.h"
#include "core/game_state.h"

namespace lv {
namespace {

// The trigger table and the event table must describe the same events: a
// raised event with no row would do nothing, a row no trigger raises is dead.
TEST(FieldTables, TriggersAndEventsNameTheSameEvents) {
  std::set<int> raised, listed;
  for (const TriggerRow& row : triggerTable())
    for (int e : eventsOf(row)) raised.insert(e);
  for (const EventRow& row : eventTable()) {
    EXPECT_TRUE(listed.insert(row.event).second) << "event " << row.event << " listed twice";
    // Compares addresses, so the lookup has to return this very row and not an equal copy.
    EXPECT_EQ(findEvent(row.event), &row);
  }
  EXPECT_EQ(raised, listed);
  for (int unused : {10, 27, 28, 29, 44, 48, 53, 54, 57, 60, 62, 83, 85, 90, 98, 101, 103, 130})
    EXPECT_EQ(findEvent(unused), nullptr) << unused;
}

TEST(FieldTables, EventConditionsPickTheirBranch) {
  auto g = std::make_unique<GameState>();
  g->partySize = 1;
  EXPECT_EQ(outcomeOf(*findEvent(38), *g).action, Action::ServiceScene);
  g->partySize = 2;
  EXPECT_EQ(outcomeOf(*findEvent(38), *g).number, 13);

  // With crystalHeld[1] alone the outcome is still the story scene; once bossBeaten[4] is set as
  // well it becomes number 31.
  const EventRow& e102 = *findEvent(102);  // both tests must hold
  g->crystalHeld[1] = 1;
  EXPECT_EQ(outcomeOf(e102, *g).action, Action::StoryScene);
  g->bossBeaten[4] = 1;
  EXPECT_EQ(outcomeOf(e102, *g).number, 31);

  const Outcome& e59 = outcomeOf(*findEvent(59), *g);
  EXPECT_EQ(e59.action, Action::StoryScene);
  g->bossBeaten[1] = 1;
  EXPECT_EQ(outcomeOf(*findEvent(59), *g).facing, Facing::Left);
  EXPECT_TRUE(findEvent(42)->then.boatOff);
}

TEST(FieldTables, WallsAndTheirLastingChangesPairUp) {
  for (const BreakableWall& w : breakableWalls()) {
    // Counted rather than searched for: with no match the broken wall would not be reapplied when
    // its map is loaded again.
    int matches = 0;
    for (const LastingChange& c : lastingChanges())
      if (c.flag == Flag::WallBroken && c.index == w.k) {
        ++matches;
        EXPECT_EQ(c.map, w.map) << w.k;
        EXPECT_EQ(c.slot, w.slot) << w.k;
      }
    EXPECT_EQ(matches, 1) << "wall " << w.k;
  }
}

}  // namespace
}  // namespace lv
