// Building blocks of the game state: fixed arrays with inclusive bounds and
// the member listing that the state dump and the headless runner read.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace lv {

// An array indexed 0..Hi inclusive, as the design counts its bounds.
template <class T, std::size_t Hi>
using Arr = std::array<T, Hi + 1>;

// A 2-D table indexed [i][j] with i in 0..HiI and j in 0..HiJ.
template <class T, std::size_t HiI, std::size_t HiJ>
using Arr2 = std::array<std::array<T, HiJ + 1>, HiI + 1>;

}  // namespace lv

// Lists one member for the state visitor: inside `template <class V> void
// members(V& v)`, write LV_MEMBER(gameMode); for each member that the state
// dump shows. The visitor gets the member's name and a reference to it.
#define LV_MEMBER(name) v(#name, name)
