#include "platform/desktop_video.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>

#include "platform/desktop_window.h"
#include "presentation/screen.h"

namespace lv {

// --- The queue ----------------------------------------------------------------

void PictureQueue::signatureOf(const GameState& g, Signature& out) {
  out.clear();
  auto add = [&out](const Surface& s) {
    out.push_back(s.changes);
    out.push_back(reinterpret_cast<std::uintptr_t>(s.pixels.data()));
    out.push_back(s.pixels.size());
    out.push_back((static_cast<std::uint64_t>(static_cast<std::uint32_t>(s.width)) << 32) |
                  static_cast<std::uint32_t>(s.height));
    out.push_back((static_cast<std::uint64_t>(static_cast<std::uint32_t>(s.left)) << 32) |
                  static_cast<std::uint32_t>(s.top));
  };
  add(g.window);
  for (auto member : stackingOrder()) {
    const Surface& s = g.*member;
    out.push_back(s.framed && s.visible);
    if (s.framed && s.visible) add(s);
  }
}

void PictureQueue::compose(const GameState& g, std::vector<Pixel>& into) {
  composeWindow(g, into);
  composedSignature_ = scratchSignature_;
}

void PictureQueue::copied(const GameState& g, double showAt, bool mustBeSeen) {
  const bool newSlot = wouldCompose(showAt);
  if (!newSlot && mustBeSeen) {
    lastLeftOut_ = false;
    signatureOf(g, scratchSignature_);
    compose(g, queue_.back().pixels);
    return;
  }
  if (!newSlot) {
    // Another copy will be seen before this one could be: leave it out,
    // unless it is the last of its tick.
    lastLeftOut_ = true;
    return;
  }
  lastLeftOut_ = false;
  signatureOf(g, scratchSignature_);
  if (scratchSignature_ == composedSignature_) return;  // the player sees it already
  Snapshot s;
  s.showAt = showAt;
  if (!spare_.empty()) {
    s.pixels = std::move(spare_.back());
    spare_.pop_back();
  }
  compose(g, s.pixels);
  queue_.push_back(std::move(s));
}

void PictureQueue::tickEnded(const GameState& g) {
  if (!lastLeftOut_) return;
  lastLeftOut_ = false;
  signatureOf(g, scratchSignature_);
  if (scratchSignature_ == composedSignature_) return;
  if (queue_.empty()) return;  // cannot happen: a left-out copy follows one in the queue
  compose(g, queue_.back().pixels);
}

bool PictureQueue::changed(const GameState& g, double showAt) {
  signatureOf(g, scratchSignature_);
  if (scratchSignature_ == composedSignature_) return false;
  if (wouldCompose(showAt)) {
    Snapshot s;
    s.showAt = showAt;
    if (!spare_.empty()) {
      s.pixels = std::move(spare_.back());
      spare_.pop_back();
    }
    queue_.push_back(std::move(s));
  }
  compose(g, queue_.back().pixels);
  return true;
}

const std::vector<Pixel>* PictureQueue::takeDue(double now) {
  if (queue_.empty() || queue_.front().showAt > now) return nullptr;
  while (queue_.size() > 1 && queue_[1].showAt <= now) {
    spare_.push_back(std::move(queue_.front().pixels));
    queue_.pop_front();
  }
  spare_.push_back(std::move(onScreen_));
  onScreen_ = std::move(queue_.front().pixels);
  queue_.pop_front();
  return &onScreen_;
}

// --- The presenter --------------------------------------------------------------

Presenter::~Presenter() { close(); }

void Presenter::close() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
}

// Mesa renders in software when the X server offers no direct rendering
// (no DRI2 or DRI3: Xvfb, or a machine without a graphics driver).
bool Presenter::onlySoftwareGl(SDL_Window* window) {
  const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  if (forced && *forced && std::strcmp(forced, "0") != 0) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) return true;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  int opcode = 0, event = 0, error = 0;
  Display* display = info.info.x11.display;
  return !XQueryExtension(display, "DRI3", &opcode, &event, &error) &&
         !XQueryExtension(display, "DRI2", &opcode, &event, &error);
}

bool Presenter::open(SDL_Window* window, std::string& error) {
  window_ = window;
  if (!onlySoftwareGl(window)) {
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_) {
      SDL_RendererInfo info{};
      vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                   kScreenHeight);
      if (texture_) {
        setUpScaling(renderer_, texture_, smooth_);
        return true;
      }
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
  }
  // The window's own surface, without SDL building it on a renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window)) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  return true;
}

void Presenter::setSmooth(bool smooth) {
  smooth_ = smooth;
  if (renderer_) setUpScaling(renderer_, texture_, smooth_);
}

void Presenter::present(const std::vector<Pixel>& pixels) {
  if (pixels.size() != static_cast<std::size_t>(kScreenWidth) * kScreenHeight) return;
  if (renderer_) {
    SDL_UpdateTexture(texture_, nullptr, pixels.data(), kScreenWidth * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);  // waits for the refresh where vsync is available
    return;
  }
  SDL_Surface* out = SDL_GetWindowSurface(window_);
  if (!out) return;
  if (out->w == kScreenWidth && out->h == kScreenHeight) {
    SDL_ConvertPixels(kScreenWidth, kScreenHeight, SDL_PIXELFORMAT_RGB888, pixels.data(), kScreenWidth * 4,
                      out->format->format, out->pixels, out->pitch);
  } else {
    drawScaled(out, pixels, smooth_, scratch_);
  }
  SDL_UpdateWindowSurface(window_);
}

}  // namespace lv
