// Drawing on surfaces: rectangle copies with a raster operation, filled
// shapes combined by the surface's draw mode, clearing, and masked pictures.
// Everything is clipped to the surfaces involved; nothing writes outside one.
#pragma once
#include "core/surface.h"

namespace lv {

// The three raster operations of the game's copies.
enum class Rop { Copy, And, Xor };

// Copies the w x h rectangle at (sx, sy) of src to (dx, dy) of dst. Parts of
// the rectangle outside either surface are left out. src and dst may be the
// same surface, overlapping or not.
void bitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop);

// A transparent picture pair: the mask frame by AND, then the picture frame
// by XOR, both from (sx, sy) of their sheets to (dx, dy).
void maskedDraw(Surface& dst, int dx, int dy, int w, int h, const Surface& mask,
                const Surface& picture, int sx, int sy);

// Fills the box with corners (x1, y1) and (x2, y2), both included, with
// `colour`, combined with the surface's draw mode.
void fillBox(Surface& s, int x1, int y1, int x2, int y2, Pixel colour);
// The same with the surface's fore colour.
void fillBoxF(Surface& s, int x1, int y1, int x2, int y2);
// Fills the circle of radius r around (cx, cy) with the fill colour, combined
// with the draw mode, when the fill style is solid; a transparent fill style
// draws nothing (the game never draws outlines).
void fillCircle(Surface& s, double cx, double cy, double r);

// Fills the whole surface with its back colour (whatever the draw mode).
void clearSurface(Surface& s);

// Gives s the size w x h, cleared to its back colour.
void resizeSurface(Surface& s, int w, int h);

}  // namespace lv
