// Temporary: lets the platform layer link before the presentation lands.
// The presentation's own files replace these; delete this file then.
#include "presentation/screen.h"
#include "presentation/sound.h"

namespace lv {
void composeWindow(const GameState&, std::vector<Pixel>& out) { out.assign(kScreenWidth * kScreenHeight, kBlack); }
void Midiplay(GameState&, const std::string&, int) {}
void Midistop(GameState&) {}
void Timer1_Timer(GameState&) {}
void f_bgm(GameState&, int) {}
void Soundpl(GameState&, int) {}
void Soundst(GameState&) {}
}  // namespace lv
