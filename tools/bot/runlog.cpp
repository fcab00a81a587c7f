/*
 * Turns the bot's run into text: JSON lines appended as events happen, and a separate list of
 * expect lines for the end state. The driver supplies each event's tick and clock when it is
 * logged, so callers pass just their own fields.
 */
#include "runlog.h"

#include <algorithm>

#include "core/game_state.h"
#include "driver.h"
#include "platform/json_text.h"

namespace bot {

lv::Json partyJson(const lv::GameState& g) {
  // A partySize of 0 still lists member 0, though the partySize field below reports the raw 0.
  const int party = std::max(1, g.partySize);
  lv::Json levels = lv::Json::array(), hp = lv::Json::array(), maxHp = lv::Json::array(), items = lv::Json::array();
  for (int m = 0; m < party; ++m) {
    levels.push_back(g.level[m]);
    hp.push_back(g.hp[m]);
    maxHp.push_back(g.maxHp[m]);
  }
  for (int i = 0; i < 40; ++i) {
    const int id = g.inventory[i];
    // Empty slots are skipped, so positions here are not bag slots; duplicates stay, one entry
    // each.
    if (id > 0 && id <= 64) items.push_back(g.itemName[id]);
  }
  return {{"map", g.mapNo}, {"gold", g.gold},   {"partySize", g.partySize}, {"levels", levels},
          {"hp", hp},       {"maxHp", maxHp}, {"items", items},           {"statues", g.goldStatues}};
}

lv::Json joined(lv::Json fields, const lv::Json& more) {
  fields.update(more);
  return fields;
}

// Keeps a reference, so the driver must outlive the log; an existing file is emptied.
RunLog::RunLog(const Driver& d, const std::filesystem::path& file) : d_(d), out_(file, std::ios::trunc) {}

void RunLog::event(const std::string& kind, const lv::Json& fields) {
  lv::Json line = {{"event", kind}, {"tick", d_.ticks()}, {"clock", d_.clockSeconds()}};
  out_ << lv::jsonObjectText(joined(std::move(line), fields)) << "\n";
  // Flushed per event, so a run that dies keeps its earlier lines.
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
