// The error of a file the game cannot run without.
#pragma once
#include <stdexcept>

namespace lv {

// A file the game cannot run without is missing or malformed. The message
// names the file (and the line, where there is one).
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace lv
