// The two system fonts through fontconfig and SDL_ttf. The game names
// "ＭＳ Ｐゴシック" and "ＭＳ Ｐ明朝"; we use the installed Japanese
// proportional faces (IPA P Gothic / IPA P Mincho, else Noto CJK), 24 point
// on a 96-dpi screen (32 pixels, filling the text cell), printed white on
// black with blended (anti-aliased) rendering, which keeps Mincho's thin
// strokes.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/platform.h"
#include "core/surface.h"

namespace lv {

class SystemFonts {
 public:
  // `log` receives the one-time notes (a face that is not installed).
  explicit SystemFonts(std::function<void(const std::string&)> log);
  ~SystemFonts();
  SystemFonts(const SystemFonts&) = delete;
  SystemFonts& operator=(const SystemFonts&) = delete;

  // Prints one UTF-8 character with its 32 x 32 cell's top left at (x, y),
  // clipped; a glyph that would reach past the cell is moved back into it.
  void drawChar(Surface& dst, int x, int y, const std::string& ch, SystemFace face);
  // The font file chosen for a face ("" when none could be opened).
  std::string fileOf(SystemFace face);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lv
