#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "core/game_state.h"
#include "platform/state_access.h"

namespace lv {
namespace {

// Every kind of member the state may hold.
struct Sample {
  int mode = 3;
  double size = 271.5;
  bool enabled = true;
  std::int32_t total = -7;
  std::string name = "ゆうしゃ";
  Arr<int, 2> row{1, 2, 3};
  Arr2<int, 1, 2> grid{};
  Arr<std::string, 1> names{"あ", "\"q\"\\\n"};
  template <class V>
  void members(V& v) {
    LV_MEMBER(mode); LV_MEMBER(size); LV_MEMBER(enabled); LV_MEMBER(total);
    LV_MEMBER(name); LV_MEMBER(row); LV_MEMBER(grid); LV_MEMBER(names);
  }
};

MemberPath path(const std::string& text) {
  MemberPath p;
  std::string error;
  EXPECT_TRUE(parseMemberPath(text, p, error)) << text << ": " << error;
  return p;
}

TEST(StateAccess, PathsNameAMemberAndItsIndexes) {
  const MemberPath p = path("tileMap[9][12]");
  EXPECT_EQ(p.name, "tileMap");
  EXPECT_EQ(p.indices, (std::vector<long>{9, 12}));
  for (const char* bad : {"", "[1]", "hp[", "hp[]", "hp[x]", "hp[1]x", "hp[1"}) {
    MemberPath q;
    std::string error;
    EXPECT_FALSE(parseMemberPath(bad, q, error)) << bad;
  }
}

TEST(StateAccess, SetThenCompareEveryKind) {
  Sample s;
  struct Case {
    const char* member;
    const char* value;   // assigned
    const char* op;
    const char* against; // compared after
    bool holds;
  };
  const Case cases[] = {
      {"mode", "12", "==", "12", true},        {"mode", "-3", "<", "0", true},
      {"size", "1.25", ">=", "1.25", true},    {"size", "460", "!=", "460", false},
      {"enabled", "false", "==", "0", true},   {"enabled", "1", "==", "true", true},
      {"total", "-2147483648", "<=", "-2147483648", true},
      {"name", "ああ いい", "==", "ああ いい", true},  {"name", "10", "<", "9", true},  // texts compare as texts
      {"row[2]", "40", ">", "39", true},       {"grid[1][2]", "5", "==", "5", true},
      {"names[1]", "", "==", "", true},
  };
  for (const Case& c : cases) {
    std::string error;
    ASSERT_TRUE(member_access::set(s, path(c.member), c.value, error)) << c.member << ": " << error;
    bool holds = !c.holds;
    ASSERT_TRUE(member_access::compare(s, path(c.member), c.op, c.against, holds, error)) << error;
    EXPECT_EQ(holds, c.holds) << c.member << " " << c.op << " " << c.against;
  }
  EXPECT_EQ(s.grid[1][2], 5);
  EXPECT_EQ(s.grid[0][2], 0);
}

TEST(StateAccess, WrongPathsAndValuesAreExplained) {
  Sample s;
  struct Case {
    const char* member;
    const char* value;
    const char* inError;
  };
  const Case cases[] = {
      {"nothing", "1", "no member named nothing"},
      {"row", "1", "is an array"},
      {"row[3]", "1", "outside 0..2"},
      {"row[-1]", "1", "outside 0..2"},
      {"grid[0]", "1", "is an array"},
      {"mode[0]", "1", "index levels"},
      {"mode", "1.5", "not a whole number"},
      {"mode", "abc", "not a number"},
      {"mode", "99999999999", "out of range"},
      {"enabled", "yes", "not true or false"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(member_access::set(s, path(c.member), c.value, error)) << c.member;
    EXPECT_NE(error.find(c.inError), std::string::npos) << c.member << ": " << error;
  }
  bool holds = false;
  std::string error;
  EXPECT_FALSE(member_access::compare(s, path("mode"), "=", "3", holds, error));
  EXPECT_FALSE(member_access::compare(s, path("mode"), "==", "three", holds, error));
  EXPECT_EQ(s.mode, 3);  // nothing was assigned on the way
}

TEST(StateAccess, TheDumpIsOneFlatJsonObject) {
  Sample s;
  const auto j = nlohmann::json::parse(member_access::dumpOpen(s) + "}");
  EXPECT_EQ(j["mode"], 3);
  EXPECT_EQ(j["size"], 271.5);
  EXPECT_EQ(j["enabled"], true);
  EXPECT_EQ(j["total"], -7);
  EXPECT_EQ(j["name"], "ゆうしゃ");
  EXPECT_EQ(j["row"], nlohmann::json::parse("[1,2,3]"));
  EXPECT_EQ(j["grid"], nlohmann::json::parse("[[0,0,0],[0,0,0]]"));
  EXPECT_EQ(j["names"][1], "\"q\"\\\n");
}

TEST(StateAccess, TheGameStateDumpHasEveryMemberAndTheTickInterval) {
  auto g = std::make_unique<GameState>();
  g->tickInterval = 50;
  g->memberName[0] = "ゆうしゃ";
  const auto j = nlohmann::json::parse(dumpStateJson(*g));
  EXPECT_EQ(j["tickInterval"], 50);
  EXPECT_EQ(j["memberName"][0], "ゆうしゃ");
  EXPECT_EQ(j["walkTicks"].size(), 3u);
  std::string error;
  MemberValue v;
  ASSERT_TRUE(getMember(*g, path("memberName[0]"), v, error));
  EXPECT_TRUE(v.isText);
  EXPECT_EQ(v.shown(), "\"ゆうしゃ\"");
}

}  // namespace
}  // namespace lv
