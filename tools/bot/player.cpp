#include "player.h"

#include <algorithm>
#include <cstdio>

#include "battle.h"
#include "party.h"
#include "policy.h"
#include "runlog.h"
#include "shop.h"

namespace bot {

Player::Player(Driver& d, std::filesystem::path out, QuizBook quiz)
    : d_(d), g_(d.state()), out_(std::move(out)), quiz_(std::move(quiz)), route_(storyRoute()),
      log_(d, out_ / "run.json") {
  // The route says where its doors lead; what the bot walks through later
  // overrides it.
  for (std::size_t k = 0; k + 1 < route_.size(); ++k)
    if (route_[k].act == Act::Step && route_[k + 1].map != route_[k].map)
      doors_.emplace(std::make_pair(route_[k].map, route_[k].slot), route_[k + 1].map);
}

void Player::milestone(const std::string& name) {
  char file[32];
  std::snprintf(file, sizeof file, "m%03zu.png", next_);
  const bool shot = d_.shot((out_ / file).string());
  event("milestone", joined({{"name", name}, {"shot", shot ? file : ""}}, partyJson(g_)));
}

void Player::watchBattle() {
  const bool commandScreens =
      mode() == 3 && (g_.menuScreen == 15 || g_.menuScreen == 17 || g_.menuScreen == 21 || g_.menuScreen == 2);
  // Faster foes move before the first command screen, and can end a battle
  // before it shows: a sprite on the move or a battle step counts as a battle too
  // (the quiz's and the elevator's timed steps are not).
  const bool battleMotion =
      mode() == 9 || (mode() == 8 && static_cast<int>(g_.battleStep) > static_cast<int>(lv::Step::ElevatorArrives));
  if (!inBattle_ && (commandScreens || battleMotion)) {
    inBattle_ = true;
    battle_ = Battle{d_.ticks(), d_.clockSeconds(), g_.battleNo, g_.mapNo, 0, "", partyExp(g_)};
    for (int e = 0; e < 5; ++e)
      if (!g_.foeName[e].empty() && g_.foeMaxHp[e] > 0)
        battle_.foes += (battle_.foes.empty() ? "" : ", ") + g_.foeName[e];
  }
  if (!inBattle_) return;
  if (g_.battleOutcome == 2) battleLost_ = true;
  const bool backOnField = mode() == 5;
  const bool atTitle = (mode() == 3 && g_.menuScreen == 5) || battleLost_;
  const bool ending = mode() == 7 || g_.quitRequested;
  if (!backOnField && !atTitle && !ending) return;
  inBattle_ = false;
  ++battles_;
  const bool lost = battleLost_ || atTitle;
  battleLost_ = false;
  if (!lost && !atTitle && battle_.kind != 0 && (backOnField || ending) && g_.battleOutcome == 1) {
    lastBossLevel_ = g_.level[0];
    // What the maps gave before the boss before this one is forgotten: a
    // stronger party gets more there now, and faster.
    earlierYields_ = yields_;
    yields_.clear();
  }
  const char* result = lost ? "lost" : ending ? "won" : g_.battleOutcome == 1 ? "won" : "escaped";
  const long won = lost ? 0 : std::max(0L, partyExp(g_) - battle_.exp);
  if (!lost && battle_.kind == 0 && g_.battleOutcome == 1) {
    MapYield& y = yields_[battle_.map];
    y.exp += won;
    ++y.wins;
  }
  event("battle", joined({{"kind", battle_.kind},
                          {"battleMap", battle_.map},
                          {"foes", battle_.foes},
                          {"turns", battle_.turns},
                          {"ticks", d_.ticks() - battle_.startTick},
                          {"seconds", clockSpan(battle_.startClock, d_.clockSeconds())},
                          {"result", result},
                          {"exp", won}},
                         partyJson(g_)));
  if (lost) {
    lastLostKind_ = battle_.kind;
    event("defeat", {{"kind", battle_.kind}, {"waypoint", next_}});
  }
}

int Player::play(long maxTicks, unsigned seed, const std::string& goal) {
  lv::Json start = {{"seed", seed}, {"goal", goal}};
  if (resumed_) start["development"] = "resumed from saves at waypoint " + std::to_string(saves_[0].waypoint);
  event("start", joined(std::move(start), partyJson(g_)));
  goal_ = goal;
  while (!g_.quitRequested && !goalReached_) {
    if (d_.ticks() >= maxTicks) {
      stopReason_ = "tick budget spent";
      break;
    }
    const std::array<int, 6> look{mode(), g_.sceneNo, g_.sceneStep, g_.serviceNo, g_.menuScreen,
                                  g_.playerX * 1000 + g_.playerY + g_.mapNo * 1000000};
    if (look == lastLook_) ++idle_;
    else idle_ = 0;
    lastLook_ = look;
    if (idle_ > 20000) {
      stopReason_ = "nothing changed for 20000 ticks";
      break;
    }
    if (!stopReason_.empty()) break;
    watchBattle();
    // The ticks of play on this map, walking and in random battles, for
    // what its battles give a tick.
    const bool playing = mode() == 5 || (inBattle_ && battle_.kind == 0);
    const int map = g_.mapNo;
    const long before = d_.ticks();
    step();
    if (playing) yields_[map].ticks += d_.ticks() - before;
    // The last victory goes on to the ending and the staff roll without a
    // field step to finish its waypoint: the staff roll's start marks it won,
    // the program's own exit marks the staff roll done.
    if (mode() == 7 && !endingSeen_) {
      endingSeen_ = true;
      next_ = route_.size() - 1;
      milestone(route_.back().milestone);
    }
  }
  if (g_.quitRequested) milestone("staff roll");
  const bool finished = g_.quitRequested || goalReached_;
  event("end", joined({{"finished", finished},
                       {"reason", stopReason_},
                       {"waypoint", next_},
                       {"waypoints", route_.size()},
                       {"defeats", defeats_},
                       {"battles", battles_},
                       {"keys", d_.keyPresses()},
                       {"mode", mode()},
                       {"menu", g_.menuScreen},
                       {"scene", g_.sceneNo},
                       {"service", g_.serviceNo},
                       {"sceneStep", g_.sceneStep},
                       {"x", g_.playerX},
                       {"y", g_.playerY}},
                      partyJson(g_)));
  // What a replay of keys.lvs must arrive at.
  writeFinalChecks(g_, out_ / "final.lvs");
  return finished ? 0 : 3;
}

void Player::step() {
  switch (mode()) {
    case 2: d_.press("Return"); return;
    case 3: onMenu(); return;
    case 5: onField(); return;
    case 4:
    case 6:
      // Scenes run on their own; one that waits for a key gets Enter.
      if (idle_ > 0 && idle_ % 40 == 0) d_.press("Return");
      else d_.tick();
      return;
    default: d_.tick(); return;  // transitions, timed waits, animations, the staff roll
  }
}

void Player::moveCursor(int current, int wanted, const char* less, const char* more) {
  if (current == wanted) d_.press("Return");
  else d_.press(current > wanted ? less : more);
}

void Player::onMenu() {
  switch (g_.menuScreen) {
    case 12:  // machine speed: the faster class, as the first start offers
      if (setupDowns_++ == 0) d_.press("Down");
      else d_.press("Return");
      return;
    case 23: d_.press("Return"); return;
    case 5: onLoadList(); return;
    case 16: {  // name entry: one letter, then accept
      static const char* const keys[] = {"Right", "Return", "Shift", "Left", "Return"};
      if (g_.nameMode == 2) d_.press("Return");
      else d_.press(keys[nameKeys_++ % 5]);
      return;
    }
    case 15: onBattleCommand(); return;
    case 17: onTarget(); return;
    case 21: onSpellList(); return;
    case 2: onBattleItems(); return;
    case 13: onShopMenu(); return;
    case 19: onShopGoods(); return;
    case 14: onSellList(); return;
    case 11: {  // the warp statue's destinations
      const Waypoint& w = route_[std::min(next_, route_.size() - 1)];
      if (g_.warpCursor == w.choice) {
        intent_ = Intent::None;
        acted_ = true;
      }
      moveCursor(g_.warpCursor, w.choice, "Up", "Down");
      return;
    }
    case 3:
      if ((intent_ == Intent::Items && !fromBag_.empty()) || intent_ == Intent::Warp) {
        const int wanted = intent_ == Intent::Warp ? kWarpStatue : fromBag_.front().first;
        const int at = bagSlotOf(g_, wanted);
        if (at >= 0 && intent_ == Intent::Items && ++bagPresses_ > 60) {  // refused: nobody needs it
          bagPresses_ = 0;
          fromBag_.pop_front();
          return;
        }
        if (at < 0 && intent_ == Intent::Warp) {
          intent_ = Intent::None;
          d_.press("Shift");
          return;
        }
        if (at < 0) {  // not in the bag (any more): forget it
          fromBag_.pop_front();
          return;
        }
        if (g_.itemPage != at / 10) d_.press(g_.itemPage > at / 10 ? "Left" : "Right");
        else moveCursor(g_.itemRow, at % 10, "Up", "Down");
      } else {
        intent_ = Intent::None;
        d_.press("Shift");
      }
      return;
    case 20: onQuiz(); return;
    case 10: {
      // A port: at the first one shopping, the boat, lodging; at the second the boat, lodging.
      const int first = g_.serviceSet == 0 ? 1 : 0;
      if (portDone_) {  // back from the port's shop
        portDone_ = false;
        d_.press("Shift");
      } else if (resting_ && !returning_) {
        moveCursor(g_.serviceCursor, first + 1, "Up", "Down");
      } else if (shopping_) {
        moveCursor(g_.serviceCursor, 0, "Up", "Down");
      } else {
        moveCursor(g_.serviceCursor, first, "Up", "Down");
      }
      return;
    }
    case 18: {  // an elevator's floors: the row a trip chose, else the waypoint's
      const Waypoint& w = route_[std::min(next_, route_.size() - 1)];
      const int row = elevatorFloor_ >= 0 ? elevatorFloor_ : w.choice >= 0 ? w.choice : g_.floorCursor;
      if (g_.floorCursor == row) elevatorFloor_ = -1;
      moveCursor(g_.floorCursor, row, "Up", "Down");
      return;
    }
    case 1:
      switch (intent_) {
        case Intent::Save: moveCursor(g_.commandCursor, 4, "Up", "Down"); return;
        case Intent::Art:
        case Intent::Heal: moveCursor(g_.commandCursor, 1, "Up", "Down"); return;
        case Intent::Warp:
        case Intent::Items: moveCursor(g_.commandCursor, 0, "Up", "Down"); return;
        case Intent::None: d_.press("Shift"); return;
      }
      return;
    case 4:
      if (intent_ == Intent::Art) moveCursor(g_.magicTypeCursor, 1, "Up", "Down");
      else if (intent_ == Intent::Heal) moveCursor(g_.magicTypeCursor, 0, "Up", "Down");
      else d_.press("Shift");
      return;
    case 8:
    case 9:
      if (intent_ == Intent::Items && !fromBag_.empty()) {
        const int who = fromBag_.front().second;
        if (g_.whoCursor == who) {
          d_.press("Return");
          const int id = std::clamp(fromBag_.front().first, 0, 63);
          event(g_.itemKind[id] >= 3 ? "equip" : "use", {{"item", g_.itemName[id]}, {"member", who}});
          fromBag_.pop_front();
          bagPresses_ = 0;
          if (fromBag_.empty()) intent_ = Intent::None;
        } else {
          d_.press(g_.whoCursor > who ? "Up" : "Down");
        }
        return;
      }
      if ((intent_ == Intent::Art || intent_ == Intent::Heal) && ++whoPresses_ > 12) {
        // The member cannot be chosen (fallen, silenced, out of MP): give up.
        intent_ = Intent::None;
        healBlockedUntil_ = d_.ticks() + 3000;
        d_.press("Shift");
        return;
      }
      if (intent_ == Intent::Art || intent_ == Intent::Heal) {
        const int who = (intent_ == Intent::Heal && g_.menuScreen == 8) ? intentTarget_ : intentMember_;
        const bool last = g_.whoCursor == who && (intent_ == Intent::Art || g_.menuScreen == 8);
        moveCursor(g_.whoCursor, who, "Up", "Down");
        if (last) intent_ = Intent::None;
      } else {
        d_.press("Shift");
      }
      return;
    case 22:
      if (intent_ == Intent::Heal) moveCursor(g_.spellCursor, intentSpell_, "Up", "Down");
      else d_.press("Shift");
      return;
    case 7: onSaveList(); return;
    default:
      d_.press("Shift");  // a list the bot has no use for: close it
      return;
  }
}

void Player::onBattleCommand() {
  ++battle_.turns;
  const BattleChoice c = chooseCommand(g_, spellRefused_, itemRefused_, stranded());
  battleSpell_ = c.spell;
  battleItem_ = c.item;
  if (c.command != 3) battleTarget_ = c.target;  // (a run has no target)
  spellRefused_ = false;
  itemRefused_ = false;
  static const char* const keyOf[] = {"", "Up", "Right", "Down", "Left"};
  if (g_.battleCommand != c.command) d_.press(keyOf[c.command]);
  if (g_.menuScreen == 15) d_.press("Return");
}

void Player::onBattleItems() {
  if (battleItem_ < 0) {
    d_.press("Shift");
    return;
  }
  if (g_.itemPage != battleItem_ / 10) {
    d_.press(g_.itemPage > battleItem_ / 10 ? "Left" : "Right");
    return;
  }
  if (g_.itemRow != battleItem_ % 10) {
    d_.press(g_.itemRow > battleItem_ % 10 ? "Up" : "Down");
    return;
  }
  d_.press("Return");
  if (mode() == 3 && g_.menuScreen == 2) {  // refused: back to the cross
    itemRefused_ = true;
    battleItem_ = -1;
    d_.press("Shift");
  }
}

void Player::onTarget() {
  if (g_.targetCursor == battleTarget_) {
    d_.press("Return");
    return;
  }
  const int before = g_.targetCursor;
  d_.press(g_.targetCursor > battleTarget_ ? "Left" : "Right");
  if (g_.targetCursor == before) d_.press("Return");  // that one cannot be chosen: take this one
}

void Player::onSpellList() {
  if (battleSpell_ < 0) {
    d_.press("Shift");
    return;
  }
  if (g_.spellCursor != battleSpell_) {
    d_.press(g_.spellCursor > battleSpell_ ? "Up" : "Down");
    return;
  }
  d_.press("Return");
  if (mode() == 3 && g_.menuScreen == 21) {  // refused: back to the cross and fight
    spellRefused_ = true;
    battleSpell_ = -1;
    d_.press("Shift");
  }
}

void Player::onQuiz() { moveCursor(g_.answerCursor, quizBar(g_, quiz_), "Up", "Down"); }

}  // namespace bot
