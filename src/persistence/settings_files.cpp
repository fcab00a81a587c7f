#include "persistence/settings_files.h"

#include <climits>
#include <string_view>

#include "core/number_code.h"
#include "persistence/file_text.h"
#include "core/platform.h"

namespace lv {

namespace {

constexpr const char* kSpeedFile = "Speed.";
constexpr const char* kFontFile = "fontcfg.txt";

// The labels of lines 1, 2, 4 and 6.
constexpr const char* kFontTitle = "Ｌｏｒｖｅｎｄａｌｅ文字設定";
constexpr const char* kFontKindLabel =
    "フォント種類 0･ミルカノ・Sフォント　1･システム（ゴシック） 2･システム(明朝体)";
constexpr const char* kOffsetXLabel = "オリジナルフォントＸズレ補正 -10～10";
constexpr const char* kOffsetYLabel = "オリジナルフォントＹズレ補正 -10～10";
constexpr int kOffsetLimit = 10;

// The whole-number part of the number a line starts with, blanks around it
// skipped: "1.7" gives 1, "-10" gives -10, a line that is no number gives 0.
int wholeNumber(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  long long n = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
    if (n <= INT_MAX) n = n * 10 + (s[i] - '0');  // a number past int's range is held at it
  if (n > INT_MAX) n = INT_MAX;
  return static_cast<int>(negative ? -n : n);
}

int offsetInRange(int v) { return v < -kOffsetLimit || v > kOffsetLimit ? 0 : v; }

bool writeOrLog(GameState& g, const char* file, const std::string& bytes) {
  if (g.platform->writeFile(file, bytes)) return true;
  g.platform->log(std::string("cannot write ") + file + " in the game's folder; the setting is not kept");
  return false;
}

void appendText(std::string& out, const char* utf8) {
  // The labels are fixed texts of ours, all in code page 932.
  appendLine(out, utf8ToCp932(utf8).value_or(""));
}

}  // namespace

bool readSpeedFile(GameState& g) {
  std::string bytes;
  if (!g.platform->readFile(kSpeedFile, bytes)) return false;
  const std::vector<std::string> lines = splitLines(bytes);
  if (lines.empty()) return false;  // a file without its line is no setting
  g.speedClass = データTO数値(lines[0]);
  return true;
}

bool writeSpeedFile(GameState& g) {
  std::string bytes;
  appendLine(bytes, 数値TOデータ(g.speedClass));
  return writeOrLog(g, kSpeedFile, bytes);
}

bool フォント設定読み込み(GameState& g) {
  std::string bytes;
  if (!g.platform->readFile(kFontFile, bytes)) return false;
  const std::vector<std::string> lines = splitLines(bytes);
  if (lines.size() < 7) return false;
  // Lines 1, 2, 4 and 6 are labels; the reader does not look at them.
  g.fontKind = wholeNumber(lines[2]);
  g.fontOffsetX = offsetInRange(wholeNumber(lines[4]));
  g.fontOffsetY = offsetInRange(wholeNumber(lines[6]));
  return true;
}

bool フォント設定書き込み(GameState& g) {
  std::string bytes;
  appendText(bytes, kFontTitle);
  appendText(bytes, kFontKindLabel);
  appendLine(bytes, std::to_string(g.fontKind));
  appendText(bytes, kOffsetXLabel);
  appendLine(bytes, std::to_string(g.fontOffsetX));
  appendText(bytes, kOffsetYLabel);
  appendLine(bytes, std::to_string(g.fontOffsetY));
  return writeOrLog(g, kFontFile, bytes);
}

}  // namespace lv
