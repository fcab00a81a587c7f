// The game state's members by name, over the `members(visitor)` listing:
// read, assign, compare, dump and hash them as the headless runner needs.
//
// A member path is a member's name with one index per array level:
// "gameMode", "hp[0]", "tileMap[9][12]". Members are numbers (int,
// std::int32_t, double, bool), texts (std::string, UTF-8) and nested
// std::arrays of these.
#pragma once
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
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
// The whole state as one flat JSON object keyed by member name, a line of text.
std::string dumpStateJson(GameState& g);
// The same for one game dumped again and again: keeps the JSON between dumps
// and only overwrites its values.
class StateDumper {
 public:
  std::string dump(GameState& g);

 private:
  Json tree_ = Json::object();
};
// A hash of every member's value, without writing them out: what the trace
// keeps of the state after each tick.
std::uint64_t stateHash(GameState& g);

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

// Writes the members' values into a JSON object, in their order. The first
// time it adds the members; on an object it wrote before it only overwrites
// the values in place, so a dump every tick allocates little but its text.
struct JsonWriter {
  Json::object_t& members;
  std::size_t next = 0;

  template <class T>
  void operator()(const char* name, T& m) {
    if (next == members.size()) members.emplace_back(name, nullptr);
    put((members.begin() + static_cast<std::ptrdiff_t>(next++))->second, m);
  }
  template <class T>
  static void put(Json& j, T& m) {
    if constexpr (IsStdArray<T>::value) {
      static_assert(!std::is_floating_point_v<typename T::value_type>,
                    "an array of fractions would be written by nlohmann's Grisu2 (see jsonObjectText)");
      if (!j.is_array()) j = Json::array();
      auto& elements = j.get_ref<Json::array_t&>();
      elements.resize(m.size());
      for (std::size_t i = 0; i < m.size(); ++i) put(elements[i], m[i]);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (j.is_string()) j.get_ref<std::string&>() = m;
      else j = m;
    } else if constexpr (std::is_same_v<T, bool>) {
      j = m;
    } else if constexpr (std::is_enum_v<T>) {
      j = static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(m));
    } else if constexpr (std::is_integral_v<T>) {
      j = static_cast<std::int64_t>(m);
    } else {
      static_assert(std::is_floating_point_v<T>, "members are numbers, texts or arrays of them");
      j = jsonNumber(m);
    }
  }
};

struct Counter {
  std::size_t count = 0;
  template <class T>
  void operator()(const char*, T&) {
    ++count;
  }
};

// Mixes every value into a 64-bit hash, a word at a time (FNV-1a's step on
// whole words, then a shift so high bits reach low ones). Each step is a
// bijection of the hash, so two states that differ in one number never hash
// the same.
struct Hasher {
  std::uint64_t hash = 0xCBF29CE484222325ull;

  void word(std::uint64_t w) {
    hash = (hash ^ w) * 0x100000001B3ull;
    hash ^= hash >> 29;
  }
  template <class T>
  void operator()(const char*, T& m) {
    value(m);
  }
  template <class T>
  void value(T& m) {
    if constexpr (IsStdArray<T>::value) {
      for (auto& element : m) value(element);
    } else if constexpr (std::is_same_v<T, std::string>) {
      word(m.size());
      for (std::size_t i = 0; i < m.size(); i += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, m.data() + i, std::min<std::size_t>(8, m.size() - i));
        word(w);
      }
    } else if constexpr (std::is_enum_v<T>) {
      word(static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(m))));
    } else if constexpr (std::is_floating_point_v<T>) {
      const double d = m;
      std::uint64_t bits = 0;
      std::memcpy(&bits, &d, sizeof bits);
      word(bits);
    } else {
      static_assert(std::is_arithmetic_v<T>, "members are numbers, texts or arrays of them");
      word(static_cast<std::uint64_t>(static_cast<std::int64_t>(m)));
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
// The members' values into `tree`, an object this wrote before or an empty one.
template <class State>
void writeJson(State& s, Json& tree) {
  if (!tree.is_object()) tree = Json::object();
  auto& members = tree.get_ref<Json::object_t&>();
  if (members.empty()) {
    // The members sit in one vector whose keys are const: growing it would
    // copy every value written so far, so it gets room for all of them first.
    Counter c;
    s.members(c);
    members.reserve(c.count);
  }
  JsonWriter writer{members};
  s.members(writer);
}
template <class State>
Json toJson(State& s) {
  Json tree = Json::object();
  writeJson(s, tree);
  return tree;
}
template <class State>
std::uint64_t hash(State& s) {
  Hasher h;
  s.members(h);
  return h.hash;
}

}  // namespace member_access
}  // namespace lv
