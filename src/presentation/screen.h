// What the player sees: the window's front image with the shown framed
// windows drawn over it.
#pragma once
#include <span>
#include <vector>

#include "core/game_state.h"

namespace lv {

constexpr int kScreenWidth = 736;
constexpr int kScreenHeight = 544;

// Composes the visible picture, kScreenWidth x kScreenHeight pixels, into `out`.
void composeWindow(const GameState& g, std::vector<Pixel>& out);

// The framed windows in their stacking order, bottom first.
std::span<Surface PresentationState::* const> stackingOrder();

}  // namespace lv
