#include "presentation/screen.h"

#include <algorithm>

namespace lv {

namespace {

// The stacking order of the framed windows, bottom first: message windows,
// then faces, the battle status lines and the battle's one-line message (it
// lies across the status lines, which stay on show during turns), the menus
// and their sub-windows, the shop and quiz windows, the setup choice, the
// information window and last the battle target label, which must stay
// readable over everything.
constexpr Surface PresentationState::*kStacking[] = {
    &PresentationState::Msgbx2,     &PresentationState::msgbx,      &PresentationState::Chface1,
    &PresentationState::Chface2,    &PresentationState::condition1, &PresentationState::condition2,
    &PresentationState::condition3, &PresentationState::condition4, &PresentationState::Msgbx3,
    &PresentationState::Cmw,        &PresentationState::Items,     &PresentationState::items2,
    &PresentationState::wht2,       &PresentationState::whto,      &PresentationState::Choice,
    &PresentationState::choice2,    &PresentationState::Warpch,    &PresentationState::floor,
    &PresentationState::price2,     &PresentationState::price1,    &PresentationState::quizqsn,
    &PresentationState::quiztim,    &PresentationState::Answer1,   &PresentationState::Answer2,
    &PresentationState::Answer3,    &PresentationState::Answer4,   &PresentationState::ConfigrationS,
    &PresentationState::import,     &PresentationState::name_c,
};

// The frame: a light outer line and a darker inner one.
constexpr Pixel kFrameOuter = rgb(224, 224, 232);
constexpr Pixel kFrameInner = rgb(88, 96, 152);

void put(std::vector<Pixel>& out, int x, int y, Pixel p) {
  if (x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight)
    out[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)] = p;
}

void drawFramed(std::vector<Pixel>& out, const Surface& s) {
  const int w = s.width + 4, h = s.height + 4;
  for (int ring = 0; ring < 2; ++ring) {
    const Pixel c = ring == 0 ? kFrameOuter : kFrameInner;
    const int x1 = s.left + ring, y1 = s.top + ring, x2 = s.left + w - 1 - ring, y2 = s.top + h - 1 - ring;
    for (int x = x1; x <= x2; ++x) {
      put(out, x, y1, c);
      put(out, x, y2, c);
    }
    for (int y = y1; y <= y2; ++y) {
      put(out, x1, y, c);
      put(out, x2, y, c);
    }
  }
  const int ox = s.left + 2, oy = s.top + 2;
  const int x1 = std::max(0, ox), x2 = std::min(kScreenWidth, ox + s.width);
  if (x1 >= x2 || s.pixels.size() < static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height)) return;
  for (int y = std::max(0, oy); y < std::min(kScreenHeight, oy + s.height); ++y) {
    const Pixel* src = &s.pixels[static_cast<std::size_t>(y - oy) * static_cast<std::size_t>(s.width) +
                                 static_cast<std::size_t>(x1 - ox)];
    std::copy(src, src + (x2 - x1), &out[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x1)]);
  }
}

}  // namespace

std::span<Surface PresentationState::* const> stackingOrder() { return kStacking; }

void composeWindow(const GameState& g, std::vector<Pixel>& out) {
  const Surface& front = g.window;
  const int w = std::min(front.width, kScreenWidth), h = std::min(front.height, kScreenHeight);
  const bool frontThere =
      front.pixels.size() >= static_cast<std::size_t>(front.width) * static_cast<std::size_t>(front.height);
  // Black only where the front image does not reach: it is the whole screen.
  if (frontThere && w == kScreenWidth && h == kScreenHeight)
    out.resize(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  else
    out.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, kBlack);
  if (frontThere)
    for (int y = 0; y < h; ++y) {
      const Pixel* src = &front.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(front.width)];
      std::copy(src, src + w, &out[static_cast<std::size_t>(y) * kScreenWidth]);
    }
  for (auto member : kStacking) {
    const Surface& s = g.*member;
    if (s.framed && s.visible) drawFramed(out, s);
  }
}

}  // namespace lv
