// A battle on the recording platform: surfaces laid out, the home positions
// and speed tables of the game, a small enemy table, and a party of four at
// level 1. Effects are named "sN" after their number so tests can read
// which sound played.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "core/game_state.h"
#include "menus/party.h"
#include "app/main_loop.h"
#include "app/startup.h"
#include "presentation/surfaces.h"
#include "support/fake_platform.h"

namespace lv::test {

struct BattleFixture : ::testing::Test {
  FakePlatform platform;
  std::unique_ptr<GameState> game = std::make_unique<GameState>();
  GameState& g = *game;

  BattleFixture() {
    g.platform = &platform;
    layoutSurfaces(g);
    for (int n = 0; n <= 40; ++n) g.seFile[static_cast<std::size_t>(n)] = "s" + std::to_string(n);
    fillSpeedTables(g);
    constexpr int kHome[5][4] = {{78, 320, 351, 133}, {102, 385, 384, 25}, {127, 450, 478, 111},
                                 {193, 474, 543, 167}, {-10, -10, 441, 221}};
    for (int s = 0; s < 5; ++s) {
      for (int side = 0; side < 2; ++side) {
        g.battlePos[0][s][side] = kHome[s][2 * side];
        g.battlePos[1][s][side] = kHome[s][2 * side + 1];
      }
    }
    // Enemy 1 a small one; 2 a big one; 3 a boss that is immune.
    enemy(1, "スライム", 20, 20, 4, 10, 10, 32, 0, 1, 0);
    enemy(2, "大蛇", 80, 30, 8, 12, 40, 90, 0, 4, 0);
    enemy(3, "魔王", 500, 60, 20, 30, 0, 0, 12, 4, 1);
    g.partySize = 4;
    for (int m = 0; m < 4; ++m) {
      g.level[m] = 1;
      g.expToNext[m] = 50;
      g.memberName[m] = "M" + std::to_string(m);
    }
    能力設定(g);
    完全回復(g);
  }

  void enemy(int id, const std::string& name, int hp, int attack, int defense, int agility, int exp,
             int gold, int special, int scale, int immune) {
    const auto i = static_cast<std::size_t>(id);
    g.enemyName[i] = name;
    g.enemyHp[i] = hp;
    g.enemyAttack[i] = attack;
    g.enemyDefense[i] = defense;
    g.enemyAgility[i] = agility;
    g.enemyExp[i] = exp;
    g.enemyGold[i] = gold;
    g.enemySpecial[i] = special;
    g.enemyScale[i] = scale;
    g.enemyImmune[i] = immune;
  }

  // Formation 0 of every group holds `ids` (slot 0 first).
  void formation(std::vector<int> ids) {
    for (std::size_t grp = 0; grp <= 30; ++grp) {
      g.groupFormations[grp] = 1;
      for (std::size_t s = 0; s < 5; ++s) g.formation[s][0][grp] = s < ids.size() ? ids[s] : 0;
    }
  }

  // Ticks the game's mode handler until gameMode leaves `mode` (at most n).
  int ticksWhile(Mode mode, int n = 10000) {
    int t = 0;
    while (g.gameMode == mode && t < n) {
      total_Timer(g);
      ++t;
    }
    return t;
  }

  std::vector<int> soundsPlayed() {
    std::vector<int> out;
    for (const auto& c : platform.calls) {
      const std::string prefix = "effectPlay se\\s";
      if (c.rfind(prefix, 0) == 0) out.push_back(std::stoi(c.substr(prefix.size())));
    }
    platform.calls.clear();
    return out;
  }
};

}  // namespace lv::test
