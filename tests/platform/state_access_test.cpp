/*
 * Checks the access to state members by name that scripts, dumps and hashes rest on: parsing a
 * path, assigning and comparing from text, writing JSON and hashing. Most tests work on Sample, a
 * small stand-alone type that lists its members through the same kind of visitor, so exact texts
 * can be expected without the full game state. Paths are parsed first and then applied, so a path
 * may be well formed and still be refused by the type it is applied to. The last test goes through
 * the real game state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <limits>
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
  // The sizes given are highest indexes, not counts: row holds 3 values at 0..2, and grid is 2 by
  // 3.
  Arr<int, 2> row{1, 2, 3};
  Arr2<int, 1, 2> grid{};
  Arr<std::string, 1> names{"あ", "\"q\"\\\n"};
  // These are the awkward cases for printing: a whole value, a sum that needs 17 digits to read
  // back as itself, one large enough for an exponent, and NaN, which JSON has no number for.
  double whole = 460, negative = -0.25, sum = 0.1 + 0.2, far = 1e21, none = std::numeric_limits<double>::quiet_NaN(),
         seventeen = 306.8963414634147;  // Grisu2 gives 17 digits
  std::string control = "\x01\t\x7f";
  template <class V>
  void members(V& v) {
    // The dump test expects the members in this order, so moving or adding one changes its
    // expected text.
    LV_MEMBER(mode); LV_MEMBER(size); LV_MEMBER(enabled); LV_MEMBER(total);
    LV_MEMBER(name); LV_MEMBER(row); LV_MEMBER(grid); LV_MEMBER(names);
    LV_MEMBER(whole); LV_MEMBER(negative); LV_MEMBER(sum); LV_MEMBER(far); LV_MEMBER(none);
    LV_MEMBER(seventeen); LV_MEMBER(control);
  }
};

// For texts that must parse. A failure is recorded but the test goes on with whatever path came
// out, so malformed texts are given to parseMemberPath directly.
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
  // Malformed paths: no name, an index left open, empty or not a number, or text after the
  // bracket.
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
  // The cases share one Sample and run in order, each assigning before it compares. Both sides are
  // read by the member's own type: -3 is below 0 as a number, false equals 0 for a flag, but "10"
  // is below "9" as text because '1' sorts before '9'.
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
    // Starts as the wrong answer, so a comparison that leaves it unwritten fails the check below.
    bool holds = !c.holds;
    ASSERT_TRUE(member_access::compare(s, path(c.member), c.op, c.against, holds, error)) << error;
    EXPECT_EQ(holds, c.holds) << c.member << " " << c.op << " " << c.against;
  }
  // The last cell has the value and the same column of the other row does not, so the two indexes
  // address separate rows.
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
  // The paths all parse, even row[-1], since a path alone knows no bounds; it is the assignment
  // that refuses them. Too few and too many indexes are both errors, and 99999999999 does not fit
  // a 32-bit int.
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
  // An unknown operator and a value of the wrong kind make the comparison itself fail, which is
  // different from a comparison that does not hold.
  EXPECT_FALSE(member_access::compare(s, path("mode"), "=", "3", holds, error));
  EXPECT_FALSE(member_access::compare(s, path("mode"), "==", "three", holds, error));
  EXPECT_EQ(s.mode, 3);  // nothing was assigned on the way
}

TEST(StateAccess, TheDumpIsOneFlatJsonObject) {
  Sample s;
  // The text itself stays as recordings of earlier runs have it: members in
  // their order, whole numbers without a fraction, the shortest decimals,
  // null for NaN, UTF-8 as it is.
  const std::string text = jsonObjectText(member_access::toJson(s));
  EXPECT_EQ(text, R"({"mode":3,"size":271.5,"enabled":true,"total":-7,"name":"ゆうしゃ","row":[1,2,3],)"
                  R"("grid":[[0,0,0],[0,0,0]],"names":["あ","\"q\"\\\n"],)"
                  R"("whole":460,"negative":-0.25,"sum":0.30000000000000004,"far":1e+21,"none":null,)"
                  R"("seventeen":306.8963414634147,"control":"\u0001\t)" "\x7f" R"("})");
  // Reading the text back with a parser shows that it is valid JSON and that the escapes give the
  // original values.
  const auto j = nlohmann::json::parse(text);
  EXPECT_EQ(j["mode"], 3);
  EXPECT_EQ(j["size"], 271.5);
  EXPECT_EQ(j["enabled"], true);
  EXPECT_EQ(j["total"], -7);
  EXPECT_EQ(j["name"], "ゆうしゃ");
  EXPECT_EQ(j["row"], nlohmann::json::parse("[1,2,3]"));
  EXPECT_EQ(j["grid"], nlohmann::json::parse("[[0,0,0],[0,0,0]]"));
  EXPECT_EQ(j["names"][1], "\"q\"\\\n");
}

// The runner keeps the JSON of its last dump and overwrites its values:
// after any change the text is what a first dump writes.
TEST(StateAccess, ADumpOverAnEarlierOneWritesWhatAFirstDumpWrites) {
  Sample s;
  Json kept = Json::object();
  // The first write fills an empty object; the one after the changes meets values already there,
  // some of another JSON type, such as the null left by NaN.
  member_access::writeJson(s, kept);
  s.size = 12;                 // a fraction becomes whole
  s.whole = 0.75;              // and the other way
  s.none = 3;                  // NaN becomes a number
  s.name = "あ";               // a shorter text
  s.names[0] = "ながいながいなまえ";  // a longer one
  s.enabled = false;
  s.grid[1][2] = -9;
  member_access::writeJson(s, kept);
  // The reference comes from a fresh object, so anything left over from the first write would show
  // as a difference.
  EXPECT_EQ(jsonObjectText(kept), jsonObjectText(member_access::toJson(s)));
}

TEST(StateAccess, TheHashChangesWithAnyOneValue) {
  Sample first, second;
  const std::uint64_t base = member_access::hash(first);
  // Two separate objects with equal values must hash alike, so the hash may not depend on
  // addresses such as those of the strings' buffers.
  EXPECT_EQ(member_access::hash(second), base);
  // Swapping two elements keeps the same set of values, so position must count. The last change
  // moves a text from one name to the next: the joined bytes stay the same, so the hash must also
  // mark where each text ends.
  const std::function<void(Sample&)> changes[] = {
      [](Sample& s) { s.mode = 4; },
      [](Sample& s) { s.size = 271.25; },
      [](Sample& s) { s.enabled = false; },
      [](Sample& s) { s.total = 7; },
      [](Sample& s) { s.name = "ゆうしや"; },         // same length
      [](Sample& s) { s.name += " "; },              // one byte more
      [](Sample& s) { s.grid[1][2] = 1; },
      [](Sample& s) { std::swap(s.row[0], s.row[1]); },
      [](Sample& s) { s.names[0] = ""; s.names[1] = "あ" + s.names[1]; },  // a text moves
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    // A fresh Sample for each change, so no difference can come from an earlier one.
    Sample s;
    changes[i](s);
    EXPECT_NE(member_access::hash(s), base) << "change " << i;
  }
}

TEST(StateAccess, TheGameStateDumpHasEveryMemberAndTheTickInterval) {
  auto g = std::make_unique<GameState>();
  g->tickInterval = 50;
  g->memberName[0] = "ゆうしゃ";
  const auto j = nlohmann::json::parse(dumpStateJson(*g));
  EXPECT_EQ(j["tickInterval"], 50);
  EXPECT_EQ(j["memberName"][0], "ゆうしゃ");
  // A dumped array has all its elements, here 3.
  EXPECT_EQ(j["walkTicks"].size(), 3u);
  std::string error;
  MemberValue v;
  ASSERT_TRUE(getMember(*g, path("memberName[0]"), v, error));
  EXPECT_TRUE(v.isText);
  // shown() puts quotes around a text, so the expected string has them as well.
  EXPECT_EQ(v.shown(), "\"ゆうしゃ\"");
}

}  // namespace
}  // namespace lv
