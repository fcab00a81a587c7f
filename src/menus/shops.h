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

void 選択3決定(GameState& g);
void 選択3取り消し(GameState& g);

void 店準備(GameState& g);
void drawGoods(GameState& g);  // screen 19
void 店カーソル(GameState& g);
void 店上(GameState& g);
void 店下(GameState& g);
void 店決定(GameState& g);
void 店取消(GameState& g);

void 売却開始(GameState& g);
void drawSellList(GameState& g);  // screen 14
void 売却カーソル(GameState& g);
void 売却カーソル上(GameState& g);
void 売却カーソル下(GameState& g);
void 売却ページ後退(GameState& g);
void 売却ページ前進(GameState& g);
void 売却決定(GameState& g);
void 売却取り消し(GameState& g);

// Step kinds of the service scenes. open: the picture full screen and the
// opening transition started (sceneStep + 1); close: msgbx hidden and the
// closing transition started (sceneStep + 1).
void openPicture(GameState& g, const std::string& picture);
void closeScene(GameState& g);
// A Message line with the message window cleared and shown first.
void sayFresh(GameState& g, int page, int line);

}  // namespace lv
