#include "menus/service_scenes.h"

#include "battle/battle_end.h"
#include "field/map_files.h"
#include "field/walking.h"
#include "core/mode_switch.h"
#include "field/key_wait.h"
#include "menus/party.h"
#include "core/log_once.h"
#include "menus/inns_ports.h"
#include "menus/shops.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"
#include "presentation/text.h"

namespace lv {

namespace {

// A short message drawn like a sign's: white text and a cyan arrow.
void sayLikeASign(GameState& g, const std::string& text) {
  g.msgbx.visible = true;
  clearSurface(g.msgbx);
  Fprces(g, 0, 0, "Ｃ7" + text + "Ｃ4↓", 0);
}

// The next key returns to walking.
void keyBackToField(GameState& g) {
  g.keyWaitNext = AfterKey::ToMap;
  g.sceneStep += 1;
}

// Back on the field at a start position of the current map.
void backToField(GameState& g, Facing facing, int start, bool restartMusic) {
  if (restartMusic) f_bgm(g, g.mapNo);
  g.facing = facing;
  g.startIndex = start;
  mapdisp1(g);
}

// 32: what a chest held.
constexpr SceneStep kChest[] = {
    [](GameState& g) {
      if (g.chestResult == 1 || g.chestResult == 2) {
        Soundpl(g, Sound::Treasure);
        sayLikeASign(g, g.chestFindName + g.texts.chestFound);
        fin_prces(g);  // the chest is open now
        mapdisp2(g);
      } else {
        sayLikeASign(g, g.texts.chestFull);
      }
      keyBackToField(g);
    },
    [](GameState& g) { kwtt(g); },
};

// 30, 31: the castle's plates, two lines each: the one before the castle,
// and in the hall the plate of the room its door now leads to.
void plateLine(GameState& g, int line, AfterKey next) {
  g.msgbx.visible = true;
  Message(g, 3, line);
  g.keyWaitNext = next;
}
constexpr SceneStep kCastlePlate[] = {
    [](GameState& g) { plateLine(g, 0, AfterKey::NextStep); },
    [](GameState& g) { kwtt(g); },
    [](GameState& g) { plateLine(g, 1, AfterKey::ToMap); },
    [](GameState& g) { kwtt(g); },
};
constexpr SceneStep kRoomPlate[] = {
    [](GameState& g) { plateLine(g, 2 + 2 * g.mapSwitch[kCastleRoom], AfterKey::NextStep); },
    [](GameState& g) { kwtt(g); },
    [](GameState& g) { plateLine(g, 3 + 2 * g.mapSwitch[kCastleRoom], AfterKey::ToMap); },
    [](GameState& g) { kwtt(g); },
};

// 33: the tower will not let the hero in alone.
constexpr SceneStep kNoPartner[] = {
    [](GameState& g) {
      clearSurface(g.msgbx);
      g.msgbx.visible = true;
      Midistop(g);
      Message(g, 5, 36);
    },
    [](GameState& g) { kwtt(g); },
    [](GameState& g) {
      g.msgbx.visible = false;
      backToField(g, Facing::Down, 6, true);
    },
};

// 36, 37, 38: the sky tower's three switches, mapSwitch[6..8].
void flipSwitch(GameState& g, int which) {
  g.msgbx.visible = true;
  Soundpl(g, Sound::Locked);
  int& s = g.mapSwitch[static_cast<std::size_t>(which)];
  if (s == 0) {
    s = 1;
    Message(g, 14, 13);
  } else {
    s = 0;
    Message(g, 14, 14);
  }
  g.keyWaitNext = AfterKey::ToMap;
}
constexpr SceneStep kSwitch6[] = {[](GameState& g) { flipSwitch(g, 6); }, [](GameState& g) { kwtt(g); }};
constexpr SceneStep kSwitch7[] = {[](GameState& g) { flipSwitch(g, 7); }, [](GameState& g) { kwtt(g); }};
constexpr SceneStep kSwitch8[] = {[](GameState& g) { flipSwitch(g, 8); }, [](GameState& g) { kwtt(g); }};

// 39: the lighthouse timer powers the tower elevator.
constexpr SceneStep kPowerOn[] = {
    [](GameState& g) {
      g.msgbx.visible = true;
      Meser(g);
    },
    [](GameState& g) {
      g.mapSwitch[kTowerPower] = 1;
      Message(g, 14, 10);
      g.keyWaitNext = AfterKey::ToMap;
    },
    [](GameState& g) { kwtt(g); },
};

// 40: a floor whose switch does not work; back to the floor list.
constexpr SceneStep kFloorRefused[] = {
    [](GameState& g) {
      Soundpl(g, Sound::Buzzer);
      g.floor.visible = false;
      g.msgbx.visible = true;
      clearSurface(g.msgbx);
      Message(g, 15, 7);
    },
    [](GameState& g) { kwtt(g); },
    [](GameState& g) {
      g.msgbx.visible = false;
      g.floor.visible = true;
      g.sceneStep = 0;
      総合(g, Mode::Menu);  // the floor list (screen 18) is active again
    },
};

// 41: a night's rest at home.
constexpr SceneStep kRestAtHome[] = {
    [](GameState& g) {
      Midistop(g);
      Midiplay(g, "midi\\mytowns.mid", 0);
      完全回復(g);
      g.sceneStep += 1;
    },
    [](GameState& g) {
      if (g.bgmOpen) return;  // until the tune has ended
      g.sceneStep = 0;
      総合(g, Mode::Idle);
      backToField(g, Facing::Right, 1, true);
    },
};

}  // namespace

std::span<const SceneStep> serviceScript(int n) {
  switch (n) {
    case 0: return defeatScript();
    case 29: return victoryScript();
    case 30: return kCastlePlate;
    case 31: return kRoomPlate;
    case 32: return kChest;
    case 33: return kNoPartner;
    case 36: return kSwitch6;
    case 37: return kSwitch7;
    case 38: return kSwitch8;
    case 39: return kPowerOn;
    case 40: return kFloorRefused;
    case 41: return kRestAtHome;
    default:
      if (auto shop = shopScript(n); !shop.empty()) return shop;
      return innPortScript(n);
  }
}

void シナリオ処理2(GameState& g) {
  const auto script = serviceScript(g.serviceNo);
  if (script.empty()) {
    logOnce(g, "there is no service scene " + std::to_string(g.serviceNo));
    return;
  }
  const int step = g.sceneStep;
  if (step < 1 || step > static_cast<int>(script.size())) return;
  script[static_cast<std::size_t>(step - 1)](g);
}

}  // namespace lv
