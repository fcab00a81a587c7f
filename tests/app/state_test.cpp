/*
 * Gathers the names GameState::members passes to a visitor, then checks them for repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace lv {
namespace {

struct NameCollector {
  std::vector<std::string> names;
  template <class T>
  void operator()(const char* name, T&) { names.emplace_back(name); }
};

TEST(GameState, MembersAreListedOnceEach) {
  auto g = std::make_unique<GameState>();
  NameCollector c;
  g->members(c);
  // Equal names must be neighbours for adjacent_find, and binary_search needs sorted input too.
  std::sort(c.names.begin(), c.names.end());
  EXPECT_EQ(std::adjacent_find(c.names.begin(), c.names.end()), c.names.end())
      << "a member is listed twice";
  // An empty list would pass the duplicate check, but fails here.
  EXPECT_TRUE(std::binary_search(c.names.begin(), c.names.end(), "gameMode"));
}

}  // namespace
}  // namespace lv
