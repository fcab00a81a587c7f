// The run's record: run.json, one event a line (each with the tick and the
// game clock it happened at), and final.lvs, the state a replay of the key
// log must arrive at.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

namespace lv {
struct GameState;
}

namespace bot {

class Driver;

// `s` as a JSON string, quotes included.
std::string jsonText(const std::string& s);
// The party's fields of an event: map, gold, levels, HP, the bag, the statues.
std::string partyJson(const lv::GameState& g);

class RunLog {
 public:
  RunLog(const Driver& d, const std::filesystem::path& file);
  // One line: {"event":kind,"tick":..,"clock":..,fields}; `fields` is
  // comma-separated JSON members or empty.
  void event(const std::string& kind, const std::string& fields);

 private:
  const Driver& d_;
  std::ofstream out_;
};

// final.lvs: the end state as runner expectations.
void writeFinalChecks(const lv::GameState& g, const std::filesystem::path& file);

}  // namespace bot
