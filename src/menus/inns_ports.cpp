#include "menus/inns_ports.h"

#include <algorithm>

#include "field/map_files.h"
#include "field/walking.h"
#include "core/mode_switch.h"
#include "field/key_wait.h"
#include "menus/party.h"
#include "presentation/transitions.h"
#include "menus/cursor.h"
#include "menus/shops.h"
#include "menus/windows.h"
#include "presentation/screen_ops.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"
#include "presentation/text.h"

namespace lv {

namespace {

constexpr int kFirstPort = 6, kSecondPort = 9;  // their exit codes
constexpr int kLodging = 256, kBoatFare = 160;  // per member

// A night's stay: the price per member, its lines, the tune played once,
// the exit code after the night and the start position when it cannot be paid.
struct Inn {
  int scene, price;
  int pricePage, priceLine, poorPage, poorLine;
  const char* music;
  int exitCode, poorStart;
};
constexpr Inn kInns[] = {
    {9, 128, 5, 87, 5, 88, "midi\\chinan.mid", 11, 1},
    {27, 450, 14, 36, 14, 37, "midi\\skytowns.mid", 10, 2},
};
const Inn& innOf(const GameState& g) { return g.serviceNo == 27 ? kInns[1] : kInns[0]; }

int cost(const GameState& g, int perMember) { return perMember * g.partySize; }
bool secondPort(const GameState& g) { return g.serviceNo == 21 || g.serviceNo == 22; }

// Says the first port's line (page p1, line l1) or the second port's.
template <int p1, int l1, int p2, int l2>
void portLine(GameState& g) {
  if (secondPort(g)) {
    Message(g, p2, l2);
  } else {
    Message(g, p1, l1);
  }
}

void leaveBy(GameState& g, int exitCode) {
  総合(g, Mode::Idle);
  g.shopNo = exitCode;
  店を出る2(g);
}

// 9 and 27: the inns.
constexpr SceneStep kInn[] = {
    [](GameState& g) { openPicture(g, "graphic\\event\\inn."); },
    [](GameState& g) { 画面エフェクト処理(g); },
    [](GameState& g) {
      g.msgbx.visible = true;
      Message(g, innOf(g).pricePage, innOf(g).priceLine);
    },
    [](GameState& g) { kwtt(g); },
    [](GameState& g) { g.sceneStep = g.gold >= cost(g, innOf(g).price) ? 6 : 9; },
    [](GameState& g) {
      g.gold -= cost(g, innOf(g).price);
      完全回復(g);
      Midistop(g);
      Midiplay(g, innOf(g).music, 0);
      closeScene(g);
    },
    [](GameState& g) { 画面エフェクト処理(g); },
    [](GameState& g) {
      if (g.bgmOpen) return;  // until the tune has ended
      leaveBy(g, innOf(g).exitCode);
    },
    [](GameState& g) { Message(g, innOf(g).poorPage, innOf(g).poorLine); },
    [](GameState& g) { kwtt(g); },
    [](GameState& g) { closeScene(g); },
    [](GameState& g) { 画面エフェクト処理(g); },
    [](GameState& g) {
      総合(g, Mode::Idle);
      g.facing = Facing::Down;
      g.startIndex = innOf(g).poorStart;
      mapdisp1(g);  // the map's music keeps playing
    },
};

// 14 and 19: a port's greeting with its prices, then its services (set 0
// the first port's three, set 1 the second port's two).
struct Port {
  const char* music;
  const char* picture;
  int page, line1, line2;
};
constexpr Port kPorts[] = {
    {"midi\\beachh.mid", "graphic\\event\\seahouse.", 7, 1, 2},
    {"midi\\port.mid", "graphic\\event\\port.", 8, 0, 1},
};
int portSet(const GameState& g) { return g.serviceNo == 19 ? 1 : 0; }
const Port& portOf(const GameState& g) { return kPorts[portSet(g)]; }

constexpr SceneStep kPortEntry[] = {
    [](GameState& g) {
      Midistop(g);
      Midiplay(g, portOf(g).music, 1);
      openPicture(g, portOf(g).picture);
    },
    [](GameState& g) { 画面エフェクト処理(g); },
    [](GameState& g) { sayFresh(g, portOf(g).page, portOf(g).line1); },
    [](GameState& g) { kwtt(g); },
    [](GameState& g) { Message(g, portOf(g).page, portOf(g).line2); },
    [](GameState& g) { kwtt(g); },
    [](GameState& g) {
      g.msgbx.visible = false;
      選択肢準備(g, portSet(g));
    },
};

// 16: the first port's goods.
constexpr SceneStep kPortShop[] = {
    [](GameState& g) { sayFresh(g, 7, 6); },
    [](GameState& g) { kwtt(g); },
    [](GameState& g) {
      g.msgbx.visible = false;
      総合(g, Mode::Idle);
      g.boughtFlag = 0;
      買うか売るか準備(g, kFirstPort);
    },
};

// 20: leaving the second port.
constexpr SceneStep kSecondPortFarewell[] = {
    [](GameState& g) { closeScene(g); },
    [](GameState& g) { 画面エフェクト処理(g); },
    [](GameState& g) { leaveBy(g, kSecondPort); },
};

// 17 and 21: a night at a port.
constexpr SceneStep kPortLodging[] = {
    [](GameState& g) {
      clearSurface(g.msgbx);
      g.msgbx.visible = true;
      if (g.gold >= cost(g, kLodging)) {
        Message(g, 7, 4);
      } else {
        g.sceneStep = 7;
      }
    },
    [](GameState& g) { kwtt(g); },
    [](GameState& g) {
      g.gold -= cost(g, kLodging);
      完全回復(g);
      Midistop(g);
      Midiplay(g, secondPort(g) ? "midi\\ports.mid" : "midi\\beachs.mid", 0);
      closeScene(g);
    },
    [](GameState& g) { 画面エフェクト処理(g); },
    [](GameState& g) {
      if (g.bgmOpen) return;
      leaveBy(g, secondPort(g) ? kSecondPort : kFirstPort);
    },
    [](GameState&) {},  // not reached
    portLine<7, 5, 8, 2>,
    [](GameState& g) { kwtt(g); },
    [](GameState& g) {
      // Out at once, without the closing transition; the keeper's window
      // goes with the party.
      g.msgbx.visible = false;
      leaveBy(g, secondPort(g) ? kSecondPort : kFirstPort);
    },
};

// 18 and 22: the boat crossings.
constexpr SceneStep kBoat[] = {
    [](GameState& g) {
      clearSurface(g.msgbx);
      g.msgbx.visible = true;
      g.sceneStep += 1;
    },
    [](GameState& g) { g.sceneStep = g.gold >= cost(g, kBoatFare) ? 3 : 15; },
    portLine<7, 8, 8, 10>,
    [](GameState& g) { kwtt(g); },
    portLine<7, 9, 8, 11>,
    [](GameState& g) { kwtt(g); },
    [](GameState& g) { closeScene(g); },
    [](GameState& g) { 画面エフェクト処理(g); },
    [](GameState& g) {
      g.gold -= cost(g, kBoatFare);
      Midistop(g);
      Midiplay(g, "midi\\boat.mid", 1);
      openPicture(g, "graphic\\event\\boat.");
    },
    [](GameState& g) { 画面エフェクト処理(g); },
    [](GameState& g) {
      g.keyWaitNext = AfterKey::NextStep;
      kwtt(g);  // the crossing stays on show until a key
    },
    [](GameState& g) { closeScene(g); },
    [](GameState& g) { 画面エフェクト処理(g); },
    [](GameState& g) {
      総合(g, Mode::Idle);
      if (!secondPort(g)) {
        g.warpCount = std::max(g.warpCount, 6);
        g.boatTaken = 1;
        loadMapSet(g, 24);
        f_bgm(g, g.mapNo);
        g.facing = Facing::Down;
        g.startIndex = 0;
        mapdisp1(g);
      } else if (g.crystalHeld[0] == 1 && g.bossBeaten[2] == 0) {
        evttr(g, 21);
      } else {
        g.facing = Facing::Down;
        loadMapSet(g, 23);
        f_bgm(g, g.mapNo);
        g.startIndex = 1;
        mapdisp1(g);
      }
    },
    portLine<7, 5, 8, 2>,
    [](GameState& g) { kwtt(g); },
    [](GameState& g) { closeScene(g); },
    [](GameState& g) { 画面エフェクト処理(g); },
    [](GameState& g) { leaveBy(g, secondPort(g) ? kSecondPort : kFirstPort); },
};

}  // namespace

std::span<const SceneStep> innPortScript(int n) {
  switch (n) {
    case 9: case 27: return kInn;
    case 14: case 19: return kPortEntry;
    case 16: return kPortShop;
    case 17: case 21: return kPortLodging;
    case 18: case 22: return kBoat;
    case 20: return kSecondPortFarewell;
    default: return {};
  }
}

void 選択肢準備(GameState& g, int set) {
  g.serviceSet = set;
  g.boughtFlag = 0;  // a purchase in another shop earns no thanks here
  resizeSurface(g.choice2, 192, 32 * (3 - set));
  g.choice2.visible = true;
  g.menuScreen = 10;
  g.serviceCursor = 0;
  アイテム一覧(g);
  総合(g, Mode::Menu);
}

void drawPortChoice(GameState& g) {
  clearWindow(g.choice2);
  Fprces(g, 0, 0, g.serviceSet == 0 ? g.texts.portWithShop : g.texts.portChoices, kChoice2Slot);
  選択2カーソル(g);
}

void 選択2上(GameState& g) { listCursorMove(g, g.serviceCursor, 2 - g.serviceSet, -1, 選択2カーソル); }
void 選択2下(GameState& g) { listCursorMove(g, g.serviceCursor, 2 - g.serviceSet, +1, 選択2カーソル); }

void 選択2決定(GameState& g) {
  g.keyCode = Key::None;
  g.choice2.visible = false;
  constexpr int kFirst[] = {16, 18, 17};
  constexpr int kSecond[] = {22, 21};
  const int c = std::clamp(g.serviceCursor, 0, 2 - g.serviceSet);
  evttr2(g, g.serviceSet == 0 ? kFirst[c] : kSecond[c]);
}

void 選択2取り消し(GameState& g) {
  g.keyCode = Key::None;
  g.choice2.visible = false;
  g.shopNo = g.serviceSet == 0 ? kFirstPort : kSecondPort;
  店を出る(g);
}

}  // namespace lv
