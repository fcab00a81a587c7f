#include "presentation/surface_ops.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace lv {

namespace {

std::size_t at(const Surface& s, int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width) + static_cast<std::size_t>(x);
}

bool hasPixels(const Surface& s) {
  return s.width > 0 && s.height > 0 &&
         s.pixels.size() >= static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height);
}

// One pixel of a shape under the draw mode.
Pixel pen(DrawMode mode, Pixel under, Pixel colour) {
  switch (mode) {
    case DrawMode::CopyPen: return colour;
    case DrawMode::MaskPen: return under & colour;
    case DrawMode::XorPen: return under ^ colour;
    case DrawMode::Invert: return ~under & 0xFFFFFFu;
  }
  return colour;
}

void penRow(Surface& s, int y, int x1, int x2, Pixel colour) {
  x1 = std::max(x1, 0);
  x2 = std::min(x2, s.width - 1);
  if (y < 0 || y >= s.height || x1 > x2) return;
  ++s.changes;
  Pixel* p = &s.pixels[at(s, x1, y)];
  const int n = x2 - x1 + 1;
  const DrawMode mode = s.drawMode;
  if (mode == DrawMode::CopyPen) {
    std::fill(p, p + n, colour);
    return;
  }
  for (int i = 0; i < n; ++i) p[i] = pen(mode, p[i], colour);
}

}  // namespace

void bitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop) {
  if (!dst.painted || !hasPixels(dst) || !hasPixels(src) || w <= 0 || h <= 0) return;
  // Clip against the source, then against the destination, moving both
  // corners together so the copy stays aligned.
  auto clip = [&](int& a, int& b, int& len, int limitA, int limitB) {
    if (a < 0) { len += a; b -= a; a = 0; }
    if (b < 0) { len += b; a -= b; b = 0; }
    len = std::min({len, limitA - a, limitB - b});
  };
  clip(sx, dx, w, src.width, dst.width);
  clip(sy, dy, h, src.height, dst.height);
  if (w <= 0 || h <= 0) return;
  ++dst.changes;

  // A copy onto itself whose rows move down runs bottom-up, so that no row is
  // read after it has been written; within a row memmove handles overlap.
  const bool same = &dst == &src;
  const bool upward = same && dy > sy;
  std::vector<Pixel> scratch;
  for (int k = 0; k < h; ++k) {
    const int row = upward ? h - 1 - k : k;
    Pixel* d = &dst.pixels[at(dst, dx, dy + row)];
    const Pixel* s = &src.pixels[at(src, sx, sy + row)];
    if (same && dy + row == sy + row && rop != Rop::Copy && dx != sx) {
      scratch.assign(s, s + w);  // same row, shifted: read it whole first
      s = scratch.data();
    }
    switch (rop) {
      case Rop::Copy: std::memmove(d, s, static_cast<std::size_t>(w) * sizeof(Pixel)); break;
      case Rop::And:
        for (int i = 0; i < w; ++i) d[i] &= s[i];
        break;
      case Rop::Xor:
        for (int i = 0; i < w; ++i) d[i] ^= s[i];
        break;
    }
  }
}

void maskedDraw(Surface& dst, int dx, int dy, int w, int h, const Surface& mask,
                const Surface& picture, int sx, int sy) {
  bitBlt(dst, dx, dy, w, h, mask, sx, sy, Rop::And);
  bitBlt(dst, dx, dy, w, h, picture, sx, sy, Rop::Xor);
}

void fillBox(Surface& s, int x1, int y1, int x2, int y2, Pixel colour) {
  if (!s.painted || !hasPixels(s)) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  y1 = std::max(y1, 0);
  y2 = std::min(y2, s.height - 1);
  for (int y = y1; y <= y2; ++y) penRow(s, y, x1, x2, colour);
}

void fillBoxF(Surface& s, int x1, int y1, int x2, int y2) { fillBox(s, x1, y1, x2, y2, s.foreColour); }

void fillCircle(Surface& s, double cx, double cy, double r) {
  if (!s.painted || !hasPixels(s) || !s.fillSolid || !(r >= 0)) return;
  // Pixel (x, y) is inside when its centre lies within the radius.
  const int y1 = std::max(0, static_cast<int>(std::floor(cy - r)));
  const int y2 = std::min(s.height - 1, static_cast<int>(std::ceil(cy + r)));
  for (int y = y1; y <= y2; ++y) {
    const double dy = y - cy;
    const double span2 = r * r - dy * dy;
    if (span2 < 0) continue;
    const double span = std::sqrt(span2);
    const double left = std::ceil(cx - span), right = std::floor(cx + span);
    if (right < 0 || left > s.width - 1) continue;
    penRow(s, y, static_cast<int>(std::max(left, -1.0)), static_cast<int>(std::min(right, double(s.width))),
           s.fillColour);
  }
}

void clearSurface(Surface& s) {
  ++s.changes;
  const std::size_t n =
      static_cast<std::size_t>(std::max(s.width, 0)) * static_cast<std::size_t>(std::max(s.height, 0));
  if (!s.painted) {
    s.pixels.resize(n);  // the size only
    return;
  }
  s.pixels.assign(n, s.backColour);
}

void resizeSurface(Surface& s, int w, int h) {
  s.width = std::max(w, 0);
  s.height = std::max(h, 0);
  clearSurface(s);
}

}  // namespace lv
