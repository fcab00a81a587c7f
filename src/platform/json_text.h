// JSON for the state dump, the runner's messages and the sound log, written
// by nlohmann-json.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace lv {

// Objects keep their members in the order they were added.
using Json = nlohmann::ordered_json;

// A number as JSON: whole values as integers (3, not 3.0), NaN and infinity as null.
Json jsonNumber(double value);
// The compact text of `j`; bytes that are not UTF-8 are replaced, not refused.
std::string jsonText(const Json& j);

}  // namespace lv
