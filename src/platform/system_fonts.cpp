#include "platform/system_fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace lv {
namespace {

constexpr int kPointSize = 24;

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
      f.font = TTF_OpenFontIndex(file.c_str(), kPointSize, index);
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

void SystemFonts::drawChar(Surface& dst, int x, int y, const std::string& ch, SystemFace face) {
  TTF_Font* font = impl_->open(face).font;
  if (!font || ch.empty()) return;
  SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, ch.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyph) return;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(glyph);
  if (!argb) return;
  SDL_LockSurface(argb);
  for (int j = 0; j < argb->h; ++j) {
    const int py = y + j;
    if (py < 0 || py >= dst.height) continue;
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(argb->pixels) +
                                                             static_cast<std::ptrdiff_t>(j) * argb->pitch);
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
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
}

}  // namespace lv
