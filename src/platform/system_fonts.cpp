#include "platform/system_fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace lv {
namespace {

// The game's 24-point faces on a 96-dpi screen: 32 pixels, the text cell.
// SDL_ttf counts points at 72 dpi, so it is given the pixel size.
constexpr int kPixelSize = 32;
constexpr int kCell = 32;

// In order of preference for each face.
const std::vector<const char*> kGothicFamilies = {"IPAPGothic", "Noto Sans CJK JP", "IPAGothic"};
const std::vector<const char*> kMinchoFamilies = {"IPAPMincho", "Noto Serif CJK JP", "IPAMincho"};

bool hasFamily(FcPattern* p, const char* family) {
  FcChar8* value = nullptr;
  for (int n = 0; FcPatternGetString(p, FC_FAMILY, n, &value) == FcResultMatch; ++n)
    if (FcStrCmpIgnoreCase(value, reinterpret_cast<const FcChar8*>(family)) == 0) return true;
  return false;
}

// The installed file of `family`, or "" (fontconfig always answers with
// something; only a face that really carries the family counts).
bool findFamily(const char* family, std::string& file, int& index) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  if (!pattern) return false;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  bool ok = false;
  if (match && hasFamily(match, family)) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
      file = reinterpret_cast<const char*>(path);
      if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
      ok = true;
    }
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return ok;
}

}  // namespace

struct SystemFonts::Impl {
  std::function<void(const std::string&)> log;
  bool ttfStarted = false;
  struct Face {
    bool tried = false;
    TTF_Font* font = nullptr;
    std::string file;
  } faces[2];

  Face& open(SystemFace which) {
    Face& f = faces[which == SystemFace::Gothic ? 0 : 1];
    if (f.tried) return f;
    f.tried = true;
    if (!ttfStarted) {
      if (TTF_Init() != 0) {
        log(std::string("system fonts unavailable: ") + TTF_GetError());
        return f;
      }
      ttfStarted = true;
    }
    const auto& families = which == SystemFace::Gothic ? kGothicFamilies : kMinchoFamilies;
    const char* wanted = which == SystemFace::Gothic ? "ＭＳ Ｐゴシック" : "ＭＳ Ｐ明朝";
    for (const char* family : families) {
      std::string file;
      int index = 0;
      if (!findFamily(family, file, index)) continue;
      f.font = TTF_OpenFontIndex(file.c_str(), kPixelSize, index);
      if (f.font) {
        f.file = file;
        if (family != families.front())
          log(std::string("font ") + families.front() + " is not installed; " + wanted +
              " uses " + family);
        return f;
      }
    }
    log(std::string("no Japanese font found for ") + wanted +
        " (install fonts-ipafont-gothic and fonts-ipafont-mincho); its text stays blank");
    return f;
  }

  ~Impl() {
    for (Face& f : faces)
      if (f.font) TTF_CloseFont(f.font);
    if (ttfStarted) TTF_Quit();
  }
};

SystemFonts::SystemFonts(std::function<void(const std::string&)> log) : impl_(new Impl) {
  impl_->log = std::move(log);
}
SystemFonts::~SystemFonts() = default;

std::string SystemFonts::fileOf(SystemFace face) { return impl_->open(face).file; }

namespace {

// One glyph rendered white with its alpha, and the box its ink covers.
struct Glyph {
  SDL_Surface* argb = nullptr;
  int inkLeft = 0, inkTop = 0, inkRight = -1, inkBottom = -1;
  int inkWidth() const { return inkRight - inkLeft + 1; }
  int inkHeight() const { return inkBottom - inkTop + 1; }
};

const std::uint32_t* rowOf(const SDL_Surface* s, int j) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(s->pixels) +
                                                static_cast<std::ptrdiff_t>(j) * s->pitch);
}

Glyph render(TTF_Font* font, const std::string& ch) {
  Glyph out;
  SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, ch.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyph) return out;
  out.argb = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(glyph);
  if (!out.argb) return out;
  SDL_LockSurface(out.argb);
  out.inkLeft = out.argb->w;
  out.inkTop = out.argb->h;
  for (int j = 0; j < out.argb->h; ++j) {
    const std::uint32_t* row = rowOf(out.argb, j);
    for (int i = 0; i < out.argb->w; ++i)
      if (row[i] >> 24) {
        out.inkLeft = std::min(out.inkLeft, i);
        out.inkRight = std::max(out.inkRight, i);
        out.inkTop = std::min(out.inkTop, j);
        out.inkBottom = std::max(out.inkBottom, j);
      }
  }
  return out;
}

void release(Glyph& g) {
  if (!g.argb) return;
  SDL_UnlockSurface(g.argb);
  SDL_FreeSurface(g.argb);
  g.argb = nullptr;
}

}  // namespace

void SystemFonts::drawChar(Surface& dst, int x, int y, const std::string& ch, SystemFace face) {
  TTF_Font* font = impl_->open(face).font;
  if (!font || ch.empty() || !dst.painted) return;
  Glyph glyph = render(font, ch);
  // The odd glyph whose ink is taller or wider than the cell (the half-width
  // brackets) is drawn a little smaller rather than cut.
  for (int size = kPixelSize - 1; glyph.argb && glyph.inkRight >= 0 && size >= kPixelSize * 3 / 4 &&
                                  (glyph.inkWidth() > kCell || glyph.inkHeight() > kCell);
       --size) {
    release(glyph);
    TTF_SetFontSize(font, size);
    glyph = render(font, ch);
    TTF_SetFontSize(font, kPixelSize);
  }
  if (!glyph.argb) return;
  const SDL_Surface* argb = glyph.argb;
  // Some glyphs reach past the cell (the descenders of the Latin letters lie
  // below the face's descent): such a glyph is moved up or left just enough
  // to stay whole, as far as its blank top rows and left columns allow.
  if (glyph.inkRight >= 0) {
    x -= std::min(std::max(0, glyph.inkRight - (kCell - 1)), glyph.inkLeft);
    y -= std::min(std::max(0, glyph.inkBottom - (kCell - 1)), glyph.inkTop);
  }
  for (int j = 0; j < argb->h; ++j) {
    const int py = y + j;
    if (py < 0 || py >= dst.height) continue;
    const std::uint32_t* row = rowOf(argb, j);
    for (int i = 0; i < argb->w; ++i) {
      const int px = x + i;
      if (px < 0 || px >= dst.width) continue;
      const std::uint32_t a = row[i] >> 24;
      if (a == 0) continue;
      Pixel& p = dst.pixels[static_cast<std::size_t>(py) * dst.width + px];
      ++dst.changes;
      // White over what is there, by the glyph's coverage.
      Pixel out = 0;
      for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t c = (p >> shift) & 255;
        out |= ((c * (255 - a) + 255 * a + 127) / 255) << shift;
      }
      p = out;
    }
  }
  release(glyph);
}

}  // namespace lv
