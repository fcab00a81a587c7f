#include "platform/json_text.h"

#include <cmath>
#include <cstdint>

namespace lv {

Json jsonNumber(double value) {
  if (!std::isfinite(value)) return nullptr;
  // Whole numbers within the exact range of a double print without a fraction.
  if (value == std::floor(value) && std::fabs(value) < 9007199254740992.0) return static_cast<std::int64_t>(value);
  return value;
}

std::string jsonText(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace lv
