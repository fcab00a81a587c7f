// The game state's members by name, over the `members(visitor)` listing:
// read, assign, compare and dump them as the headless runner needs.
//
// A member path is a member's name with one index per array level:
// "gameMode", "hp[0]", "tileMap[9][12]". Members are numbers (int,
// std::int32_t, double, bool), texts (std::string, UTF-8) and nested
// std::arrays of these.
#pragma once
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <utility>
#include <vector>

#include "platform/json_text.h"

namespace lv {

struct GameState;

struct MemberPath {
  std::string name;
  std::vector<long> indices;
};

// A member's value: a number, or a text for string members.
struct MemberValue {
  bool isText = false;
  double number = 0;
  std::string text;
  std::string shown() const;  // as a message shows it
};

bool parseMemberPath(std::string_view text, MemberPath& path, std::string& error);

// For GameState (the runner's use):
bool getMember(GameState& g, const MemberPath& path, MemberValue& value, std::string& error);
bool setMember(GameState& g, const MemberPath& path, const std::string& value, std::string& error);
// Evaluates `member OP value`, OP one of == != < <= > >=; texts compare as
// texts, numbers as numbers.
bool compareMember(GameState& g, const MemberPath& path, std::string_view op,
                   const std::string& value, bool& holds, std::string& error);
// The whole state as one flat JSON object keyed by member name.
std::string dumpStateJson(GameState& g);

// The same over any record with a members(visitor) listing.
namespace member_access {

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

bool parseNumber(const std::string& text, double& out);
bool evaluate(const MemberValue& member, std::string_view op, const std::string& value,
              bool& holds, std::string& error);

// Finds one member by path and hands the element it names to `act`.
template <class Act>
struct Finder {
  const MemberPath& path;
  Act& act;
  std::string& error;
  bool found = false;
  bool ok = false;

  template <class T>
  void operator()(const char* name, T& member) {
    if (found || path.name != name) return;
    found = true;
    ok = walk(member, 0);
  }

  template <class T>
  bool walk(T& m, std::size_t depth) {
    if constexpr (IsStdArray<T>::value) {
      if (depth == path.indices.size()) {
        error = path.name + " is an array: give " +
                std::to_string(depth + 1) + (depth ? " indexes" : " index");
        return false;
      }
      const long i = path.indices[depth];
      if (i < 0 || static_cast<std::size_t>(i) >= m.size()) {
        error = "index " + std::to_string(i) + " of " + path.name + " is outside 0.." +
                std::to_string(m.size() - 1);
        return false;
      }
      return walk(m[static_cast<std::size_t>(i)], depth + 1);
    } else {
      if (depth != path.indices.size()) {
        error = path.name + " has " + std::to_string(depth) + " index levels, not " +
                std::to_string(path.indices.size());
        return false;
      }
      return act(m, error);
    }
  }
};

template <class State, class Act>
bool withMember(State& s, const MemberPath& path, Act& act, std::string& error) {
  Finder<Act> f{path, act, error};
  s.members(f);
  if (!f.found) {
    error = "no member named " + path.name;
    return false;
  }
  return f.ok;
}

struct Getter {
  MemberValue& out;
  template <class T>
  bool operator()(T& m, std::string&) {
    if constexpr (std::is_same_v<T, std::string>) {
      out.isText = true;
      out.text = m;
    } else if constexpr (std::is_enum_v<T>) {
      // The vocabulary's values show as the numbers they stand for.
      out.isText = false;
      out.number = static_cast<double>(static_cast<std::underlying_type_t<T>>(m));
    } else {
      static_assert(std::is_arithmetic_v<T>, "members are numbers, texts or arrays of them");
      out.isText = false;
      out.number = static_cast<double>(m);
    }
    return true;
  }
};

struct Setter {
  const std::string& value;
  template <class T>
  bool operator()(T& m, std::string& error) {
    if constexpr (std::is_same_v<T, std::string>) {
      m = value;
      return true;
    } else if constexpr (std::is_same_v<T, bool>) {
      if (value == "true" || value == "1" || value == "-1") m = true;
      else if (value == "false" || value == "0") m = false;
      else return error = "\"" + value + "\" is not true or false", false;
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> n{};
      if (!(*this)(n, error)) return false;
      m = static_cast<T>(n);
      return true;
    } else {
      static_assert(std::is_arithmetic_v<T>, "members are numbers, texts or arrays of them");
      double d = 0;
      if (!parseNumber(value, d)) return error = "\"" + value + "\" is not a number", false;
      if constexpr (std::is_integral_v<T>) {
        if (d != std::floor(d)) return error = "\"" + value + "\" is not a whole number", false;
        if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
            d > static_cast<double>(std::numeric_limits<T>::max()))
          return error = "\"" + value + "\" is out of range", false;
      }
      m = static_cast<T>(d);
      return true;
    }
  }
};

struct Dumper {
  std::string& out;
  bool first = true;
  std::vector<std::string> names;

  template <class T>
  void operator()(const char* name, T& m) {
    out += first ? "" : ",";
    first = false;
    names.emplace_back(name);
    appendJsonString(out, name);
    out += ':';
    value(m);
  }
  template <class T>
  void value(T& m) {
    if constexpr (IsStdArray<T>::value) {
      out += '[';
      for (std::size_t i = 0; i < m.size(); ++i) {
        if (i) out += ',';
        value(m[i]);
      }
      out += ']';
    } else if constexpr (std::is_same_v<T, std::string>) {
      appendJsonString(out, m);
    } else if constexpr (std::is_same_v<T, bool>) {
      out += m ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
      appendJsonNumber(out, static_cast<double>(static_cast<std::underlying_type_t<T>>(m)));
    } else {
      static_assert(std::is_arithmetic_v<T>, "members are numbers, texts or arrays of them");
      appendJsonNumber(out, static_cast<double>(m));
    }
  }
};

template <class State>
bool get(State& s, const MemberPath& path, MemberValue& value, std::string& error) {
  Getter g{value};
  return withMember(s, path, g, error);
}
template <class State>
bool set(State& s, const MemberPath& path, const std::string& value, std::string& error) {
  Setter st{value};
  return withMember(s, path, st, error);
}
template <class State>
bool compare(State& s, const MemberPath& path, std::string_view op, const std::string& value,
             bool& holds, std::string& error) {
  MemberValue v;
  return get(s, path, v, error) && evaluate(v, op, value, holds, error);
}
// The object's text without the closing brace, so a caller can add members.
template <class State>
std::string dumpOpen(State& s, std::vector<std::string>* names = nullptr) {
  std::string out = "{";
  Dumper d{out, true, {}};
  s.members(d);
  if (names) *names = std::move(d.names);
  return out;
}

}  // namespace member_access
}  // namespace lv
