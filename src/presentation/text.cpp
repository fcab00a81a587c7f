#include "presentation/text.h"

#include <charconv>
#include <sstream>

#include "core/log_once.h"
#include "core/number_code.h"
#include "core/asset_error.h"
#include "core/platform.h"
#include "core/encoding.h"
#include "presentation/sound.h"
#include "presentation/surface_ops.h"
#include "presentation/surfaces.h"
#include "data/text_tables.h"

namespace lv {

namespace {

constexpr int kCell = 32;
constexpr int kWrapX = 672;  // a glyph drawn past this starts a new line
constexpr const char* kFontTableFile = "font\\word_t.";

// The value of a digit, half-width or full-width; -1 for anything else.
int digitValue(const std::string& ch) {
  if (ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9') return ch[0] - '0';
  // "０".."９" are U+FF10..U+FF19: EF BC 90..99.
  if (ch.size() == 3 && static_cast<unsigned char>(ch[0]) == 0xEF && static_cast<unsigned char>(ch[1]) == 0xBC) {
    const int d = static_cast<unsigned char>(ch[2]) - 0x90;
    if (d >= 0 && d <= 9) return d;
  }
  return -1;
}

// The value of the leading digits of chars[from .. from+count) (0 if none).
int leadingValue(const std::vector<std::string>& chars, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t k = from; k < from + count && k < chars.size(); ++k) {
    const int d = digitValue(chars[k]);
    if (d < 0) break;
    value = value * 10 + d;
  }
  return value;
}

bool is(const std::string& ch, const char* full, const char* half) { return ch == full || ch == half; }

Pixel colourAt(const GameState& g, int index) {
  // Digits 8 and 9 lie outside the table: such text stays white.
  if (index < 0 || index > 7) return kWhite;
  return g.colourTable[static_cast<std::size_t>(index)];
}

void drawGlyph(GameState& g, Surface& target, int x, int y, const std::string& ch, int number, int colour) {
  if (number < 0) {
    target.drawMode = DrawMode::CopyPen;
    target.foreColour = g.colourTable[2];
    fillBoxF(target, x, y, x + kCell - 1, y + kCell - 1);
    target.drawMode = DrawMode::MaskPen;
    return;
  }
  if (g.fontKind == 0) {
    const int col = number % g.fontCols, row = number / g.fontCols;
    bitBlt(target, x, y, kCell, kCell, g.FTS, g.fontOffsetX + kCell * col, g.fontOffsetY + kCell * row, Rop::Copy);
  } else {
    Surface& cell = g.fontst;
    if (cell.width != kCell || cell.height != kCell) {
      cell.backColour = kBlack;
      resizeSurface(cell, kCell, kCell);
    } else {
      clearSurface(cell);
    }
    const SystemFace face = g.fontKind == 1 ? SystemFace::Gothic : SystemFace::Mincho;
    g.platform->drawSystemChar(cell, 0, 0, ch == "＠" ? g.quoteGlyph : ch, face);
    bitBlt(target, x, y, kCell, kCell, cell, 0, 0, Rop::Copy);
  }
  target.drawMode = DrawMode::MaskPen;
  target.foreColour = colourAt(g, colour);
  fillBoxF(target, x, y, x + kCell - 1, y + kCell - 1);
  target.drawMode = DrawMode::CopyPen;
}

AssetError fontTableError(int line, const std::string& what) {
  std::string where = "font\\word_t.";
  if (line > 0) where += " line " + std::to_string(line);
  return AssetError(where + ": " + what);
}

}  // namespace

int fontCharNumber(const GameState& g, const std::string& ch) {
  const long long cells = static_cast<long long>(g.fontRows) * g.fontCols;
  const int last = static_cast<int>(std::min<long long>(cells, static_cast<long long>(g.fontChars.size()))) - 1;
  if (!g.fontIndex.empty()) {
    auto it = g.fontIndex.find(ch);
    return it != g.fontIndex.end() && it->second <= last ? it->second : -1;
  }
  for (int k = 0; k <= last; ++k)
    if (g.fontChars[static_cast<std::size_t>(k)] == ch) return k;
  return -1;
}

void rebuildFontIndex(GameState& g) {
  g.fontIndex.clear();
  const long long cells = std::min<long long>(static_cast<long long>(g.fontRows) * g.fontCols,
                                              static_cast<long long>(g.fontChars.size()));
  for (int k = 0; k < cells; ++k) g.fontIndex.emplace(g.fontChars[static_cast<std::size_t>(k)], k);
}

void Fprces(GameState& g, int x, int y, const std::string& text, int slot) {
  Surface* target = surfaceAt(g, slot);
  if (target == nullptr) {
    logOnce(g, "text drawn on the empty surface slot " + std::to_string(slot) + " is not shown");
    return;
  }
  const int startX = x;
  int colour = 7;
  const std::vector<std::string> chars = utf8Chars(text);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const std::string& ch = chars[i];
    if (is(ch, "　", " ")) {
      x += kCell;
    } else if (is(ch, "Ｃ", "ｃ")) {
      colour = leadingValue(chars, i + 1, 1);
      i += 1;
    } else if (ch == "#") {
      x = startX;
      y += kCell;
    } else if (is(ch, "Ｓ", "ｓ")) {
      const int effect = leadingValue(chars, i + 1, 4);
      i += 4;
      Soundpl(g, static_cast<Sound>(effect));  // the markup names the effect by its number
    } else {
      if (is(ch, "Ｑ", "ｑ")) Soundst(g);
      const int number = fontCharNumber(g, ch);
      if (x > kWrapX) {
        x = startX;
        y += kCell;
      }
      drawGlyph(g, *target, x, y, ch, number, colour);
      x += kCell;
    }
  }
}

void drawCharCell(GameState& g, Surface& target, int x, int y, const std::string& ch) {
  drawGlyph(g, target, x, y, ch, fontCharNumber(g, ch), 7);
}

void キャラクター名変換(GameState& g, std::string& target) {
  std::string out;
  int state = 0;
  std::string first;
  for (const std::string& ch : utf8Chars(target)) {
    if (is(ch, "Ｐ", "ｐ")) {
      state = 1;
    } else if (state == 0) {
      out += ch;
    } else if (state == 1) {
      first = ch;
      state = 2;
    } else {
      const int n = leadingValue({first, ch}, 0, 2);
      out += g.nameTable[static_cast<std::size_t>(n)];
      state = 0;
    }
  }
  target = out;
}

void Message(GameState& g, int part, int line) {
  std::string text;
  if (line >= 0 && line <= 128 && part >= 0 && part <= 16)
    text = g.scenarioText[static_cast<std::size_t>(line)][static_cast<std::size_t>(part)];
  text += "Ｃ4↓";
  キャラクター名変換(g, text);
  clearSurface(g.msgbx);
  Fprces(g, 0, 0, text, kMsgbxSlot);
  g.sceneStep += 1;
}

void Meser(GameState& g) {
  clearSurface(g.msgbx);
  g.sceneStep += 1;
}

void ファイル名ID変換(GameState& g, int firstNumber) { g.numText = ファイル名ID変換(firstNumber); }

void 店所持金(GameState& g) {
  ファイル名ID変換(g, g.gold);
  const std::string text = fillIn(g.texts.shopPurse, {g.numText, g.currencyUnit});
  clearSurface(g.price2);
  Fprces(g, 0, 0, text, kPrice2Slot);
}

void readFontTable(GameState& g) {
  std::string bytes;
  if (!g.platform->readFile(kFontTableFile, bytes)) throw fontTableError(0, "missing or unreadable");
  const std::optional<std::string> text = cp932ToUtf8(bytes);
  if (!text) throw fontTableError(0, "not valid Shift-JIS (CP932)");

  std::vector<std::string> lines;
  std::istringstream in(*text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  if (lines.empty()) throw fontTableError(1, "empty; the first line must hold the row and column counts");

  int rows = -1, cols = -1;
  {
    std::string first = lines[0];
    for (char& c : first)
      if (c == ',') c = ' ';
    std::istringstream counts(first);
    std::string rest;
    if (!(counts >> rows >> cols) || (counts >> rest) || rows < 1 || cols < 1)
      throw fontTableError(1, "expected two positive numbers, the row and column counts");
  }
  if (static_cast<long long>(rows) * cols > static_cast<long long>(g.fontChars.size()))
    throw fontTableError(1, "more than 60000 cells");
  if (lines.size() < static_cast<std::size_t>(rows) + 1)
    throw fontTableError(static_cast<int>(lines.size()) + 1,
                         "missing; the table has " + std::to_string(rows) + " rows");

  g.fontChars.fill(std::string());
  for (int r = 0; r < rows; ++r) {
    const std::vector<std::string> chars = utf8Chars(lines[static_cast<std::size_t>(r) + 1]);
    if (chars.size() > static_cast<std::size_t>(cols))
      throw fontTableError(r + 2, "more than " + std::to_string(cols) + " characters");
    for (std::size_t c = 0; c < chars.size(); ++c)
      g.fontChars[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + c] = chars[c];
  }
  g.fontRows = rows;
  g.fontCols = cols;
  rebuildFontIndex(g);
}

}  // namespace lv
