// JSON text through nlohmann-json, as the runner's dumps and the sound log
// write it: compact, UTF-8 kept as it is (bytes that are no UTF-8 become
// U+FFFD), whole numbers without a fraction.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace lv {

using Json = nlohmann::ordered_json;  // members keep the order they were added in

// The compact text of `value`.
std::string jsonDump(const Json& value);
// A number: whole values as integers, others the shortest way that reads
// back the same, NaN and infinity as null.
Json jsonNumber(double value);
// Appends `text` (UTF-8) as a JSON string literal.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace lv
