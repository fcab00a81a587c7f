// Shops: the entry and farewell scenes of every shop, the buy or sell
// choice (screen 13), the goods list (19), the sell list (14), the refusal
// scenes for too little money (34) and a full bag (35), and the way back to
// the field. The step kinds here are shared with the inns and ports.
#pragma once
#include <span>
#include <string>

#include "core/game_state.h"
#include "story/scene_engine.h"

namespace lv {

// The service scenes of the shops, or empty for any other number.
std::span<const SceneStep> shopScript(int n);

// Opens the buy or sell choice of shop `shop`.
void 買うか売るか準備(GameState& g, int shop);
// Starts the farewell scene of shopNo.
void 店を出る(GameState& g);
// Back on the field at the exit of shopNo.
void 店を出る2(GameState& g);

// Enter on a shop's buy-or-sell choice.
void 選択3決定(GameState& g);
// Shift on a shop's buy-or-sell choice: the farewell.
void 選択3取り消し(GameState& g);

// Opens the goods of shopNo (screen 19).
void 店準備(GameState& g);
void drawGoods(GameState& g);  // screen 19
// Draws the bar of the goods at the cursor.
void 店カーソル(GameState& g);
// Up on the goods.
void 店上(GameState& g);
// Down on the goods.
void 店下(GameState& g);
// Enter on the goods: buys one if the money and the bag allow.
void 店決定(GameState& g);
// Shift on the goods: back to the buy-or-sell choice.
void 店取消(GameState& g);

// Opens the list of the bag's items to sell (screen 14).
void 売却開始(GameState& g);
void drawSellList(GameState& g);  // screen 14
// Draws the bar of the item at the sell cursor.
void 売却カーソル(GameState& g);
// Up on the sell list.
void 売却カーソル上(GameState& g);
// Down on the sell list.
void 売却カーソル下(GameState& g);
// Left on the sell list: the previous page.
void 売却ページ後退(GameState& g);
// Right on the sell list: the next page.
void 売却ページ前進(GameState& g);
// Enter on the sell list: sells the item at the cursor.
void 売却決定(GameState& g);
// Shift on the sell list: back to the buy-or-sell choice.
void 売却取り消し(GameState& g);

// Step kinds of the service scenes. open: the picture full screen and the
// opening transition started (sceneStep + 1); close: msgbx hidden and the
// closing transition started (sceneStep + 1).
void openPicture(GameState& g, const std::string& picture);
void closeScene(GameState& g);
// A Message line with the message window cleared and shown first.
void sayFresh(GameState& g, int page, int line);

}  // namespace lv
