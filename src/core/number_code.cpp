/*
 * Packs numbers into two base-97 digits and back, and writes plain decimals.
 */
#include "core/number_code.h"

#include <algorithm>

namespace lv {

std::string 数値TOデータ(int n) {
  n = std::clamp(n, 0, kNumberCodeMax);
  std::string out(2, ' ');
  // For 200: 200 / 97 = 2 and 200 % 97 = 6, so the bytes are 34 and 38.
  out[0] = static_cast<char>(32 + n / 97);
  out[1] = static_cast<char>(32 + n % 97);
  return out;
}

int データTO数値(std::string_view text) {
  if (text.empty()) return 0;
  // Without the unsigned cast, byte 128 would read as -128 where char is signed.
  const int first = static_cast<unsigned char>(text.front());
  const int last = static_cast<unsigned char>(text.back());
  return (first - 32) * 97 + (last - 32);
}

std::string ファイル名ID変換(int n) { return std::to_string(n); }

}  // namespace lv
