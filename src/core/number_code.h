// The two-character number code of the map, attribute, save and speed files,
// and the file-name number text. Coded text is bytes (codes 32..128), not
// decoded Shift-JIS: byte 128 is no character of the code page.
#pragma once
#include <string>
#include <string_view>

namespace lv {

// Largest number the code can hold: two digits of base 97.
inline constexpr int kNumberCodeMax = 96 * 97 + 96;  // 9408

// n as two bytes: 32 + n div 97, then 32 + n mod 97. The code has no room
// for numbers outside 0..9408; they are clamped to that range.
std::string 数値TOデータ(int n);

// The number in a coded text: empty gives 0, otherwise only the first and the
// last byte count, (first - 32) * 97 + (last - 32). One byte c thus gives
// (c - 32) * 98. Bytes below 32 give negative values; callers that need a
// range check it.
int データTO数値(std::string_view text);

// n in decimal without a leading blank ("12" for 12, "-3" for -3), as file
// names such as "map12." are built.
std::string ファイル名ID変換(int n);

}  // namespace lv
