// Text: the renderer Fprces with its markup, the message-window helpers,
// name substitution, number text, the money window and the font table.
//
// Markup, one character each (full-width or half-width form):
//   "　" / " "   advance 32 pixels; never wraps
//   Ｃd / ｃd     tint what follows with colourTable(d)
//   #            line break back to the starting x
//   Ｓnnnn / ｓnnnn  play sound effect nnnn
//   Ｑ / ｑ       cut off the playing effect, then drawn as a glyph
//   ＠           bitmap font: a glyph; system fonts: the quote glyph ”
//   Ｐnn / ｐnn   (Message only) nameTable(nn)
#pragma once
#include <string>

#include "core/game_state.h"

namespace lv {

// Draws `text` in 32 x 32 cells on surfaceTable(slot) from (x, y), wrapping
// to the starting x once x passes 672.
void Fprces(GameState& g, int x, int y, const std::string& text, int slot);

// One character in the 32 x 32 cell at (x, y) of `target`, as Fprces draws
// it in colour 7 but without wrapping: the name entry's grid reaches past
// the wrap column.
void drawCharCell(GameState& g, Surface& target, int x, int y, const std::string& ch);

// Scenario line (page `part`, line `line`) with its key arrow in the
// bottom message window; sceneStep + 1.
void Message(GameState& g, int part, int line);
// Clears the bottom message window; sceneStep + 1.
void Meser(GameState& g);

// Replaces every Ｐnn of the text by nameTable(nn).
void キャラクター名変換(GameState& g, std::string& target);

// numText = n in decimal, without a leading blank.
void ファイル名ID変換(GameState& g, int firstNumber);

// Redraws the money window price2.
void 店所持金(GameState& g);

// Reads fontRows, fontCols and fontChars from "font\word_t." (CP932, first
// line the row and column counts). Throws AssetError naming the file and the
// line when it is missing or malformed.
void readFontTable(GameState& g);
// Rebuilds the lookup of fontChars; call it after changing fontChars.
void rebuildFontIndex(GameState& g);
// The character's number in the font table (its first entry), or -1.
int fontCharNumber(const GameState& g, const std::string& ch);

}  // namespace lv
