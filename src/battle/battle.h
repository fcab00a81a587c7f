// The battle: set-up, the turn loop, the command cross and the target
// pointer, the scheduled steps and movements that stage every action, the
// party's actions, the enemies' choices and the end of a battle.
#pragma once
#include <string>

#include "core/game_state.h"

namespace lv {

// --- Set-up and turns (battle_flow.cpp) -------------------------------------
// An encounter: sets up battle battleNo (0 the map's random group) and opens it.
void 敵遭遇(GameState& g, int battleNo);
// Chooses the formation of encounter group `group` for battle battleNo.
void 敵選別(GameState& g, int group, int battleNo);
// Fills the enemy slots from formation `formationNo` of group `group`.
void 敵設定(GameState& g, int group, int formationNo);
// Loads enemy `enemyId` (its pictures and values) into slot `slot` (1..5).
void 敵読み込み(GameState& g, int enemyId, int slot);
// Orders this round's turns by agility (turnOrder).
void 順位設定(GameState& g);
// The battle's first round: the order, then the first turn.
void 戦闘開始(GameState& g);
// Runs the turn at turnIndex: a member's commands or an enemy's choice.
void 現在ターン(GameState& g);
// The next turn, or the battle's end when one side is down.
void 次ターン(GameState& g);
// Sets battleOutcome when all enemies or all members are down.
void 戦闘時体力チェック(GameState& g);
// Shows every standing enemy at its home position and hides the others.
void 敵表示(GameState& g);
// Every battle sprite back to its home position.
void 中立座標(GameState& g);

// The command cross (screen 15) and the target pointer (screen 17).
void 戦闘時コマンド画面出現(GameState& g);
// Draws the command cross with battleCommand lit.
void battleccc(GameState& g);
// Up on the command cross: the item command.
void 戦いアイテム(GameState& g);
// Right on the command cross: the attack command.
void 戦い攻撃(GameState& g);
// Down on the command cross: the escape command.
void 戦い退却(GameState& g);
// Left on the command cross: the spell command.
void 戦い魔法(GameState& g);
// Enter on the command cross: carries out the lit command.
void 戦い決定(GameState& g);
// Opens the target pointer on `side` (0 party, 1 enemies); blocked slots
// are in targetBlocked.
void 戦闘時対象カーソルON(GameState& g, int side);
// Left on the target pointer: the previous standing slot.
void 対象選択左(GameState& g);
// Right on the target pointer: the next standing slot.
void 対象選択右(GameState& g);
// Enter on the target pointer: the action on the slot pointed at.
void 対象選択決定(GameState& g);
// Shift on the target pointer: back to the command cross.
void 対象選択取消(GameState& g);

// Home position of slot `slot` on `side` (0 party, 1 enemies).
int homeX(const GameState& g, int side, int slot);
int homeY(const GameState& g, int side, int slot);
// Ailments 0..4 stand; 5..7 are out of the fight.
constexpr bool standing(int ailment) { return ailment >= 0 && ailment <= 4; }

// --- Staging (battle_staging.cpp) -------------------------------------------
// Runs the scheduled step `code` of mode 8 (a battle step, the quiz's next question, the elevator's ride) by
// the step table; false for a code it does not know.
bool 戦闘ステップ(GameState& g, Step code);
// The mode-9 tick: moves the moving sprite one step; its arrival runs chmov_off.
void アニメーション(GameState& g);
// Starts moving sprite `sprite` from (x1, y1) to (x2, y2) at `speed` in mode 9.
void Chrst(GameState& g, int sprite, int speed, int x1, int y1, int x2, int y2, int direction);
// Starts moving sprite `sprite` vertically from (x, y) to endY.
void Chrst2(GameState& g, int sprite, int speed, int x, int y, int endY);
// A movement has arrived: what its kind (animKind) does next, by the movement table.
void chmov_off(GameState& g);
// A projectile: spell picture `picture` flies from (x1, y1) to (x2, y2) in
// mode 9 as movement `kind`.
void fly(GameState& g, const char* picture, Move kind, int x1, int y1, int x2, int y2, int dir);
void stopBattleTick(GameState& g);
void hideOverlays(GameState& g);
// Overlays over members (side 0) or enemies (side 1); see kOverlays.
void 変化読み込み(GameState& g, int picture);
// Loads the spell picture `name` into the spell sprite.
void 魔法読み込み(GameState& g, const std::string& name);
// Loads the bullet picture `name` into the bullet sprite.
void 弾丸読み込み(GameState& g, const std::string& name);
enum class Overlay {
  MemberHeal, MemberDamage, MemberIce, MemberThunder, MemberParalysis, MemberPoison,
  MemberPowerUp, MemberGuardUp, MemberFire,
  EnemyHeal, EnemyDamage, EnemyIce, EnemyThunder, EnemyParalysis, EnemyPoison, EnemyFire,
};
void showOverlay(GameState& g, Overlay kind, int target);
// Numbers: values of damage[] drawn in `colour` for the slots whose
// damageShown is 1, then bounced as movement `kind` (NumbersOnEnemies..EnemyHpShown).
void showNumbers(GameState& g, int colour, Move kind);
// One tick of the bouncing damage numbers.
void 弾み(GameState& g);
// A message in the battle box Msgbx3 (colour 7).
void 文章表示上2(GameState& g, const std::string& text);

// --- Party actions (battle_actions.cpp) -------------------------------------
// A member's attack on enemy number `target`.
void 味方の攻撃(GameState& g, int target);
// Damage to enemy number `target` (6 all) by the actor, times `multiplier`.
void 敵ダメージ(GameState& g, int target, double multiplier);
// Damage to member number `target` (5 all) by the acting enemy, times `multiplier`.
void 味方ダメージ(GameState& g, int target, double multiplier);
// The poison's bite on every poisoned member: `percent` of the maximum HP.
void 味方ダメージ2(GameState& g, int percent);
// The poison's bite on every poisoned enemy: `percent` of the maximum HP.
void 敵ダメージ2(GameState& g, int percent);
// Takes the MP of spell `spell` from member number `member`.
void MP消耗(GameState& g, int member, int spell);
// A recovery effect on member number `target` in battle: its overlay and sound.
void 味方回復選択対象(GameState& g, int effect, int target);
// After a member's recovery overlay: the gain, then the next turn.
void 味方回復アニメ処理後(GameState& g);
// A recovery effect on enemy number `target`: its overlay and sound.
void 敵回復選択対象(GameState& g, int effect, int target);
// After an enemy's recovery overlay: the gain, then the next turn.
void 敵回復アニメ処理後(GameState& g);
// Poisons member number `target` (5 or 6 all) unless warded.
void 味方毒(GameState& g, int target);
// Silences member number `target` unless warded.
void 味方沈黙(GameState& g, int target);
// Paralyses member number `target` unless warded.
void 味方麻痺(GameState& g, int target);
// Puts member number `target` to sleep unless warded.
void 味方催眠(GameState& g, int target);
// Turns member number `target` to stone unless warded.
void 味方石像化(GameState& g, int target);
// Poisons enemy number `target` (6 all) unless immune.
void 敵毒(GameState& g, int target);
// Silences enemy number `target` unless immune.
void 敵沈黙(GameState& g, int target);
// Paralyses enemy number `target` unless immune.
void 敵麻痺(GameState& g, int target);
// Puts enemy number `target` to sleep unless immune.
void 敵催眠(GameState& g, int target);
// Turns enemy number `target` to stone unless immune.
void 敵石像化(GameState& g, int target);
// Shows the HP left of enemy number `target` as bouncing numbers.
void 体力敵確認(GameState& g, int target);
// The battle item `item` appears over its user before its effect.
void 回復アイテムアニメ前(GameState& g, int item);
// After the item has appeared: its effect on the chosen target.
void 回復アイテム出現後(GameState& g);
// Starts battleAction by actor on targetCursor + 1.
void startPartyAction(GameState& g);
// Spells without a target choice, started from the spell list.
void 味方魔法使用準備(GameState& g, int spell);
// Stages the fire shot at enemy number `target`.
void フレイムシュート準備(GameState& g, int target);
// Stages the ice rain on enemy number `target`.
void アイスレイン準備(GameState& g, int target);
// Stages the meteor on enemy number `target`.
void メテオ準備(GameState& g, int target);
// Stages the meteor on all enemies.
void メテオ2準備(GameState& g);
// Stages the steel fist at enemy number `target`.
void スチールフィスト準備(GameState& g, int target);
// memberStep of every member from its weapon.
void deriveWeaponSteps(GameState& g);

// --- Enemies (enemy_turns.cpp) ----------------------------------------------
// The acting enemy chooses: an attack, its special or a recovery.
void 敵思考(GameState& g);
// The acting enemy picks a standing member to attack.
void 味方攻撃対象選択(GameState& g);
// The acting enemy's attack on member slot `member`.
void 敵の攻撃(GameState& g, int member);
// Picks the special of attack pattern `pattern` by a roll.
void 敵の特殊攻撃選択(GameState& g, int pattern);
// Announces enemy special `special` in the battle box.
void 敵必殺技準備(GameState& g, int special);
// Carries out the announced enemy special.
void 敵必殺技使用(GameState& g);
// The acting enemy picks the enemy it heals.
void 敵回復対象選択(GameState& g);
// The special a pattern picks for roll d (1..100); 0 = an ordinary attack.
int specialForRoll(int pattern, int d, bool allDown);

// --- Battle lists (battle_lists.cpp) ----------------------------------------
// Opens the battle item list (screen 2).
void アイテム選択準備2(GameState& g);
// Enter on the battle item list: the item on its target.
void 戦闘アイテム決定(GameState& g);
// Shift on the battle item list: back to the command cross.
void 戦闘アイテム取り消し(GameState& g);
// Up and Down on the battle spell list are the menus' 魔法上 and 魔法下.
void 魔法選択画面準備(GameState& g);
// Enter on the battle spell list: the spell, or its target choice.
void 戦闘魔法決定(GameState& g);
// Shift on the battle spell list: back to the command cross.
void 戦闘魔法取消(GameState& g);

// --- The end (battle_end.cpp) -----------------------------------------------
// The escape command; the victory and defeat scenes are in battle_end.h.
void 逃走(GameState& g);

}  // namespace lv
