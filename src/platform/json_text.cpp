/*
 * Writes JSON text, sending fractional object members through std::to_chars and the rest through
 * nlohmann's dump.
 */
#include "platform/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace lv {

std::string jsonDump(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string jsonObjectText(const Json& object) {
  std::string out = "{";
  // get_ref throws when `object` is not a JSON object, so callers must pass one.
  for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
    if (out.size() > 1) out += ',';
    out += jsonDump(key);
    out += ':';
    out += value.is_number_float() ? numberText(value.get<double>()) : jsonDump(value);
  }
  out += '}';
  return out;
}

Json jsonNumber(double value) {
  if (!std::isfinite(value)) return nullptr;
  constexpr double kExact = 9007199254740992.0;  // 2^53: every whole double below is an integer exactly
  // 3.0 becomes 3 while 0.5 stays a fraction; the size limit also keeps the cast within int64
  // range.
  if (value == std::trunc(value) && std::fabs(value) < kExact) return static_cast<std::int64_t>(value);
  return value;
}

std::string numberText(double value) {
  const Json number = jsonNumber(value);
  if (!number.is_number_float()) return jsonDump(number);
  // The longest shortest-form double takes 24 characters, so 32 suffice. to_chars writes no NUL,
  // hence the string is built from `end`.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

}  // namespace lv
