#include <gtest/gtest.h>

#include <set>

#include "field/field_tables.h"
#include "menus/service_scenes.h"

namespace lv {
namespace {

// A service scene that has no script would leave the game waiting in mode 6
// for ever: every scene a table can start must have one.
TEST(ServiceScenes, EverySceneTheFieldCanStartHasAScript) {
  std::set<int> started;
  for (const SignRow& row : signTable())
    if (row.kind == SignKind::ServiceScene) started.insert(row.number);
  for (const EventRow& row : eventTable())
    for (const Outcome* o : {&row.then, &row.otherwise})
      if (o->action == Action::ServiceScene) started.insert(o->number);
  // Started from code: the game over (0), victory (29), a chest (32), the
  // switches and the power (36-39 by sign), the floor refusal (40), the shops'
  // refusals (34, 35) and farewells.
  for (int n : {0, 29, 32, 34, 35, 40}) started.insert(n);
  ASSERT_FALSE(started.empty());
  for (int n : started) EXPECT_FALSE(serviceScript(n).empty()) << "service scene " << n;
}

}  // namespace
}  // namespace lv
