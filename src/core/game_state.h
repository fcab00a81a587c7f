// The one record of game state. Each subsystem owns a group of members (its
// *_state.h); GameState joins the groups so that every operation reads and
// writes `g.member` directly. One GameState is one running game: tests run
// as many side by side as they like.
#pragma once
#include <cstdint>
#include <random>

#include "core/battle_state.h"
#include "core/data_state.h"
#include "core/field_state.h"
#include "core/fixed_texts.h"
#include "core/frame_state.h"
#include "core/party_state.h"
#include "core/menu_state.h"
#include "core/services_state.h"
#include "core/persistence_state.h"
#include "core/presentation_state.h"
#include "core/story_state.h"

namespace lv {

class Platform;

struct GameState : FrameState,
                   PartyState,
                   PresentationState,
                   FieldState,
                   StoryState,
                   MenuState,
                   ServicesState,
                   BattleState,
                   DataState,
                   PersistenceState {
  GameState() = default;
  GameState(const GameState&) = delete;  // surfaces are referenced by slot
  GameState& operator=(const GameState&) = delete;

  Platform* platform = nullptr;  // not owned
  std::mt19937 rng{1};
  FixedTexts texts;  // the code's words, from text\*.txt

  // A uniform value in [0, 1): the game's only source of chance.
  double rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); }

  // Visits every listed member of every group, in group order.
  template <class V>
  void members(V& v) {
    FrameState::members(v);
    PartyState::members(v);
    PresentationState::members(v);
    FieldState::members(v);
    StoryState::members(v);
    MenuState::members(v);
    ServicesState::members(v);
    BattleState::members(v);
    DataState::members(v);
    PersistenceState::members(v);
  }
};

}  // namespace lv
