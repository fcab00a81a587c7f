// The vocabulary the scene scripts are written in. A script is a flat table
// of one-tick steps (scene_engine.h) built with `script(...)` from single
// steps and runs of steps:
//
//   open<"castle1">, effect      the picture, revealed by an opening box
//   say<3, 8>, kwtt              one scenario line and the wait for a key
//   lines<3, 8, 19>              the same for each line 8..19 of page 3
//   closeShot                    message away, closing box, until it is done
//   cut<"roof4">                 a picture at once, no transition
//   all<music<"china">, open<"opening4">>   pieces run in one step
//
// Pieces that do not advance the step (music, sounds, assignments) are run
// together with one that does, or with `next`. Branches jump to a step of the
// same script named by the step itself (`when<cond, say<3, 22>>` goes to
// where line 3:22 is said), so inserting a step never breaks a jump.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "field/map_files.h"
#include "field/walking.h"
#include "core/mode_switch.h"
#include "field/key_wait.h"
#include "menus/party.h"
#include "presentation/transitions.h"
#include "presentation/screen_ops.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"
#include "presentation/text.h"
#include "story/scene_engine.h"

namespace lv::scenes {

// A file name as a template argument: open<"tent">.
template <std::size_t N>
struct Name {
  char text[N];
  constexpr Name(const char (&s)[N]) { std::copy_n(s, N, text); }  // NOLINT: implicit on purpose
};

using Cond = bool (*)(const GameState&);

// Whether an ending back to the field restarts the map's music.
constexpr bool kNoMusicRestart = false;

// --- Building a script --------------------------------------------------------

template <class T>
struct StepCount {
  static constexpr std::size_t value = 1;
};
template <std::size_t N>
struct StepCount<std::array<SceneStep, N>> {
  static constexpr std::size_t value = N;
};

// Joins single steps and runs of steps into one table.
template <class... P>
constexpr auto script(const P&... pieces) {
  std::array<SceneStep, (StepCount<P>::value + ...)> out{};
  std::size_t i = 0;
  auto add = [&](const auto& piece) {
    if constexpr (requires { piece.size(); }) {
      for (SceneStep s : piece) out[i++] = s;
    } else {
      out[i++] = piece;
    }
  };
  (add(pieces), ...);
  return out;
}

// --- Pieces that do not advance -----------------------------------------------

// A piece of music in a loop (the one playing stops first).
template <Name piece>
void music(GameState& g) {
  Midistop(g);
  Midiplay(g, std::string("midi\\") + piece.text + ".mid", 1);
}
// A piece played once.
template <Name piece>
void musicOnce(GameState& g) {
  Midistop(g);
  Midiplay(g, std::string("midi\\") + piece.text + ".mid", 0);
}
inline void stopMusic(GameState& g) { Midistop(g); }
template <Sound n>
void sound(GameState& g) {
  Soundpl(g, n);
}
// The message window cleared and put away.
inline void putAwayMessage(GameState& g) {
  clearSurface(g.msgbx);
  hideMessageWindow(g);
}
// A black picture behind the next lines (a shot without a picture).
inline void blackPicture(GameState& g) {
  g.buffer2.backColour = kBlack;
  clearSurface(g.buffer2);
}

// --- Steps --------------------------------------------------------------------

inline void next(GameState& g) { g.sceneStep += 1; }

// The pieces in order, as one step.
template <SceneStep... S>
void all(GameState& g) {
  (S(g), ...);
}

// The picture into buffer2 and an opening transition prepared (box, or iris
// with kind 3).
template <Name picture, int kind = 1>
void open(GameState& g) {
  grpl(g, std::string("graphic\\event\\") + picture.text + ".");
  画面エフェクト初期(g, kind);
}
inline void effect(GameState& g) { 画面エフェクト処理(g); }

template <Name picture>
void cut(GameState& g) {
  grpl2(g, std::string("graphic\\event\\") + picture.text + ".");
}

template <int page, int line>
void say(GameState& g) {
  showMessageWindow(g);
  Message(g, page, line);
}

// Message away and a closing box prepared.
inline void close(GameState& g) {
  Meser(g);
  hideMessageWindow(g);
  画面エフェクト初期(g, 2);
}

// --- Runs of steps ------------------------------------------------------------

template <int page, int from, int to>
constexpr auto lines = [] {
  static_assert(from <= to);
  return []<std::size_t... I>(std::index_sequence<I...>) {
    std::array<SceneStep, 2 * sizeof...(I)> out{};
    ((out[2 * I] = &say<page, from + static_cast<int>(I)>, out[2 * I + 1] = &kwtt), ...);
    return out;
  }(std::make_index_sequence<static_cast<std::size_t>(to - from + 1)>{});
}();

template <Name picture>
constexpr std::array<SceneStep, 2> shot = {open<picture>, effect};
constexpr std::array<SceneStep, 2> closeShot = {close, effect};

// --- Jumps --------------------------------------------------------------------

// Sets sceneStep to the first step of the running script that is `target`.
void jumpTo(GameState& g, SceneStep target);

template <SceneStep target>
void goTo(GameState& g) {
  jumpTo(g, target);
}
// To `target` when the condition holds, else on to the next step.
template <Cond cond, SceneStep target>
void when(GameState& g) {
  if (cond(g)) {
    jumpTo(g, target);
  } else {
    g.sceneStep += 1;
  }
}

// --- Endings ------------------------------------------------------------------

// Back to the field on the current map at start position `start`.
void backToField(GameState& g, int start, Facing facing, bool restartMusic);
template <int start, Facing facing, bool restartMusic = true>
void toField(GameState& g) {
  backToField(g, start, facing, restartMusic);
}
// Onto map `map` at start position `start`.
template <int map, int start, Facing facing, bool restartMusic = true>
void toMap(GameState& g) {
  loadMapSet(g, map);
  backToField(g, start, facing, restartMusic);
}
// Scripted battle k after a closing iris (the battle set-up follows it).
void startBattle(GameState& g, int k);
template <int k>
void battle(GameState& g) {
  startBattle(g, k);
}

// --- Story values: conditions and assignments ----------------------------------

template <int i, int v>
bool storyIs(const GameState& g) { return g.storyFlag[i] == v; }
template <int i, int v>
bool bossIs(const GameState& g) { return g.bossBeaten[i] == v; }
template <int i, int v>
bool switchIs(const GameState& g) { return g.mapSwitch[i] == v; }
template <int i, int v>
bool questIs(const GameState& g) { return g.questFlag[i] == v; }
template <int i, int v>
bool crystalIs(const GameState& g) { return g.crystalHeld[i] == v; }
template <int i, int v>
bool artIs(const GameState& g) { return g.artLearned[i] == v; }
template <int n>
bool partyAtLeast(const GameState& g) { return g.partySize >= n; }
template <int n>
bool statuesAtLeast(const GameState& g) { return g.goldStatues >= n; }
template <int n>
bool goldAtLeast(const GameState& g) { return g.gold >= n; }
template <Cond c>
bool no(const GameState& g) { return !c(g); }
template <Cond a, Cond b>
bool both(const GameState& g) { return a(g) && b(g); }

template <int i, int v>
void setStory(GameState& g) { g.storyFlag[i] = v; }
template <int i, int v>
void setBoss(GameState& g) { g.bossBeaten[i] = v; }
template <int i, int v>
void setSwitch(GameState& g) { g.mapSwitch[i] = v; }
template <int i, int v>
void setQuest(GameState& g) { g.questFlag[i] = v; }
template <int i, int v>
void setCrystal(GameState& g) { g.crystalHeld[i] = v; }
template <int i, int v>
void setArt(GameState& g) { g.artLearned[i] = v; }
inline void addStatue(GameState& g) { g.goldStatues += 1; }
// Pays n gold; the script has checked that the party has it.
template <int n>
void payGold(GameState& g) { g.gold -= n; }
// The lasting changes of the current map applied again after a switch.
inline void reapplyMap(GameState& g) { fin_prces(g); }

// --- Party operations -----------------------------------------------------------

// Every member present well, with full HP and MP.
bool partyHealthy(const GameState& g);
// The party-health check: a healthy party jumps to `healthy`; otherwise the
// healing sound, full recovery and on to the next step.
template <SceneStep healthy>
void healthCheck(GameState& g) {
  if (partyHealthy(g)) {
    jumpTo(g, healthy);
    return;
  }
  Soundpl(g, Sound::HpHeal);
  完全回復(g);
  g.sceneStep += 1;
}

// Companion k (1..3) joins as member k, at the level of the member before.
void companionJoins(GameState& g, int k);
template <int k>
void joins(GameState& g) {
  companionJoins(g, k);
}

// spellCount of member `member` (1..4): the learning slots its level reaches.
void 魔法範囲設定(GameState& g, int member);
// HP or MP of member number n (1..4) + a, capped at the maximum.
void HP回復実行(GameState& g, int n, int a);
// Restores `a` MP to member number `n`, up to the maximum.
void MP回復実行(GameState& g, int n, int a);

}  // namespace lv::scenes
