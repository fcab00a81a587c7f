// The field command menu and what it opens: the item list with its uses and
// equipment, the member choice, the recovery effects on the field, the
// valuables window and the status screen.
#pragma once
#include "core/game_state.h"

namespace lv {

// Enter on the field command menu.
void コマンド決定(GameState& g);
// Empties the bag slot of the item being used (selectedSlot).
void アイテム消耗(GameState& g);

// Opens the field item list (screen 3).
void アイテム選択準備(GameState& g);
// Enter and Shift on the field item list.
void アイテム決定(GameState& g);
// Shift on the field item list: back to the command menu.
void アイテム取り消し(GameState& g);

// The member choice in whto (window 0) or wht2 (1); mode 1 refuses the
// members the last eligibility check marked, mode 0 none.
void 誰にZ(GameState& g, int window, int mode);
void drawMemberChoice(GameState& g);  // screens 8 and 9
// Enter on the member choice: the item, spell or equipment on that member.
void 誰決定(GameState& g);
// Shift on the member choice: back to the list it came from.
void 誰取消(GameState& g);

// Eligibility checks: memberBlocked per member and checkCount.
enum class Check { Hp, Mp, Poison, Silence, Paralysis, Sleep, Statue, Fallen, SilenceOrSleep, AnyAilment, Full };
void runCheck(GameState& g, Check c);

// A recovery effect (1..31) on member number `target` (1..4, or 6 the whole
// party): its sound, the caster's MP for spells, the gain.
void マップ上味方回復選択対象(GameState& g, int effect, int target);
// Carries out the recovery chosen on the field and shows the gain.
void 回復マップ上(GameState& g);

// Equipment number n on member number m; the old piece goes into the slot
// the new one came from.
void 武器装備(GameState& g, int m, int n);
// Puts armour n on member number m.
void 防具装備(GameState& g, int m, int n);
// Puts accessory n on member number m.
void アクセサリー装備(GameState& g, int m, int n);

// Back to the field item list after a use or an equipment change.
void マップ移動時アイテム画面へ戻る(GameState& g);

// The valuables window (its icons) and the status screen of whoCursor.
void drawValuables(GameState& g);
// Draws the status screen of the member at whoCursor.
void ステータス表示(GameState& g);

}  // namespace lv
