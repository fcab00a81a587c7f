// The battle: set-up, the turn loop, the command cross and the target
// pointer, the scheduled steps and movements that stage every action, the
// party's actions, the enemies' choices and the end of a battle.
#pragma once
#include <string>

#include "core/game_state.h"

namespace lv {

// --- Set-up and turns (battle_flow.cpp) -------------------------------------
void 敵遭遇(GameState& g, int battleNo);
void 敵選別(GameState& g, int group, int battleNo);
void 敵設定(GameState& g, int group, int formationNo);
void 敵読み込み(GameState& g, int enemyId, int slot);
void 順位設定(GameState& g);
void 戦闘開始(GameState& g);
void 現在ターン(GameState& g);
void 次ターン(GameState& g);
void 戦闘時体力チェック(GameState& g);
// Shows every standing enemy at its home position and hides the others.
void 敵表示(GameState& g);
// Every battle sprite back to its home position.
void 中立座標(GameState& g);

// The command cross (screen 15) and the target pointer (screen 17).
void 戦闘時コマンド画面出現(GameState& g);
void battleccc(GameState& g);
void 戦いアイテム(GameState& g);
void 戦い攻撃(GameState& g);
void 戦い退却(GameState& g);
void 戦い魔法(GameState& g);
void 戦い決定(GameState& g);
// Opens the target pointer on `side` (0 party, 1 enemies); blocked slots
// are in targetBlocked.
void 戦闘時対象カーソルON(GameState& g, int side);
void 対象選択左(GameState& g);
void 対象選択右(GameState& g);
void 対象選択決定(GameState& g);
void 対象選択取消(GameState& g);

// Home position of slot `slot` on `side` (0 party, 1 enemies).
int homeX(const GameState& g, int side, int slot);
int homeY(const GameState& g, int side, int slot);
// Ailments 0..4 stand; 5..7 are out of the fight.
constexpr bool standing(int ailment) { return ailment >= 0 && ailment <= 4; }

// --- Staging (battle_staging.cpp) -------------------------------------------
// Runs the battle step `code` (4 and up); false for a code it does not know.
bool 戦闘ステップ(GameState& g, int code);
void アニメーション(GameState& g);
void Chrst(GameState& g, int sprite, int speed, int x1, int y1, int x2, int y2, int direction);
void Chrst2(GameState& g, int sprite, int speed, int x, int y, int endY);
void chmov_off(GameState& g);
void stopBattleTick(GameState& g);
void hideOverlays(GameState& g);
// Overlays over members (side 0) or enemies (side 1); see kOverlays.
void 変化読み込み(GameState& g, int picture);
void 魔法読み込み(GameState& g, const std::string& name);
void 弾丸読み込み(GameState& g, const std::string& name);
enum class Overlay {
  MemberHeal, MemberDamage, MemberIce, MemberThunder, MemberParalysis, MemberPoison,
  MemberPowerUp, MemberGuardUp, MemberFire,
  EnemyHeal, EnemyDamage, EnemyIce, EnemyThunder, EnemyParalysis, EnemyPoison, EnemyFire,
};
void showOverlay(GameState& g, Overlay kind, int target);
// Numbers: values of damage[] drawn in `colour` for the slots whose
// damageShown is 1, then bounced as movement `kind` (5..9).
void showNumbers(GameState& g, int colour, int kind);
void 弾み(GameState& g);
// A message in the battle box Msgbx3 (colour 7).
void 文章表示上2(GameState& g, const std::string& text);

// --- Party actions (battle_actions.cpp) -------------------------------------
void 味方の攻撃(GameState& g, int target);
void 敵ダメージ(GameState& g, int target, double multiplier);
void 味方ダメージ(GameState& g, int target, double multiplier);
void 味方ダメージ2(GameState& g, int percent);
void 敵ダメージ2(GameState& g, int percent);
void MP消耗(GameState& g, int member, int spell);
void 味方回復選択対象(GameState& g, int effect, int target);
void 味方回復アニメ処理後(GameState& g);
void 敵回復選択対象(GameState& g, int effect, int target);
void 敵回復アニメ処理後(GameState& g);
void 味方毒(GameState& g, int target);
void 味方沈黙(GameState& g, int target);
void 味方麻痺(GameState& g, int target);
void 味方催眠(GameState& g, int target);
void 味方石像化(GameState& g, int target);
void 敵毒(GameState& g, int target);
void 敵沈黙(GameState& g, int target);
void 敵麻痺(GameState& g, int target);
void 敵催眠(GameState& g, int target);
void 敵石像化(GameState& g, int target);
void 体力敵確認(GameState& g, int target);
void 回復アイテムアニメ前(GameState& g, int item);
void 回復アイテム出現後(GameState& g);
// Starts battleAction by actor on targetCursor + 1.
void startPartyAction(GameState& g);
// Spells without a target choice, started from the spell list.
void 味方魔法使用準備(GameState& g, int spell);
void フレイムシュート準備(GameState& g, int target);
void アイスレイン準備(GameState& g, int target);
void メテオ準備(GameState& g, int target);
void メテオ2準備(GameState& g);
void スチールフィスト準備(GameState& g, int target);
// memberStep of every member from its weapon.
void deriveWeaponSteps(GameState& g);

// --- Enemies (enemy_turns.cpp) ----------------------------------------------
void 敵思考(GameState& g);
void 味方攻撃対象選択(GameState& g);
void 敵の攻撃(GameState& g, int member);
void 敵の特殊攻撃選択(GameState& g, int pattern);
void 敵必殺技準備(GameState& g, int special);
void 敵必殺技使用(GameState& g);
void 敵回復対象選択(GameState& g);
// The special a pattern picks for roll d (1..100); 0 = an ordinary attack.
int specialForRoll(int pattern, int d, bool allDown);

// --- Battle lists (battle_lists.cpp) ----------------------------------------
void アイテム選択準備2(GameState& g);
void 戦闘アイテム決定(GameState& g);
void 戦闘アイテム取り消し(GameState& g);
// Up and Down on the battle spell list are the menus' 魔法上 and 魔法下.
void 魔法選択画面準備(GameState& g);
void 戦闘魔法決定(GameState& g);
void 戦闘魔法取消(GameState& g);

// --- The end (battle_end.cpp) -----------------------------------------------
// The escape command; the victory and defeat scenes are in battle_end.h.
void 逃走(GameState& g);

}  // namespace lv
