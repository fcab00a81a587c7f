// The built font table read the way the game reads it: every character of
// the text data files must be found (iconv's CP932 must agree with the
// generator's).
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fixture.h"
#include "core/encoding.h"
#include "presentation/text.h"

namespace lv::test {
namespace {

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(PresentationFixture, TheBuiltFontTableHoldsEveryCharacterOfTheTextFiles) {
  const std::filesystem::path table = std::filesystem::path(LV_ASSET_DIR) / "font" / "word_t.";
  ASSERT_TRUE(std::filesystem::exists(table)) << "no built font at " << table;
  platform.files["font\\word_t."] = slurp(table);
  readFontTable(g);
  EXPECT_EQ(g.fontCols, 22);
  EXPECT_GE(g.fontRows, 110);
  EXPECT_EQ(g.fontChars[0], "ぁ");

  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(LV_SOURCE_DIR) / "content" / "text")) {
    if (entry.path().extension() != ".txt") continue;
    std::istringstream lines(slurp(entry.path()));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      if (line.empty() || line[0] == '#') continue;
      const std::size_t tab = line.find('\t');
      for (const std::string& ch : utf8Chars(tab == std::string::npos ? line : line.substr(tab + 1))) {
        if (ch == " " || ch == "　" || ch == "#" || ch == "\t" || ch == "\r") continue;
        ++checked;
        EXPECT_GE(fontCharNumber(g, ch), 0) << ch << " of " << entry.path().filename() << ":" << number;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace lv::test
