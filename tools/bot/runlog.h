// The run's record: run.json, one event a line (each with the tick and the
// game clock it happened at), and final.lvs, the state a replay of the key
// log must arrive at.
#pragma once
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/json_text.h"

namespace lv {
struct GameState;
}

namespace bot {

class Driver;

// The party's fields of an event: map, gold, levels, HP, the bag, the statues.
lv::Json partyJson(const lv::GameState& g);
// The game-clock seconds from `from` to `to`, to the millisecond the clock keeps.
inline double clockSpan(double from, double to) { return std::round((to - from) * 1000) / 1000; }
// `fields` with the members of `more` after its own.
lv::Json joined(lv::Json fields, const lv::Json& more);

class RunLog {
 public:
  RunLog(const Driver& d, const std::filesystem::path& file);
  // One line: {"event":kind,"tick":..,"clock":..} and the members of `fields`.
  void event(const std::string& kind, const lv::Json& fields);

 private:
  const Driver& d_;
  std::ofstream out_;
};

// final.lvs: the end state as runner expectations.
void writeFinalChecks(const lv::GameState& g, const std::filesystem::path& file);

}  // namespace bot
