#include "platform/state_access.h"

#include <cstdlib>

#include "core/game_state.h"

namespace lv {

std::string MemberValue::shown() const { return isText ? jsonDump(text) : numberText(number); }

bool parseMemberPath(std::string_view text, MemberPath& path, std::string& error) {
  path = {};
  std::size_t i = 0;
  while (i < text.size() && text[i] != '[') ++i;
  path.name = std::string(text.substr(0, i));
  if (path.name.empty()) {
    error = "\"" + std::string(text) + "\" names no member";
    return false;
  }
  while (i < text.size()) {
    const std::size_t close = text.find(']', i);
    if (text[i] != '[' || close == std::string_view::npos || close == i + 1) {
      error = "\"" + std::string(text) + "\" is not NAME or NAME[i][j]...";
      return false;
    }
    long index = 0;
    const char* b = text.data() + i + 1;
    const char* e = text.data() + close;
    const auto r = std::from_chars(b, e, index);
    if (r.ec != std::errc() || r.ptr != e) {
      error = "index \"" + std::string(b, e) + "\" in \"" + std::string(text) + "\" is not a number";
      return false;
    }
    path.indices.push_back(index);
    i = close + 1;
  }
  return true;
}

namespace member_access {

bool parseNumber(const std::string& text, double& out) {
  if (text == "true") return out = 1, true;
  if (text == "false") return out = 0, true;
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

bool evaluate(const MemberValue& member, std::string_view op, const std::string& value,
              bool& holds, std::string& error) {
  int order = 0;  // member <=> value
  if (member.isText) {
    order = member.text.compare(value);
  } else {
    double v = 0;
    if (!parseNumber(value, v)) {
      error = "\"" + value + "\" is not a number";
      return false;
    }
    order = member.number < v ? -1 : member.number > v ? 1 : 0;
  }
  if (op == "==") holds = order == 0;
  else if (op == "!=") holds = order != 0;
  else if (op == "<") holds = order < 0;
  else if (op == "<=") holds = order <= 0;
  else if (op == ">") holds = order > 0;
  else if (op == ">=") holds = order >= 0;
  else {
    error = "\"" + std::string(op) + "\" is not one of == != < <= > >=";
    return false;
  }
  return true;
}

}  // namespace member_access

bool getMember(GameState& g, const MemberPath& path, MemberValue& value, std::string& error) {
  return member_access::get(g, path, value, error);
}
bool setMember(GameState& g, const MemberPath& path, const std::string& value, std::string& error) {
  return member_access::set(g, path, value, error);
}
bool compareMember(GameState& g, const MemberPath& path, std::string_view op,
                   const std::string& value, bool& holds, std::string& error) {
  return member_access::compare(g, path, op, value, holds, error);
}

std::string StateDumper::dump(GameState& g) {
  member_access::writeJson(g, tree_);
  return jsonObjectText(tree_) + "\n";
}

std::string dumpStateJson(GameState& g) { return StateDumper().dump(g); }

std::uint64_t stateHash(GameState& g) { return member_access::hash(g); }

}  // namespace lv
