// Small pieces of JSON writing shared by the state dump and the sound log.
#pragma once
#include <string>
#include <string_view>

namespace lv {

// Appends `text` (UTF-8) as a JSON string literal.
void appendJsonString(std::string& out, std::string_view text);
// Appends a number the shortest way that reads back the same (null for NaN or infinity).
void appendJsonNumber(std::string& out, double value);

}  // namespace lv
