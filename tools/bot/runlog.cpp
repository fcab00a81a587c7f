#include "runlog.h"

#include <algorithm>
#include <sstream>

#include "core/game_state.h"
#include "driver.h"
#include "platform/json_text.h"

namespace bot {

std::string jsonText(const std::string& s) {
  std::string out;
  lv::appendJsonString(out, s);
  return out;
}

std::string partyJson(const lv::GameState& g) {
  std::ostringstream o;
  const int party = std::max(1, g.partySize);
  o << "\"map\":" << g.mapNo << ",\"gold\":" << g.gold << ",\"partySize\":" << g.partySize << ",\"levels\":[";
  for (int m = 0; m < party; ++m) o << (m ? "," : "") << g.level[m];
  o << "],\"hp\":[";
  for (int m = 0; m < party; ++m) o << (m ? "," : "") << g.hp[m];
  o << "],\"maxHp\":[";
  for (int m = 0; m < party; ++m) o << (m ? "," : "") << g.maxHp[m];
  o << "],\"items\":[";
  bool first = true;
  for (int i = 0; i < 40; ++i) {
    const int id = g.inventory[i];
    if (id <= 0 || id > 64) continue;
    o << (first ? "" : ",") << jsonText(g.itemName[id]);
    first = false;
  }
  o << "],\"statues\":" << g.goldStatues;
  return o.str();
}

RunLog::RunLog(const Driver& d, const std::filesystem::path& file) : d_(d), out_(file, std::ios::trunc) {}

void RunLog::event(const std::string& kind, const std::string& fields) {
  out_ << "{\"event\":" << jsonText(kind) << ",\"tick\":" << d_.ticks() << ",\"clock\":" << d_.clockSeconds()
       << (fields.empty() ? "" : ",") << fields << "}\n";
  out_.flush();
}

void writeFinalChecks(const lv::GameState& g, const std::filesystem::path& file) {
  std::ofstream check(file, std::ios::trunc);
  check << "expect quitRequested == " << (g.quitRequested ? "true" : "false") << "\n"
        << "expect gameMode == " << static_cast<int>(g.gameMode) << "\nexpect mapNo == " << g.mapNo << "\n"
        << "expect playerX == " << g.playerX << "\nexpect playerY == " << g.playerY << "\n"
        << "expect gold == " << g.gold << "\nexpect level[0] == " << g.level[0] << "\n"
        << "expect exp[0] == " << g.exp[0] << "\nexpect goldStatues == " << g.goldStatues << "\n";
}

}  // namespace bot
