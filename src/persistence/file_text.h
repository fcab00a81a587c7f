// The text files beside the program are Windows text: lines ended by CR LF,
// texts in code page 932 (core/encoding.h converts them). Numbers in
// the two-character code are bytes, not characters, so only the lines that
// are text are converted.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding.h"

namespace lv {

// The lines of a file, without their ends. A line ends at LF, with or
// without a CR before it (a file edited by hand may have lost its CRs); a
// last line without an end still counts, an empty tail does not.
std::vector<std::string> splitLines(std::string_view bytes);

// Appends one line and its CR LF.
void appendLine(std::string& out, std::string_view line);

}  // namespace lv
