#include "platform/json_text.h"

#include <cmath>
#include <cstdint>

namespace lv {

std::string jsonDump(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json jsonNumber(double value) {
  if (!std::isfinite(value)) return nullptr;
  constexpr double kExact = 9007199254740992.0;  // 2^53: every whole double below is an integer exactly
  if (value == std::trunc(value) && std::fabs(value) < kExact) return static_cast<std::int64_t>(value);
  return value;
}

void appendJsonString(std::string& out, std::string_view text) { out += jsonDump(Json(text)); }

}  // namespace lv
