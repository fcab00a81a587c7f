#include "presentation/sound.h"

#include "core/log_once.h"

#include "core/platform.h"

namespace lv {

namespace {

// Map music: maps first..last, the piece, and the piece while sailing (empty:
// the same piece). Maps not listed have no music.
struct MapMusic {
  int first, last;
  const char* piece;
  const char* sailing;
};

constexpr MapMusic kMapMusic[] = {
    {1, 2, "midi\\myhousen.mid", ""},
    {3, 3, "midi\\mytown.mid", "midi\\mytownaq.mid"},
    {4, 4, "midi\\field0.mid", ""},
    {5, 5, "midi\\ruin.mid", ""},
    {6, 6, "midi\\field1.mid", ""},
    {7, 10, "midi\\castle1i.mid", "midi\\castle1w.mid"},
    {11, 11, "midi\\field2.mid", "midi\\fieldw.mid"},
    {12, 13, "midi\\china.mid", "midi\\chinaw.mid"},
    {14, 14, "midi\\chinag.mid", ""},
    {15, 19, "midi\\chinat.mid", ""},
    {20, 20, "midi\\field3.mid", ""},
    {21, 21, "midi\\tpark.mid", ""},
    {22, 22, "midi\\tparkamu.mid", ""},
    {23, 23, "midi\\beach.mid", ""},
    {24, 26, "midi\\island1.mid", "midi\\island1w.mid"},
    {27, 28, "midi\\beacht.mid", ""},
    {29, 29, "midi\\field5.mid", ""},
    {30, 30, "midi\\powst_o.mid", ""},
    {31, 32, "midi\\powst_i.mid", ""},
    {33, 33, "midi\\field0.mid", ""},
    {34, 34, "midi\\field6.mid", ""},
    {35, 35, "midi\\icecave.mid", ""},
    {36, 36, "midi\\field6.mid", ""},
    {37, 37, "midi\\field7.mid", ""},
    {38, 38, "midi\\skytown.mid", ""},
    {39, 39, "midi\\skytownt.mid", ""},
    {40, 40, "midi\\skytowne.mid", ""},
    {41, 44, "midi\\skytownt.mid", ""},
    {45, 45, "midi\\chinas.mid", ""},
    {46, 46, "midi\\island2.mid", ""},
    {47, 47, "midi\\field8.mid", ""},
    {48, 48, "midi\\castle2o.mid", ""},
    {49, 55, "midi\\castle2t.mid", ""},
};

constexpr int kSailing = 2;  // boatState while on the boat

}  // namespace

void Midiplay(GameState& g, const std::string& midinam, int repeat) {
  g.bgmRepeat = repeat == 1 ? 1 : 0;
  g.bgmOpen = false;
  g.bgmFile = midinam;
  g.platform->musicWillRepeat(g.bgmRepeat == 1);
  if (!g.platform->musicOpen(midinam)) {
    logOnce(g, "music file cannot be played: " + midinam);
    return;
  }
  if (!g.platform->musicPlay()) {
    logOnce(g, "music file cannot be played: " + midinam);
    g.platform->musicClose();
    return;
  }
  g.bgmOpen = true;
}

void Midistop(GameState& g) {
  if (!g.bgmOpen) return;
  g.platform->musicStop();
  g.platform->musicClose();
  g.bgmOpen = false;
}

void Timer1_Timer(GameState& g) {
  if (!g.bgmOpen) return;
  std::string mode;
  if (!g.platform->musicStatus(mode)) return;
  if (mode.compare(0, 7, "stopped") != 0) return;
  if (g.bgmRepeat == 1) {
    g.platform->musicSeekStart();
    if (g.platform->musicPlay()) return;
    // A piece that cannot start again stays silent until the next is asked
    // for, rather than being retried on every poll.
    logOnce(g, "music file cannot be played: " + g.bgmFile);
    Midistop(g);
  } else {
    Midistop(g);
  }
}

void f_bgm(GameState& g, int MIDI_ID) {
  Midistop(g);
  for (const MapMusic& m : kMapMusic) {
    if (MIDI_ID < m.first || MIDI_ID > m.last) continue;
    const bool sailing = g.boatState == kSailing && m.sailing[0] != '\0';
    Midiplay(g, sailing ? m.sailing : m.piece, 1);
    return;
  }
}

void Soundpl(GameState& g, Sound effect) {
  const int n = toInt(effect);
  const std::string name = n >= 0 && n <= 9999 ? g.seFile[static_cast<std::size_t>(n)] : "";
  if (name.empty()) {
    logOnce(g, "no sound effect number " + std::to_string(n));
    g.platform->effectStop();  // a new effect cuts off the last, even one that cannot play
    return;
  }
  const std::string file = "se\\" + name;
  if (!g.platform->fileExists(file)) logOnce(g, "sound effect file missing: " + file);
  g.platform->effectPlay(file);
}

void Soundst(GameState& g) { g.platform->effectStop(); }

}  // namespace lv
