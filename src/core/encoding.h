// The Windows Japanese code page (CP932) of the game's text files, and the
// UTF-8 the game works in.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lv {

// Converts CP932 bytes to UTF-8; nullopt when the bytes are not valid CP932.
std::optional<std::string> cp932ToUtf8(std::string_view bytes);
// Converts UTF-8 to CP932; nullopt when a character has no CP932 code.
std::optional<std::string> utf8ToCp932(std::string_view text);

// The characters (code points) of a UTF-8 text, each as its UTF-8 bytes. A
// byte that starts no valid sequence counts as one character.
std::vector<std::string> utf8Chars(std::string_view text);

}  // namespace lv
