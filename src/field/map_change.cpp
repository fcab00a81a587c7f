/*
 * Turns a raised event, a chosen warp or a loaded save into a field on show. Each way loads the
 * map set first, picks the music from mapNo and draws last. Reading the event file sets mapNo, so
 * f_bgm has to come after loadMapSet.
 */
#include "field/map_change.h"

#include "field/field_tables.h"
#include "field/map_files.h"
#include "field/walking.h"
#include "core/mode_switch.h"
#include "core/log_once.h"
#include "menus/field_items.h"
#include "presentation/sound.h"
#include "presentation/surfaces.h"

namespace lv {

void マップ変更(GameState& g) {
  g.paintSource = 0;
  const EventRow* row = findEvent(g.eventNo);
  if (row == nullptr) {
    logOnce(g, "event " + std::to_string(g.eventNo) + " has no entry in the event table");
    return;
  }
  const Outcome& o = outcomeOf(*row, g);
  switch (o.action) {
    case Action::Map:
      // An outcome without a facing keeps the hero's present one, unlike the warp, which turns him
      // down.
      if (o.facing) g.facing = *o.facing;
      if (o.boatOff) g.boatState = 0;
      loadMapSet(g, o.number);
      if (o.music) f_bgm(g, g.mapNo);
      g.startIndex = o.start;
      mapdisp1(g);
      break;
    case Action::StoryScene: evttr(g, o.number); break;
    case Action::ServiceScene: evttr2(g, o.number); break;
    case Action::None: break;
  }
}

void ワープ決定(GameState& g, int k) {
  g.keyCode = Key::None;
  アイテム消耗(g);
  総合(g, Mode::Idle);
  const auto i = static_cast<std::size_t>(k);
  // The warp list stores map numbers less one: an entry of 4 loads map 5.
  g.mapNo = g.warpMap[i] + 1;
  g.Warpch.visible = false;
  g.items2.visible = false;
  g.Cmw.visible = false;
  g.startIndex = g.warpStart[i];
  g.boatState = 0;  // every destination lies on land, even when called from the sea
  loadMapSet(g, g.mapNo);
  f_bgm(g, g.mapNo);
  g.facing = Facing::Down;
  mapdisp1(g);
}

void enterField(GameState& g, int n, int start) {
  総合(g, Mode::Idle);
  // Whatever was on show (the setup, a menu) closes: the field starts afresh.
  for (int slot = 0; slot <= 30; ++slot)
    if (Surface* s = surfaceAt(g, slot); s != nullptr && s->framed) s->visible = false;
  g.startIndex = start;
  loadMapSet(g, n);
  f_bgm(g, g.mapNo);
  g.facing = Facing::Down;
  mapdisp1(g);
}

void enterLoadedMap(GameState& g) {
  // startIndex is left alone here, since the saved position counts and no start position is used.
  loadMapSet(g, g.mapNo);
  g.facing = Facing::Down;
  f_bgm(g, g.mapNo);
  mapdisp3(g);
}

}  // namespace lv
