// Every listed member of a game state as text, to show that a key changed
// nothing and, when it did, which members.
#pragma once
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <utility>

#include "core/game_state.h"

namespace lv::test {

struct StateSnapshot {
  std::map<std::string, std::string> members;

  template <class T>
  static void add(std::string& out, const T& v) {
    if constexpr (std::is_arithmetic_v<T>) {
      out += std::to_string(v);
      out += ',';
    } else if constexpr (std::is_enum_v<T>) {
      add(out, static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
      out += v;
      out += '\0';
    } else if constexpr (requires { v.begin(); v.end(); }) {
      for (const auto& e : v) add(out, e);
    }
  }
  template <class T>
  void operator()(const char* name, T& v) {
    add(members[name], v);
  }

  static StateSnapshot of(GameState& g) {
    StateSnapshot s;
    g.members(s);
    return s;
  }

  // The names of the members that differ, blank-separated.
  std::string changedFrom(const StateSnapshot& before) const {
    std::string out;
    for (const auto& [name, value] : members) {
      auto it = before.members.find(name);
      if (it == before.members.end() || it->second != value) out += name + " ";
    }
    return out;
  }
};

}  // namespace lv::test
