// JSON text through nlohmann-json, as the runner's dumps and the sound log
// write it: compact, UTF-8 kept as it is (bytes that are no UTF-8 become
// U+FFFD), whole numbers without a fraction, fractions the shortest way that
// reads back the same.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace lv {

using Json = nlohmann::ordered_json;  // members keep the order they were added in

// The compact text of `value`; a fraction in it is written as nlohmann writes
// it (see jsonObjectText).
std::string jsonDump(const Json& value);
// The compact text of an object whose members' values are numbers, texts,
// booleans, null or arrays without fractions. A member that is a fraction is
// written the shortest way (std::to_chars): nlohmann's Grisu2 may give 17
// digits where 16 read back the same (306.89634146341467 for
// 306.8963414634147), and the state dumps keep the text they always had.
std::string jsonObjectText(const Json& object);
// A number: whole values as integers, others as fractions, NaN and infinity
// as null.
Json jsonNumber(double value);
// The text of a number as jsonObjectText writes a member.
std::string numberText(double value);

}  // namespace lv
