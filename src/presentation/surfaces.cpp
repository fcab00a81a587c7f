#include "presentation/surfaces.h"

#include <utility>

#include "core/log_once.h"
#include "core/asset_error.h"
#include "core/platform.h"
#include "presentation/surface_ops.h"

namespace lv {

namespace {

struct Placement {
  Surface PresentationState::*surface;
  const char* name;
  int left, top, width, height;  // outer size
  bool framed;
};

// Slots 0..30 in order. Framed windows draw inside a 2-pixel frame, so their
// drawing area is 4 pixels narrower and lower than the size given here.
constexpr Placement kSlots[] = {
    {&PresentationState::msgbx, "msgbx", 8, 397, 712, 138, true},
    {&PresentationState::Msgbx2, "Msgbx2", 8, 8, 712, 138, true},
    {&PresentationState::Answer1, "Answer1", 8, 176, 721, 41, true},
    {&PresentationState::Answer2, "Answer2", 8, 224, 721, 41, true},
    {&PresentationState::Answer3, "Answer3", 8, 272, 721, 41, true},
    {&PresentationState::Answer4, "Answer4", 8, 320, 721, 41, true},
    {&PresentationState::sprite, "sprite", 0, 0, 785, 587, false},
    {&PresentationState::window, "window", 0, 0, 736, 544, false},
    {&PresentationState::Buffer1, "Buffer1", 0, 0, 785, 587, false},
    {&PresentationState::Chface1, "Chface1", 8, 8, 129, 129, true},
    {&PresentationState::Cmw, "Cmw", 8, 8, 164, 196, true},
    {&PresentationState::Chface2, "Chface2", 8, 260, 129, 129, true},
    {&PresentationState::buffer2, "buffer2", 0, 0, 785, 587, false},
    {&PresentationState::efect, "efect", 0, 0, 785, 587, false},
    {&PresentationState::Items, "Items", 8, 8, 425, 326, true},
    {&PresentationState::items2, "items2", 176, 8, 425, 326, true},
    {&PresentationState::import, "import", 200, 200, 325, 132, true},
    {&PresentationState::whto, "whto", 560, 8, 165, 133, true},
    {&PresentationState::wht2, "wht2", 176, 8, 165, 133, true},
    {&PresentationState::Choice, "Choice", 176, 8, 68, 68, true},
    {&PresentationState::choice2, "choice2", 176, 8, 196, 100, true},
    {&PresentationState::Warpch, "Warpch", 176, 8, 260, 36, true},
    {&PresentationState::ConfigrationS, "ConfigrationS", 160, 216, 416, 100, true},
    {&PresentationState::floor, "floor", 216, 8, 105, 113, true},
    {&PresentationState::price1, "price1", 448, 88, 273, 69, true},
    {&PresentationState::price2, "price2", 448, 8, 273, 69, true},
    {&PresentationState::mapfd, "mapfd", 0, 0, 800, 608, false},
    {&PresentationState::quizqsn, "quizqsn", 8, 424, 164, 68, true},
    {&PresentationState::quiztim, "quiztim", 304, 392, 132, 132, true},
    {&PresentationState::Msgbx3, "Msgbx3", 8, 8, 721, 41, true},
    {&PresentationState::name_c, "name_c", 0, 160, 218, 36, true},
};
static_assert(std::size(kSlots) == 31);

// Surfaces addressed only by name.
constexpr Placement kNamed[] = {
    {&PresentationState::numk1, "numk1", 8, 416, 64, 32, false},
    {&PresentationState::numk2, "numk2", 80, 416, 64, 32, false},
    {&PresentationState::numk3, "numk3", 152, 416, 64, 32, false},
    {&PresentationState::numk4, "numk4", 224, 416, 64, 32, false},
    {&PresentationState::numk5, "numk5", 296, 416, 64, 32, false},
    {&PresentationState::numk6, "numk6", 8, 456, 64, 32, false},
    {&PresentationState::numk7, "numk7", 80, 456, 64, 32, false},
    {&PresentationState::numk8, "numk8", 152, 456, 64, 32, false},
    {&PresentationState::numk9, "numk9", 224, 456, 64, 32, false},
    {&PresentationState::numk10, "numk10", 296, 456, 64, 32, false},
    {&PresentationState::numk11, "numk11", 368, 416, 64, 32, false},
    {&PresentationState::numk12, "numk12", 368, 456, 64, 32, false},
    {&PresentationState::condition1, "condition1", 15, 16, 218, 40, true},
    {&PresentationState::condition2, "condition2", 15, 64, 218, 40, true},
    {&PresentationState::condition3, "condition3", 15, 112, 218, 40, true},
    {&PresentationState::condition4, "condition4", 15, 160, 218, 40, true},
    {&PresentationState::fontst, "fontst", 448, 8, 32, 32, false},
};

struct Picture {
  const char* file;
  Surface PresentationState::*surface;
  const char* name;
};

// Pictures that never change; a name ending in "m." or "t." is a mask.
constexpr Picture kStartupPictures[] = {
    {"font\\font.", &PresentationState::FTS, "FTS"},
    {"charact\\magic\\wnumber.", &PresentationState::Numw, "Numw"},
    {"charact\\magic\\gnumber.", &PresentationState::numG, "numG"},
    {"charact\\magic\\cnumber.", &PresentationState::numc, "numc"},
    {"charact\\magic\\numbert.", &PresentationState::numm, "numm"},
    {"charact\\magic\\command.", &PresentationState::buttons, "buttons"},
    {"charact\\magic\\commandm.", &PresentationState::buttonsm, "buttonsm"},
    {"charact\\magic\\curssol.", &PresentationState::cursole, "cursole"},
    {"charact\\magic\\curssolm.", &PresentationState::cursolem, "cursolem"},
    {"map\\graphic\\map_c1.", &PresentationState::mappt, "mappt"},
    {"charact\\mapmove\\mapmove.", &PresentationState::Chr_p, "Chr_p"},
    {"charact\\mapmove\\mapmovem.", &PresentationState::Chr_m, "Chr_m"},
    {"charact\\face\\status1.", &PresentationState::facec1, "facec1"},
    {"charact\\face\\status2.", &PresentationState::facec2, "facec2"},
    {"charact\\face\\status3.", &PresentationState::facec3, "facec3"},
    {"charact\\face\\status4.", &PresentationState::facec4, "facec4"},
    {"charact\\magic\\per.", &PresentationState::perp, "perp"},
    {"charact\\magic\\hp.", &PresentationState::hppp, "hppp"},
    {"charact\\magic\\quizchip.", &PresentationState::quizc, "quizc"},
    {"charact\\battle\\battle1t.", &PresentationState::goodm1, "goodm1"},
    {"charact\\battle\\battle2t.", &PresentationState::goodm2, "goodm2"},
    {"charact\\battle\\battle3t.", &PresentationState::goodm3, "goodm3"},
    {"charact\\battle\\battle4t.", &PresentationState::goodm4, "goodm4"},
    {"charact\\battle\\battle1.", &PresentationState::good1, "good1"},
    {"charact\\battle\\battle2.", &PresentationState::good2, "good2"},
    {"charact\\battle\\battle3.", &PresentationState::good3, "good3"},
    {"charact\\battle\\battle4.", &PresentationState::good4, "good4"},
    {"charact\\magic\\itemm.", &PresentationState::itmthm, "itmthm"},
    {"charact\\magic\\item.", &PresentationState::itmth, "itmth"},
    {"charact\\magic\\missm.", &PresentationState::missm, "missm"},
    {"charact\\magic\\miss.", &PresentationState::misss, "misss"},
    {"charact\\magic\\import.", &PresentationState::importt, "importt"},
};

void place(GameState& g, const Placement& p) {
  Surface& s = g.*p.surface;
  s.name = p.name;
  s.left = p.left;
  s.top = p.top;
  s.framed = p.framed;
  s.visible = false;
  s.backColour = kBlack;
  const int inset = p.framed ? 4 : 0;
  resizeSurface(s, p.width - inset, p.height - inset);
}

}  // namespace

void layoutSurfaces(GameState& g) {
  for (std::size_t k = 0; k < std::size(kSlots); ++k) {
    place(g, kSlots[k]);
    g.surfaceTable[k] = &(g.*kSlots[k].surface);
  }
  g.surfaceTable[31] = nullptr;
  g.surfaceTable[32] = nullptr;
  for (const Placement& p : kNamed) place(g, p);
  for (std::size_t k = 0; k <= 26; ++k) {
    g.surfaceTable[k]->drawMode = DrawMode::MaskPen;
    g.surfaceTable[k]->persistent = true;
  }
  g.window.persistent = false;
  g.efect.drawMode = DrawMode::CopyPen;
  g.fontst.foreColour = kWhite;
  for (const Picture& p : kStartupPictures) (g.*p.surface).name = p.name;
}

void loadPictureOrThrow(GameState& g, const std::string& file, Surface& into) {
  std::string error;
  if (!g.platform->loadPicture(file, into, error))
    throw AssetError(error.empty() ? "cannot load picture " + file : error);
}

void loadStartupPictures(GameState& g) {
  for (const Picture& p : kStartupPictures) {
    Surface& s = g.*p.surface;
    loadPictureOrThrow(g, p.file, s);
    s.name = p.name;
  }
}

namespace {

// Loads into a fresh surface; a failure is logged once per message.
bool loadLogged(GameState& g, const std::string& file, Surface& picture) {
  std::string error;
  if (g.platform->loadPicture(file, picture, error)) return true;
  const std::string line = error.empty() ? "cannot load picture " + file : error;
  logOnce(g, line);
  return false;
}

}  // namespace

bool loadPictureSized(GameState& g, const std::string& file, Surface& into) {
  Surface picture;
  if (!loadLogged(g, file, picture)) return false;
  into.width = picture.width;
  into.height = picture.height;
  into.pixels = std::move(picture.pixels);
  ++into.changes;
  return true;
}

bool loadPictureInto(GameState& g, const std::string& file, Surface& into) {
  Surface picture;
  const bool ok = loadLogged(g, file, picture);
  clearSurface(into);
  if (ok) bitBlt(into, 0, 0, picture.width, picture.height, picture, 0, 0, Rop::Copy);
  return ok;
}

Surface* surfaceAt(GameState& g, int slot) {
  if (slot < 0 || slot > 32) return nullptr;
  return g.surfaceTable[static_cast<std::size_t>(slot)];
}

}  // namespace lv
